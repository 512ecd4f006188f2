/*
 * Polls the held keys and mouse buttons each frame and writes them into the input fields of the
 * linked controller. Gun fire also goes a second way, straight to the weapon user on the same
 * object. When driving is switched off, the character is dead or the component is disabled, one
 * shared stop path clears those fields and quiets the gun.
 */
#include "arcade_modes/pixel_action/kit/PixelKeyboardInput.h"

#include "arcade_modes/pixel_action/kit/PixelCharacter.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

// The keys are alternatives: the first one held settles it, and an empty list gives false.
bool Held(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (Input::KeyHeld(key)) return true;
    }
    return false;
}

}  // namespace

void PixelKeyboardInput::Describe(Fields& fields) {
    FIELDS(_controller, _isMove);
}

void PixelKeyboardInput::SetMove(bool isMove) {
    _isMove = isMove;
    // Clears at once instead of waiting for the next update, so no held key lingers in the
    // controller.
    if (!isMove) Stop();
}

void PixelKeyboardInput::OnCreate() {
    // Looked up only here; either may be null, so later uses test them first.
    _weaponUser = Object().GetComponent<IPixelWeaponUser>();
    _character = Object().GetComponent<PixelCharacter>();
}

void PixelKeyboardInput::OnUpdate() {
    if (!_controller) return;
    // Without a PixelCharacter it counts as alive. Stop repeats on each such frame, not just on
    // the first.
    if (!_isMove || (_character && _character->IsDead)) return Stop();

    PixelCharacterController& controller = *_controller;
    const float right = Held({"D", "Right"}) ? 1.0f : 0.0f;
    const float left = Held({"A", "Left"}) ? 1.0f : 0.0f;
    // Opposite keys cancel out: D alone gives 1, A alone -1, both 1 - 1 = 0.
    controller.inputMove = {right - left, 0};
    controller.inputRun = Held({"Left Shift", "Right Shift"});
    controller.inputCrouch = Held({"S", "Down"});
    controller.inputCrawl = Held({"C"});
    controller.inputDodge = Held({"Q"});
    controller.inputDash = Held({"R"});
    controller.inputJump = Held({"Space", "W", "Up"});
    controller.inputMelee = Held({"F"}) || Input::MouseHeld(MouseButton::Right);

    if (const Ref<Camera> camera = Camera::Main(); camera && Input::HasPointer()) {
        controller.inputLook = true;
        controller.inputTarget = camera->ScreenToWorld(Input::MousePosition());
    }

    const bool fire = Held({"J"}) || Input::MouseHeld(MouseButton::Left);
    if (_weaponUser && _weaponUser->IsWeaponGun() && !controller.inputCrawl) {
        controller.inputAttack = fire;
        // Shot is called on every frame that fire is held, not once per press.
        if (fire) {
            _weaponUser->Shot();
        } else {
            _weaponUser->StopShot();
        }
    } else if (_weaponUser && _weaponUser->IsWeaponGun()) {
        // Lying down the gun stays quiet.
        controller.inputAttack = false;
        _weaponUser->StopShot();
    }
}

void PixelKeyboardInput::Stop() {
    if (_controller) _controller->ClearInputs(true);
    if (_weaponUser) _weaponUser->StopShot();
}

}  // namespace sandlark::arcade_modes::pixel_action
