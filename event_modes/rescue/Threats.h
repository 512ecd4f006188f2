#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Layers.h"
#include "event_modes/rescue/RescueRagdoll.h"
#include "world/explosives/ExplosionEffect.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::world {
class Part;
class ShardCutter;
}  // namespace sandlark::world

namespace sandlark::event_modes::rescue {

/// A flier that chases one limb of the ragdoll, is knocked away by the shelter, and vanishes on a trap.
class RescueEnemy final : public Component, public IPhysicsListener, public IRescueRagdollCollision {
public:
    /// `_moveSpeed` counts at this many frames a second.
    static constexpr float FramesPerSecond = 60;
    static constexpr float KnockImpulse = 3;
    static constexpr float KnockPause = 0.2f;

    void Describe(Fields& fields) override;

    void Construct();
    void StartMoveTowardsTarget(Ref<SceneObject> target);
    /// Unless it is on its way already.
    void TryStartMovement(float initialDelay);
    void Collide(const Collision& collision) override;

private:
    void OnCollisionEnter(const Collision& collision) override;
    Routine Move(float initialDelay);

    /// World units a frame.
    float _moveSpeed = 1;
    /// Its picture and its trail, which turn upright whichever way it flies.
    Ref<SceneObject> _enemyContainer;
    Ref<SceneObject> _particleSystem;

    Ref<RigidBody> _rigidbody2D;
    Coroutine _movement;
    Ref<SceneObject> _target;
};

/// Lets out a few enemies near its point, one after the other, all after the same limb.
class RescueEnemySpawner final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<SceneObject> target);
    void StartSpawn();
    Routine Spawn();

private:
    Ref<RescueEnemy> _enemy;
    Ref<SceneObject> _spawnPoint;
    float _spawnRadius = 1.5f;
    /// Seconds between two.
    float _spawnDelay = 0.25f;
    int _enemyAmount = 3;

    Ref<SceneObject> _target;
};

/// Fails the level when a target limb touches it, and destroys an enemy that does.
class RescueRagdollTrap : public Component, public IPhysicsListener {
protected:
    void OnCollisionEnter(const Collision& collision) override;
    virtual void EnterCollision(const Collision& collisionData, Ref<IRescueRagdollCollision> collision);
};

/// A trap that blows up, once, when something dangerous touches it or the shelter lands on it: it reaches every
/// limb and enemy within its range.
class ExplosiveTrap final : public RescueRagdollTrap {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void EnterCollision(const Collision& collisionData, Ref<IRescueRagdollCollision> collision) override;
    /// `spared` has been reached already.
    void Explode(const Collision& collision, Ref<IRescueRagdollCollision> spared);

    Ref<RigidBody> _rigidbody2D;
    float _explosionRange = 2;
    LayerMask _layerMask;
    world::ExplosionEffect _explosionEffect;
    Ref<SpriteRenderer> _mainSprite;
    Ref<SpriteRenderer> _damagedSprite;
    std::vector<Ref<world::Part>> _parts;
    /// Cuts shards from the intact picture, when there is one.
    Ref<world::ShardCutter> _shardCutter;
    std::vector<Ref<Collider>> _mainColliders;

    Ref<core::ISoundMaster> _soundMaster;
    bool _isExploded = false;
};

}  // namespace sandlark::event_modes::rescue
