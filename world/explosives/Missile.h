#pragma once

#include "world/explosives/Explosion.h"

namespace sandlark {
class Collider;
}

namespace sandlark::world {

/// Once launched it flies where its nose points, and blows up on what the nose touches.
class Missile final : public Explosion {
public:
    /// Seconds from the launch to the thrust.
    static constexpr float Delay = 1;
    static constexpr float WorkingTime = 3;
    /// The impulse of each push.
    static constexpr float PushForce = 1300;
    static constexpr float PushInterval = 0.2f;

    void Describe(Fields& fields) override;
    /// Launches it, once.
    void OnActive(std::function<void(bool)> onWeaponed) override;
    void TryPushButton();

private:
    void OnEnable() override;
    Routine Launch();

    /// Marks the nose.
    Ref<SceneObject> _buttonTransform;
    /// The nose's trigger.
    Ref<Collider> _detonator;
    Coroutine _launching;
};

}  // namespace sandlark::world
