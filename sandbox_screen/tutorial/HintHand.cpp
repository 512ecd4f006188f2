/*
 * Moves the hint hand to its target on each late update while following is on and the target
 * exists.
 */
#include "sandbox_screen/tutorial/HintHand.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"

namespace sandlark::sandbox_screen {

void HintHand::Describe(Fields& fields) {
    FIELDS(_camera, _target, _activeFollow);
}

void HintHand::SetTarget(Ref<SceneObject> target) {
    _target = target;
    _activeFollow = true;
}

void HintHand::OnLateUpdate() {
    if (!_activeFollow || !_target) return;
    const Vec2 position = _target->Position();
    // An interface object's position is used as it is; a world position has to go through the
    // camera.
    Object().SetPosition(Ui::Contains(*_target) ? position : _camera->WorldToScreen(position));
}

}  // namespace sandlark::sandbox_screen
