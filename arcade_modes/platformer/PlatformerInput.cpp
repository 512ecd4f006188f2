#include "arcade_modes/platformer/PlatformerInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"

namespace sandlark::arcade_modes::platformer {

void PlatformerInput::Describe(Fields& fields) {
    FIELDS(_joystick);
}

float PlatformerInput::KeyAxis() {
    const bool left = Input::KeyHeld("A") || Input::KeyHeld("Left");
    const bool right = Input::KeyHeld("D") || Input::KeyHeld("Right");
    return static_cast<float>(right) - static_cast<float>(left);
}

void PlatformerInput::Update() {
    if (!_canInput) return;
    _horizontal = KeyAxis();
    if (Input::KeyHeld("Space")) _jump.Raise();
    if (Input::KeyHeld("F")) _attack.Raise();
}

void PlatformerInput::DisableInput() {
    _canInput = false;
    _horizontal = 0;
}

void PlatformerInputButton::OnUpdate() {
    if (!IsUsable()) return;
    const Rect area = Ui::ScreenRect(Object());
    const auto& touches = Input::Touches();
    if (touches.empty()) {
        if (Input::MouseDown() && area.Contains(Input::MousePosition())) Pressed();
        return;
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && area.Contains(touch.position)) Pressed();
    }
}

void PlatformerAttackInputButton::Construct(Ref<IPlatformerAttackInput> platformerAttackInput) {
    _platformerAttackInput = Require(platformerAttackInput, "platformerAttackInput");
}

void PlatformerAttackInputButton::Pressed() {
    if (_platformerAttackInput) _platformerAttackInput->Attacking();
}

void PlatformerJumpInputButton::Construct(Ref<IPlatformerJumpInput> platformerJumpInput) {
    _platformerJumpInput = Require(platformerJumpInput, "platformerJumpInput");
}

void PlatformerJumpInputButton::Pressed() {
    if (_platformerJumpInput) _platformerJumpInput->Jumping();
}

}  // namespace sandlark::arcade_modes::platformer
