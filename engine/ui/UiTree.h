#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiRect.h"

// What this module's own sources use to go through a tree of interface objects in every frame.

namespace sandlark {

/// `GetComponent` for a final class, without the cost of a cast.
template <class T>
requires std::is_final_v<T> T* ExactComponent(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (&component->Class() == &ComponentTypeOf<T>) return static_cast<T*>(component.get());
    }
    return nullptr;
}

template <class T>
T* EnabledComponent(const SceneObject& object) {
    T* component = ExactComponent<T>(object);
    return component && component->Enabled() ? component : nullptr;
}

/// The upright box round a placed rectangle.
inline Rect BoundsOf(Rect area, const Pose& pose) {
    const Vec2 across = Vec2{area.Size().x * pose.scale.x, 0}.Rotated(pose.direction);
    const Vec2 up = Vec2{0, area.Size().y * pose.scale.y}.Rotated(pose.direction);
    const Vec2 half = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    return {pose.ToWorld(area.Center()) - half, pose.ToWorld(area.Center()) + half};
}

/// Where an interface object is on the screen, and what it inherits.
struct UiPlacement {
    Pose pose;
    Rect area;
    Rect clip;
    Color tint{};
};

/// Calls `visit(object, placement)` on an active tree in drawing order. It may change the placement that the children
/// inherit, and returns whether to go on to them. A canvas within the tree is a tree of its own.
template <class Visit>
void WalkUiTree(SceneObject& object, UiPlacement placement, Visit& visit) {
    if (const UiRect* rect = ExactComponent<UiRect>(object)) placement.area = rect->Area();
    if (!visit(object, placement)) return;
    if (EnabledComponent<Mask>(object) || ExactComponent<ScrollArea>(object)) {
        const Rect bounds = BoundsOf(placement.area, placement.pose);
        if (!bounds.Overlaps(placement.clip)) return;
        placement.clip = {placement.clip.Nearest(bounds.min), placement.clip.Nearest(bounds.max)};
    }
    const Pose pose = placement.pose;
    for (const auto& child : object.Children()) {
        if (!child->IsActive() || ExactComponent<Canvas>(*child)) continue;
        placement.pose = pose.Then(child->LocalPose());
        WalkUiTree(*child, placement, visit);
    }
}

template <class Visit>
void WalkUiTree(const Canvas& canvas, Visit visit) {
    if (!canvas.IsLive()) return;
    const UiPlacement whole{canvas.ScreenPose(), UiRect::AreaOf(canvas.Object()), {{}, canvas.PixelSize()}};
    WalkUiTree(canvas.Object(), whole, visit);
}

}  // namespace sandlark
