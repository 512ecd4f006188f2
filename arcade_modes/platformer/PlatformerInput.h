#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark {
class HoldButton;
class Joystick;
}  // namespace sandlark

namespace sandlark::arcade_modes::platformer {

/// What steers the hero.
class IPlatformerInput {
public:
    virtual ~IPlatformerInput() = default;

    /// -1 to 1; 0 while the input is off.
    virtual float Horizontal() const = 0;
    virtual Event<>& Jump() = 0;
    virtual Event<>& Attack() = 0;
    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;
};

class IPlatformerAttackInput {
public:
    virtual ~IPlatformerAttackInput() = default;
    virtual void Attacking() = 0;
};

class IPlatformerJumpInput {
public:
    virtual ~IPlatformerJumpInput() = default;
    virtual void Jumping() = 0;
};

/// The keys and the on-screen controls. While it is on, A and D or the arrows steer unless the joystick is moved,
/// and Space and F, held, jump and attack in every frame. The on-screen buttons raise theirs at each press, on or
/// off, in the same frame. An ad switches it off.
class PlatformerInput final : public Tracked,
                              public IPlatformerInput,
                              public IPlatformerAttackInput,
                              public IPlatformerJumpInput,
                              public sandbox_screen::IDisablingSystem {
public:
    void Describe(Fields& fields);
    /// Once a frame.
    void Update();

    float Horizontal() const override { return _horizontal; }
    Event<>& Jump() override { return _jump; }
    Event<>& Attack() override { return _attack; }
    void DisableInput() override;
    void EnableInput() override { _canInput = true; }

    /// Raised with the frame's keys, so that a press reaches the hero as a key does.
    void Attacking() override { _attackPressed = true; }
    void Jumping() override { _jumpPressed = true; }

    void Activate() override { EnableInput(); }
    void Deactivate() override { DisableInput(); }

private:
    Ref<Joystick> _joystick;
    bool _canInput = true;
    bool _attackPressed = false;
    bool _jumpPressed = false;
    float _horizontal = 0;
    Event<> _jump;
    Event<> _attack;
};

/// On an on-screen button to hold: each press attacks once, whichever finger holds the stick.
class PlatformerAttackInputButton final : public Component {
public:
    void Construct(Ref<IPlatformerAttackInput> platformerAttackInput);

private:
    Ref<IPlatformerAttackInput> _platformerAttackInput;
};

/// On an on-screen button to hold: each press jumps once.
class PlatformerJumpInputButton final : public Component {
public:
    void Construct(Ref<IPlatformerJumpInput> platformerJumpInput);

private:
    Ref<IPlatformerJumpInput> _platformerJumpInput;
};

}  // namespace sandlark::arcade_modes::platformer
