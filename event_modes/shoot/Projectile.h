#pragma once

#include <optional>

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Resources.h"
#include "event_modes/shoot/ShootHealth.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::event_modes::shoot {

struct ShootProjectileConfiguration;

/// The muzzle: where bullets start, and the way they leave.
class IProjectileSpawnPoint {
public:
    virtual ~IProjectileSpawnPoint() = default;

    virtual Ref<SceneObject> SpawnPoint() = 0;
    virtual Vec2 TargetDirection() const = 0;
};

/// At the muzzle, on the turned gun: bullets leave along its right axis.
class ProjectileSpawnPoint final : public Component, public IProjectileSpawnPoint {
public:
    Ref<SceneObject> SpawnPoint() override { return Object(); }
    Vec2 TargetDirection() const override { return Object().Right(); }
};

/// A bullet dies on a thing that has one of these.
class IProjectileDestroyer {
public:
    virtual ~IProjectileDestroyer() = default;
};

/// The edge of a level, out of view: bullets that get there end.
class ProjectileSink final : public Component, public IProjectileDestroyer {};

/// What bullets and blasts push.
class IPushable {
public:
    enum class ForceMode { Force, Impulse };

    virtual ~IPushable() = default;

    virtual void ApplyForce(Vec2 force, ForceMode forceMode) = 0;
};

/// Keeps a bullet's speed whatever it meets.
class IProjectileMovement {
public:
    virtual ~IProjectileMovement() = default;

    virtual void StartMovement(Vec2 initialDirection) = 0;
    virtual void StopMovement() = 0;
};

class ForwardPhysicMovement final : public IProjectileMovement {
public:
    ForwardPhysicMovement(Ref<ICoroutine> coroutine, Ref<RigidBody> body, float velocity);

    void StartMovement(Vec2 initialDirection) override;
    void StopMovement() override { _movement.Stop(); }

private:
    Routine KeepSpeed();

    float _velocity;
    Ref<RigidBody> _body;
    Ref<ICoroutine> _coroutine;
    Coroutine _movement;
};

class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual void Construct(const ShootProjectileConfiguration& projectileConfiguration,
                           Ref<IProjectileSpawnPoint> projectileSpawnPoint) = 0;
    virtual void StartMovement() = 0;
};

/// A shot: it flies until a contact uses up its health, or until it meets a limb or a destroyer.
class Projectile : public Component, public IPhysicsListener, public IProjectile {
public:
    void Construct(const ShootProjectileConfiguration& projectileConfiguration,
                   Ref<IProjectileSpawnPoint> projectileSpawnPoint) override;
    void StartMovement() override = 0;

protected:
    std::unique_ptr<IProjectileMovement> ProjectileMovement;
    Ref<RigidBody> Body;
    Ref<IProjectileSpawnPoint> ProjectileSpawnPoint;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void Destroy();

    int _damage = 1;
    float _forceMultiplier = 0.7f;
    std::optional<ShootHealth> _shootHealth;
};

class BulletProjectile final : public Projectile {
public:
    void Construct(const ShootProjectileConfiguration& projectileConfiguration,
                   Ref<IProjectileSpawnPoint> projectileSpawnPoint) override;
    void StartMovement() override;
};

}  // namespace sandlark::event_modes::shoot
