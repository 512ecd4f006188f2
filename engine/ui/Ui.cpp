/*
 * Answers questions by walking up the parents from an object, in most cases as far as the nearest
 * canvas, and leaves picking to UiSystem. Nothing is kept between calls.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

// The canvas's own group still counts, as it is visited before the walk stops; groups above that
// canvas do not.
template <class Visit>
void ForEachGroupOf(const SceneObject& object, Visit visit) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(*above)) visit(*group);
        if (ExactComponent<Canvas>(*above)) return;
    }
}

}  // namespace

std::vector<Ref<SceneObject>> Ui::Pick(Vec2 point) {
    return SystemOf<UiSystem>().Pick(point);
}

Ref<SceneObject> Ui::Top(Vec2 point) {
    const auto& hits = SystemOf<UiSystem>().Pick(point);
    return hits.empty() ? nullptr : hits.front();
}

bool Ui::Contains(const SceneObject& object) {
    return static_cast<bool>(object.GetComponentInParent<Canvas>());
}

Pose Ui::ScreenPose(const SceneObject& object) {
    if (const Canvas* canvas = ExactComponent<Canvas>(object)) return canvas->ScreenPose();
    // Built from the outside in: the parent's pose first, then the object's own within it.
    return object.Parent() ? ScreenPose(*object.Parent()).Then(object.LocalPose()) : object.LocalPose();
}

Rect Ui::ScreenRect(const SceneObject& object) {
    return BoundsOf(UiRect::AreaOf(object), ScreenPose(object));
}

float Ui::Alpha(const SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    float alpha = graphic ? graphic->Alpha() : 1;
    // A graphic at 0.5 in groups at 0.5 and 0.8 comes to 0.2.
    ForEachGroupOf(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool Ui::IsInteractable(const SceneObject& object) {
    const Ref<Control> control = object.GetComponent<Control>();
    bool interactable = !control || control->Interactable();
    ForEachGroupOf(object, [&](const CanvasGroup& group) { interactable &= group.Interactable(); });
    return interactable;
}

void Ui::ScrollIntoView(const SceneObject& object) {
    // Goes from the inside out, so that each outer area measures the object where the inner ones
    // have moved it.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        ScrollArea* area = ExactComponent<ScrollArea>(*above);
        // An object beside the content, such as a scrollbar, does not move its area.
        if (area && object.IsWithin(area->Content()->Object())) area->Reveal(object);
    }
}

}  // namespace sandlark
