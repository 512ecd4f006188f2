/*
 * Gathers keys, joystick and on-screen buttons into one steering value and two events for the
 * hero. Button presses are stored as flags and raised by the next Update, while keys are read
 * there directly. Two presses before one Update count as one.
 */
#include "arcade_modes/platformer/PlatformerInput.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Joystick.h"

namespace sandlark::arcade_modes::platformer {

void PlatformerInput::Describe(Fields& fields) {
    FIELDS(_joystick);
}

void PlatformerInput::Update() {
    // The buttons are heard before the physics steps, whose clips would replace an attack that came then.
    if (std::exchange(_jumpPressed, false)) _jump.Raise();
    if (std::exchange(_attackPressed, false)) _attack.Raise();
    if (!_canInput) return;
    // A missing or centred joystick leaves steering to the keyboard axis.
    const float stick = _joystick ? _joystick->Horizontal() : 0;
    _horizontal = stick != 0 ? stick : Input::Axis("Horizontal");
    if (Input::KeyHeld("Space")) _jump.Raise();
    if (Input::KeyHeld("F")) _attack.Raise();
}

void PlatformerInput::DisableInput() {
    _canInput = false;
    // Update returns before it reads the stick while input is off, so the last direction would
    // otherwise persist.
    _horizontal = 0;
}

void PlatformerAttackInputButton::Construct(Ref<IPlatformerAttackInput> platformerAttackInput) {
    _platformerAttackInput = Require(platformerAttackInput, "platformerAttackInput");
    Object().GetComponent<HoldButton>()->Pressed.Add(this, [this] { _platformerAttackInput->Attacking(); });
}

void PlatformerJumpInputButton::Construct(Ref<IPlatformerJumpInput> platformerJumpInput) {
    _platformerJumpInput = Require(platformerJumpInput, "platformerJumpInput");
    Object().GetComponent<HoldButton>()->Pressed.Add(this, [this] { _platformerJumpInput->Jumping(); });
}

}  // namespace sandlark::arcade_modes::platformer
