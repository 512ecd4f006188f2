/*
 * Checks each frame whether a drawer is open and, only when that answer changes, starts a tween of
 * the bar's height.
 */
#include "arcade_modes/pixel_action/BottomBarLift.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"

namespace sandlark::arcade_modes::pixel_action {

void BottomBarLift::Describe(Fields& fields) {
    FIELDS(_drawers, _lifted, _height, _duration);
}

void BottomBarLift::OnUpdate() {
    const bool open = std::ranges::any_of(_drawers, [](const Ref<CanvasGroup>& drawer) {
        return drawer && drawer->Object().IsActive() && Ui::IsInteractable(drawer->Object());
    });
    if (open == _isUp) return;
    _isUp = open;
    // Starts from the current lift, so a drawer closed halfway up lets the bar down from there
    // without a jump.
    Tweens::To(
        this, "lift", [this] { return _lift; }, [this](float height) { LiftTo(height); }, open ? _height : 0,
        _duration);
}

void BottomBarLift::LiftTo(float height) {
    for (const Ref<SceneObject>& object : _lifted) {
        // Adds only the difference, so going from 30 to 45 moves each object by 15.
        if (object) object->SetLocalPosition(object->LocalPosition() + Vec2{0, height - _lift});
    }
    _lift = height;
}

}  // namespace sandlark::arcade_modes::pixel_action
