/*
 * Copies the state of the sticks and buttons into the input fields of the PixelCharacterController
 * on the same object, once per frame, and starts or stops the gun through the CharacterEquper.
 * While the character is dead or movement is switched off, each update calls Stop instead, so no
 * input from an earlier frame lingers.
 */
#include "arcade_modes/pixel_action/PixelCharacterInputMobil.h"

#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/PixelButton.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Joystick.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

// A button that is not assigned counts as not pressed.
bool Pressed(const Ref<PixelButton>& button) {
    return button && button->IsPressed;
}

}  // namespace

void PixelCharacterInputMobil::Describe(Fields& fields) {
    FIELDS(_weaponEquper, _state, moveJoystick, aimJoystick, jumpButton, attackButton, runButton, dodgeButton,
           crouchButton, crawlButton, meleeButton);
}

void PixelCharacterInputMobil::OnCreate() {
    controller = Object().GetComponent<PixelCharacterController>();
}

void PixelCharacterInputMobil::Stop() {
    if (controller) controller->ClearInputs(true);
    // Whatever clears the inputs also silences the gun.
    if (_weaponEquper) _weaponEquper->StopShot();
}

void PixelCharacterInputMobil::OnUpdate() {
    if ((_state && _state->IsDead()) || !_isMove) return Stop();
    if (!controller) return;
    PixelCharacterController& pixel = *controller;

    if (moveJoystick) pixel.inputMove = {moveJoystick->Horizontal(), moveJoystick->Vertical()};
    if (aimJoystick) {
        const Vec2 direction = aimJoystick->Direction();
        // The limit is on the squared length, so the stick must move about 0.32 from its centre:
        // 0.3 gives 0.09 and does not aim, 0.4 gives 0.16 and does.
        pixel.inputLook = direction.SquaredLength() > AimDeadZone;
        // The aim point scales with the stick: a push of 0.6 puts it 3 units away. Inside the dead
        // zone the last point is kept.
        if (pixel.inputLook) pixel.inputTarget = pixel.Position() + direction * AimReach;
    }
    pixel.inputJump = Pressed(jumpButton);

    if (_weaponEquper && _weaponEquper->IsWeaponGun()) {
        // This reads the crawl value from before this update, since the button's new value is
        // written further down. A crawling character cannot fire, and a gun already firing is
        // stopped.
        if (!pixel.inputCrawl) {
            pixel.inputAttack = Pressed(attackButton);
            if (pixel.inputAttack) {
                _weaponEquper->Shot();
            } else {
                _weaponEquper->StopShot();
            }
        } else {
            pixel.inputAttack = false;
            _weaponEquper->StopShot();
        }
    }

    pixel.inputRun = Pressed(runButton);
    pixel.inputDodge = Pressed(dodgeButton);
    pixel.inputCrouch = Pressed(crouchButton);
    pixel.inputCrawl = Pressed(crawlButton);
    pixel.inputMelee = Pressed(meleeButton);
}

}  // namespace sandlark::arcade_modes::pixel_action
