#pragma once

#include "engine/physics/PhysicsListener.h"
#include "world/explosives/Explosion.h"

namespace sandlark::world {

class Missile;

/// An explosive whose fuse is lit by a hard enough press on its button.
class PressureCharge : public Explosion {
public:
    /// The least momentum that presses the button.
    static constexpr float MaxPressureMass = 1;
    /// Where the pressed button sits within its parent.
    static constexpr float ButtonPositionY = 0.005f;

    void Describe(Fields& fields) override;

protected:
    void PressWith(const RigidBody& body);

private:
    Ref<SceneObject> _buttonTransform;
    /// The button's trigger.
    Ref<Collider> _collider;
};

/// Goes off when it runs into something.
class Bomb final : public PressureCharge {
public:
    void TryPushButton() { PressWith(Body()); }
};

/// Goes off when something runs into it.
class Mine final : public PressureCharge {
public:
    void TryPushButton(const RigidBody& rigidbody) { PressWith(rigidbody); }
};

/// The trigger on the nose of a bomb or a missile.
class BombDetonator final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    /// Either may be none.
    Ref<Bomb> _bomb;
    Ref<Missile> _missile;
};

/// The trigger on top of a mine.
class Detonator final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Mine> _mine;
};

}  // namespace sandlark::world
