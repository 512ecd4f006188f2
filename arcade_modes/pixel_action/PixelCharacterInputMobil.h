#pragma once

#include "arcade_modes/pixel_action/IPixelCharacterInput.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Joystick;
}

namespace sandlark::arcade_modes::pixel_action {

class CharacterEquper;
class CharacterState;
class PixelButton;
class PixelCharacterController;

/// The player's touch controls: the left stick moves, the right one aims, and the buttons jump, fire, run, roll,
/// crouch, crawl and strike, each held by its own finger. Idle while building or while the character is dead.
class PixelCharacterInputMobil final : public Component, public IPixelCharacterInput {
public:
    /// An aim stick moved this little, squared, neither aims nor moves the aim point.
    static constexpr float AimDeadZone = 0.1f;
    /// How far ahead of the character the aim point lies, in units.
    static constexpr float AimReach = 5;

    void Describe(Fields& fields) override;

    void Stop() override;
    void ChangedMoveState(bool isMove) { _isMove = isMove; }
    bool IsMove() const { return _isMove; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CharacterEquper> _weaponEquper;
    Ref<CharacterState> _state;
    Ref<Joystick> moveJoystick;
    Ref<Joystick> aimJoystick;
    Ref<PixelButton> jumpButton;
    Ref<PixelButton> attackButton;
    Ref<PixelButton> runButton;
    Ref<PixelButton> dodgeButton;
    Ref<PixelButton> crouchButton;
    Ref<PixelButton> crawlButton;
    Ref<PixelButton> meleeButton;

    Ref<PixelCharacterController> controller;
    bool _isMove = true;
};

}  // namespace sandlark::arcade_modes::pixel_action
