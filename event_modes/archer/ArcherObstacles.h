#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"
#include "event_modes/level_flow/ObstacleShards.h"
#include "world/explosives/ExplosionEffect.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes::archer {

/// What a knife does to a thing that it touches, and the thing to the knife.
class IArcherObstacle {
public:
    virtual ~IArcherObstacle() = default;

    virtual bool IsKnifeDestroyer() const = 0;
    /// Whether a knife flies on through it.
    virtual bool IsKnifeKeepMoving() const = 0;
    /// `direction` is the way from the knife or the blast to it, of length 1.
    virtual void Collide(Vec2 direction) = 0;
};

/// A thing in an archer level that stops knives, lets them through or destroys them, as its flags say.
class ArcherObstacle : public Component, public IArcherObstacle {
public:
    void Describe(Fields& fields) override;

    /// For the sounds of those that break.
    void Construct(Ref<core::ISoundMaster> soundMaster);

    bool IsKnifeDestroyer() const override { return _isKnifeDestroyer; }
    bool IsKnifeKeepMoving() const override { return _isKnifeKeepMoving; }
    void Collide(Vec2 /*direction*/) override {}

protected:
    Ref<core::ISoundMaster> SoundMaster;

private:
    bool _isKnifeDestroyer = false;
    bool _isKnifeKeepMoving = false;
};

/// Bursts into its shards at the first knife or blast, and is gone for knives from then on.
class ArcherBreakableObstacle : public ArcherObstacle {
public:
    void Describe(Fields& fields) override;

    /// Breaks it, again at every call.
    void Collide(Vec2 direction) override;

private:
    Ref<RigidBody> _rigidbody2D;
    ObstacleShards _shards;
};

/// Breaks and blows up once: every enemy in reach takes a hit for each of its colliders there, and every obstacle
/// there is struck from it, so that one blast sets off the next.
class ArcherExplodeableObstacle final : public ArcherBreakableObstacle {
public:
    static constexpr size_t MaxColliders = 128;

    void Describe(Fields& fields) override;

    void Collide(Vec2 direction) override;

private:
    void Explode();

    float _explosionRange = 5;
    world::ExplosionEffect _explosionEffect;
    bool _isExploded = false;
};

/// Is shoved by knives and blasts, and hurts an enemy that it strikes fast enough.
class ArcherPushableObstacle final : public ArcherObstacle, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Collide(Vec2 direction) override;

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<RigidBody> _rigidbody2D;
    /// Units a second.
    float _minVelocityToKill = 0.5f;
    float _pushForce = 10;
};

}  // namespace sandlark::event_modes::archer
