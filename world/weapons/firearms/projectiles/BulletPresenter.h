#pragma once

#include <optional>

#include "world/damage/SpriteDamage.h"
#include "world/weapons/firearms/projectiles/Bullet.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {

class Explosion;
class IBulletFactory;

/// A pooled object that flies until its first contact, runs its hit effects, and is idle again.
class Projectile : public Component, public IPhysicsListener, public IProjectile {
public:
    /// Seconds after which one that has met nothing goes back all the same.
    static constexpr float MaxFlightTime = 8;

    void Describe(Fields& fields) override;
    /// It waits below `container` and flies below `entityParent`.
    void Construct(Ref<SceneObject> container, Ref<SceneObject> entityParent);

    IBullet& Bullet() { return _bullet.value(); }
    Ref<Collider> SelfCollider() const { return _selfCollider; }
    float Bite() const final { return _bite; }
    /// It ignores these colliders, in place of those given before.
    void PassThrough(const std::vector<Ref<Collider>>& colliders);

protected:
    /// By now it is back in its container, but still where it hit.
    virtual void OnHit(const Collision&) {}

    Ref<RigidBody> _rigidbody;
    std::vector<Ref<IBulletFactory>> _bulletFactoryComponents;

private:
    void OnEnable() final { _flightTime = 0; }
    void OnFixedUpdate() final;
    void OnCollisionEnter(const Collision& collision) final;

    std::shared_ptr<BulletConfig> _config;
    Ref<Collider> _selfCollider;
    float _bite = 0;

    std::optional<world::Bullet> _bullet;
    std::vector<Ref<Collider>> _passedThrough;
    float _flightTime = 0;
};

/// A projectile that marks and pushes the limb that it hits, and may blow up. The limb itself reckons the damage.
class BulletPresenter final : public Projectile {
public:
    void Describe(Fields& fields) override;

    /// For its blast, which has no sound player of its own.
    void SetSound(Ref<core::ISoundMaster> sound) { _sound = sound; }

private:
    void OnCreate() override { _spriteDamage.Construct(*this); }
    void OnHit(const Collision& collision) override;
    void Wound(const IRagdollCollisionDetector& limb, const Collision& collision);

    SpriteDamage _spriteDamage;
    /// A template, or none.
    Ref<Explosion> _explosion;
    float _powerSpriteDamage = 0;
    /// The push for each unit of its speed.
    float _damage = 0;

    Ref<core::ISoundMaster> _sound;
};

/// A projectile that does nothing to what it hits.
class GrenadeBulletPresenter final : public Projectile {};

/// Sets off the explosives that enter its trigger.
class ExplosionTrigger final : public Component, public IPhysicsListener {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sandlark::world
