#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Camera;
}

namespace sandlark::arcade_modes::pixel_action {

class PixelCharacterController;

/// What the keyboard input asks of the character's gear.
class IPixelWeaponUser {
public:
    virtual ~IPixelWeaponUser() = default;
    virtual bool IsWeaponGun() const = 0;
    virtual void Shot() = 0;
    virtual void StopShot() = 0;
};

/// Drives the player's character from the keyboard and the mouse: A and D or the arrows move, the pointer aims, the
/// left button or J fires, F or the right button strikes, Space jumps, Shift runs, S crouches, C crawls, Q rolls and
/// R dashes. It does so only while `_isMove` is on and the character lives.
class PixelKeyboardInput final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsMove() const { return _isMove; }
    void SetMove(bool isMove);

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void Stop();

    Ref<PixelCharacterController> _controller;
    /// On the same object, if any.
    Ref<IPixelWeaponUser> _weaponUser;
    Ref<class PixelCharacter> _character;
    bool _isMove = true;
};

}  // namespace sandlark::arcade_modes::pixel_action
