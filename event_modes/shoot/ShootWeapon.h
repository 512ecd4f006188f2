/*
 * Declares a weapon built from three parts: a reload gate, an ammunition count and a bullet
 * factory. DefaultShootWeapon keeps them in members that start empty, so it has to be constructed
 * before it is used. Whether a shot goes off depends on the gate and the count, and the factory
 * supplies the bullet. Tuning lives in two data assets, the weapon's pointing at the bullet's.
 * ShootReload and ShootAmmunition are plain classes, not components, so they are handed a
 * Ref<ICoroutine> for their timed routines.
 */
#pragma once

#include <optional>

#include "core/sound/SoundType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class IAmmunitionView;
class ILevelCompleteCondition;
}  // namespace sandlark::event_modes

namespace sandlark::event_modes::shoot {

class IProjectile;
class IProjectileSpawnPoint;
class Projectile;
class ProjectileSpawnPoint;

// Held by shared pointer, so several weapon configurations can refer to one bullet setup.
struct ShootProjectileConfiguration final : DataAsset {
    void Describe(Fields& fields) override;
    /// The template's bullet.
    Ref<IProjectile> ProjectilePrefab() const;

    // Kept as the concrete Projectile, while ProjectilePrefab() hands out the IProjectile
    // interface.
    Ref<Projectile> _projectilePrefab;
    /// Contacts that a bullet survives.
    int ProjectileHealth = 3;
    int Damage = 1;
    /// Units a second.
    float Velocity = 1;
    /// From a bullet's velocity to its push.
    float ForceMultiplier = 0.7f;
};

struct ShootWeaponConfiguration final : DataAsset {
    void Describe(Fields& fields) override;

    /// Seconds from a shot to the next.
    float ReloadTime = 0.7f;
    // The member bears its type's name, so the type is written with shoot:: in front. Inside this
    // struct the plain name means the member.
    std::shared_ptr<shoot::ShootProjectileConfiguration> ShootProjectileConfiguration;
};

/// Lets a weapon fire again a while after each shot.
class ShootReload final {
public:
    ShootReload(Ref<ICoroutine> coroutine, float reloadTime);

    void StartReload();
    bool IsReloaded() const { return _isReloaded; }

private:
    Routine Reload();

    float _reloadTime;
    Ref<ICoroutine> _coroutine;
    Coroutine _reloadCoroutine;
    // True before the first StartReload, so a new weapon can fire without a wait.
    bool _isReloaded = true;
};

class IShootAmmunition {
public:
    // Has to be virtual: the weapon owns its ammunition as a unique_ptr to this interface and
    // deletes it through the base.
    virtual ~IShootAmmunition() = default;

    virtual bool HasAmmunition() const = 0;
    /// After the last bullet, and a wait, the level fails unless it was won meanwhile.
    virtual void DecreaseAmount() = 0;
    virtual void RestoreAmount() = 0;
};

class ShootAmmunition final : public IShootAmmunition {
public:
    ShootAmmunition(int ammunitionAmount, float lastBulletTime, Ref<ILevelCompleteCondition> levelCompleteCondition,
                    Ref<ICoroutine> coroutine, Ref<IAmmunitionView> ammunitionView);

    // Counts of zero and below both read as empty; with one bullet left a shot is still allowed.
    bool HasAmmunition() const override { return _remainAmmunitionAmount > 0; }
    void DecreaseAmount() override;
    void RestoreAmount() override;

private:
    Routine FailLater();

    int _remainAmmunitionAmount;
    int _defaultAmmunitionAmount;
    Ref<IAmmunitionView> _ammunitionView;
    float _lastBulletTime;
    Ref<ICoroutine> _coroutine;
    Ref<ILevelCompleteCondition> _levelCompleteCondition;
};

/// Makes bullets at the muzzle, under the container.
class IProjectileFactory {
public:
    virtual ~IProjectileFactory() = default;

    virtual Ref<IProjectile> Create() = 0;
};

class ProjectileFactory final : public IProjectileFactory {
public:
    ProjectileFactory(Ref<IProjectileSpawnPoint> projectileSpawnPoint,
                      std::shared_ptr<const ShootProjectileConfiguration> projectileConfiguration,
                      Ref<SceneObject> bulletContainer);

    Ref<IProjectile> Create() override;

private:
    Ref<IProjectileSpawnPoint> _spawnPoint;
    Ref<Projectile> _projectilePrefab;
    // A pointer to const: the factory can read the shared configuration but not change it for its
    // other holders.
    std::shared_ptr<const ShootProjectileConfiguration> _projectileConfiguration;
    Ref<SceneObject> _bulletContainer;
};

class IShootWeapon {
public:
    virtual ~IShootWeapon() = default;

    virtual void Construct(int ammunitionAmount, float lastBulletTime, Ref<ILevelCompleteCondition> failCondition,
                           Ref<IAmmunitionView> ammunitionView, Ref<core::ISoundMaster> soundMaster) = 0;
    /// Fires when it is reloaded and has bullets; otherwise does nothing.
    virtual void TryShoot() = 0;
    virtual void RestoreAmmunition() = 0;
};

/// The gun of a shoot level.
class DefaultShootWeapon final : public Component, public IShootWeapon {
public:
    void Describe(Fields& fields) override;

    void Construct(int ammunitionAmount, float lastBulletTime, Ref<ILevelCompleteCondition> failCondition,
                   Ref<IAmmunitionView> ammunitionView, Ref<core::ISoundMaster> soundMaster) override;
    void TryShoot() override;
    // Goes straight through _shootAmmunition, which is empty in a new component, so a call before
    // the weapon is constructed would use a null pointer.
    void RestoreAmmunition() override { _shootAmmunition->RestoreAmount(); }

private:
    std::shared_ptr<ShootWeaponConfiguration> _shootWeaponConfiguration;
    Ref<ProjectileSpawnPoint> _projectileSpawnPoint;
    Ref<SceneObject> _bulletContainer;
    Ref<ParticleEffect> _shootParticle;
    core::SoundType _soundType = core::SoundType::Pistol;

    // Optional because ShootReload has no default constructor: it needs a coroutine runner and a
    // reload time, and the member stays empty until both are given.
    std::optional<ShootReload> _shootReload;
    std::unique_ptr<IShootAmmunition> _shootAmmunition;
    std::unique_ptr<IProjectileFactory> _projectileFactory;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::event_modes::shoot
