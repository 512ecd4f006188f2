/*
 * Keeps canvases and waiting rectangles laid out, finds the objects under a point and passes input
 * on. Each `Interact` picks at the mouse, gives the pointer the frontmost hit, then lets the
 * finger controls follow. The lists hold references that turn null when their objects go, so they
 * are pruned or checked before use.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/FingerControl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

bool IsRayTarget(const SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->Enabled() && graphic->IsRayTarget()) || object.GetComponent<Control>() ||
           ExactComponent<ScrollArea>(object);
}

// A pose with a zero scale cannot be inverted, so it is turned away before `ToLocal`.
bool Covers(const UiPlacement& placement, Vec2 point) {
    const bool flat = placement.pose.scale.x == 0 || placement.pose.scale.y == 0;
    return !flat && placement.area.Contains(placement.pose.ToLocal(point));
}

}  // namespace

void UiSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::Add(FingerControl& control) {
    _held.emplace_back(control);
}

void UiSystem::LayOutSoon(UiRect& rect) {
    _moved.emplace_back(rect);
}

const std::vector<Ref<SceneObject>>& UiSystem::Pick(Vec2 point) {
    std::erase(_canvases, nullptr);
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->Order(); };
    // The stable sort leaves canvases of equal order as they were added, the later one in front.
    if (!std::ranges::is_sorted(_canvases, {}, order)) std::ranges::stable_sort(_canvases, {}, order);

    _hits.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        WalkUiTree(*canvas, [&](SceneObject& object, const UiPlacement& placement) {
            const CanvasGroup* group = EnabledComponent<CanvasGroup>(object);
            // Returning false skips the children too. The walk narrows the clip only after this
            // visit, so a mask itself is tested against the clip it inherited.
            if ((group && !group->BlocksRaycasts()) || !placement.clip.Contains(point)) return false;
            if (Covers(placement, point) && IsRayTarget(object)) _hits.emplace_back(object);
            return true;
        });
    }
    // The walk goes in drawing order, so turning the list round puts the topmost object first.
    std::ranges::reverse(_hits);
    return _hits;
}

void UiSystem::Interact() {
    const bool overTarget = Input::HasPointer() && !Pick(Input::MousePosition()).empty();
    // `_hits` is fresh only if `Pick` has just run; without a pointer `overTarget` is false and
    // the old list is not read.
    _pointer.Update(overTarget ? _hits.front() : nullptr);
    std::erase(_held, nullptr);
    // By index, since what a control's press sets off may make more of them.
    for (size_t index = 0; index < _held.size(); ++index) {
        // The reference is copied because `Follow` may grow the vector and move its elements.
        if (const Ref<FingerControl> control = _held[index]) control->Follow();
    }
}

void UiSystem::Fit() {
    std::erase(_canvases, nullptr);
    for (const Ref<Canvas>& canvas : _canvases) canvas->Fit();
    for (const Ref<UiRect>& rect : _moved) {
        if (rect) rect->LayOut();
    }
    _moved.clear();
}

}  // namespace sandlark
