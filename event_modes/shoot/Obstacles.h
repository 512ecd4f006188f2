#pragma once

#include "core/sound/SoundType.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Resources.h"
#include "event_modes/level_flow/ObstacleShards.h"
#include "event_modes/shoot/Projectile.h"
#include "world/explosives/ExplosionEffect.h"

namespace sandlark {
class Collider;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes::shoot {

struct ShootObstacleConfiguration final : DataAsset {
    void Describe(Fields& fields) override;

    /// What an obstacle takes from an enemy that it strikes.
    int Damage = 5;
};

struct ShootExplosionConfig final : DataAsset {
    void Describe(Fields& fields) override;

    float ExplosionRadius = 5;
    /// The impulse that a blast gives whatever it reaches, however far.
    float ExplosionForce = 5;
    int ExplosionDamage = 1;
};

/// A body that bullets and blasts push.
class PushableEntity : public Component, public IPushable {
public:
    void ApplyForce(Vec2 force, ForceMode forceMode) override;

protected:
    /// Finds the body and collider on its own object.
    void FindBody();

    Ref<RigidBody> Rigidbody2D;
    Ref<Collider> Collider2D;
};

/// A thing in a shoot level: it hurts the enemies that it strikes, and breaks what it strikes hard enough.
class Obstacle : public PushableEntity, public IPhysicsListener {
public:
    static constexpr float MinBreakVelocity = 2.5f;

    void Describe(Fields& fields) override;

    void Construct(const ShootObstacleConfiguration& shootObstacleConfiguration, Ref<core::ISoundMaster> soundMaster);

protected:
    void OnCollisionEnter(const Collision& collision) override;

    core::SoundType SoundType = core::SoundType::Box;
    Ref<core::ISoundMaster> SoundMaster;

private:
    int _damage = 0;
};

/// An obstacle that breaks into its shards, and on which bullets die.
class DamageableObstacle : public Obstacle, public IProjectileDestroyer {
public:
    void Describe(Fields& fields) override;

    void Destroy();

protected:
    void OnCollisionEnter(const Collision& collision) override;
    /// Breaks it if the contact was hard enough.
    void TryBreak(const Collision& collision);

    float _minBreakVelocity = Obstacle::MinBreakVelocity;

private:
    ObstacleShards _shards;
};

/// A damageable obstacle that blows up when a bullet or a pushed thing strikes it hard, or a blast reaches it.
class ExplosiveObstacle final : public DamageableObstacle {
public:
    void Describe(Fields& fields) override;

    void TryExplode(const Collision& collision);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void Explode(const Collision& collision);

    std::shared_ptr<ShootExplosionConfig> _shootExplosionConfig;
    world::ExplosionEffect _explosionEffect;
    bool _isExploded = false;
};

/// Every obstacle of a level.
class ObstacleRoot final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster);

private:
    std::shared_ptr<ShootObstacleConfiguration> _shootObstacleConfiguration;
    std::vector<Ref<Obstacle>> _obstacleList;
};

}  // namespace sandlark::event_modes::shoot
