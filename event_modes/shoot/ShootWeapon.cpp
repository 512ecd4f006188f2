/*
 * Fires bullets, limited by a reload timer and a magazine. TryShoot checks both, restarts the
 * timer, spends a round, and then has the factory create a bullet and launches it. Spending the
 * last round starts a countdown that completes the fail condition. Construct must run before the
 * first TryShoot, because it builds the timer, the magazine and the factory, and the weapon itself
 * runs the coroutines of the first two.
 */
#include "event_modes/shoot/ShootWeapon.h"

#include "core/sound/ISoundMaster.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/AmmunitionView.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/shoot/Projectile.h"

namespace sandlark::event_modes::shoot {

void ShootProjectileConfiguration::Describe(Fields& fields) {
    FIELDS(_projectilePrefab, ProjectileHealth, Damage, Velocity, ForceMultiplier);
}

Ref<IProjectile> ShootProjectileConfiguration::ProjectilePrefab() const {
    return _projectilePrefab;
}

void ShootWeaponConfiguration::Describe(Fields& fields) {
    FIELDS(ReloadTime, ShootProjectileConfiguration);
}

ShootReload::ShootReload(Ref<ICoroutine> coroutine, float reloadTime)
    : _reloadTime(reloadTime), _coroutine(Require(coroutine, "coroutine")) {
    if (reloadTime <= 0) throw OutOfRangeError("reloadTime");
}

void ShootReload::StartReload() {
    // Without this, a timer still running from an earlier start could end the new reload early:
    // with 2 seconds, restarted after 1, the weapon would be ready 1 second later.
    _reloadCoroutine.Stop();
    _isReloaded = false;
    _reloadCoroutine = _coroutine->StartCoroutine(Reload());
}

Routine ShootReload::Reload() {
    co_await Seconds(_reloadTime);
    _isReloaded = true;
}

ShootAmmunition::ShootAmmunition(int ammunitionAmount, float lastBulletTime,
                                 Ref<ILevelCompleteCondition> levelCompleteCondition, Ref<ICoroutine> coroutine,
                                 Ref<IAmmunitionView> ammunitionView)
    : _remainAmmunitionAmount(ammunitionAmount), _defaultAmmunitionAmount(ammunitionAmount) {
    if (ammunitionAmount <= 0) throw OutOfRangeError("ammunitionAmount");
    if (lastBulletTime <= 0) throw OutOfRangeError("lastBulletTime");
    _lastBulletTime = lastBulletTime;
    _levelCompleteCondition = Require(levelCompleteCondition, "levelCompleteCondition");
    _coroutine = Require(coroutine, "coroutine");
    _ammunitionView = Require(ammunitionView, "ammunitionView");
    _ammunitionView->Construct(ammunitionAmount);
}

void ShootAmmunition::DecreaseAmount() {
    // Callers check HasAmmunition first, as TryShoot does; an empty magazine here is a programming
    // error.
    if (_remainAmmunitionAmount <= 0) throw std::logic_error("DecreaseAmount");
    --_remainAmmunitionAmount;
    _ammunitionView->DecreaseAmount();
    if (_remainAmmunitionAmount == 0) _coroutine->StartCoroutine(FailLater());
}

Routine ShootAmmunition::FailLater() {
    // Leaves the last bullet time to fly and hit: with ShootLevelRoot's default of 3, the
    // condition completes 3 seconds after the last shot.
    co_await Seconds(_lastBulletTime);
    _levelCompleteCondition->SetComplete();
}

void ShootAmmunition::RestoreAmount() {
    // Refills to the starting amount instead of adding to what is left: with 2 of 5 remaining, the
    // count becomes 5, not 7.
    _remainAmmunitionAmount = _defaultAmmunitionAmount;
    _ammunitionView->IncreaseAmount(_defaultAmmunitionAmount);
}

ProjectileFactory::ProjectileFactory(Ref<IProjectileSpawnPoint> projectileSpawnPoint,
                                     std::shared_ptr<const ShootProjectileConfiguration> projectileConfiguration,
                                     Ref<SceneObject> bulletContainer)
    : _spawnPoint(Require(projectileSpawnPoint, "projectileSpawnPoint")) {
    _projectilePrefab = Require(Require(projectileConfiguration.get(), "projectileConfiguration")._projectilePrefab,
                                "ProjectilePrefab");
    // The move empties projectileConfiguration, so the prefab has to be read before it.
    _projectileConfiguration = std::move(projectileConfiguration);
    _bulletContainer = Require(bulletContainer, "bulletContainer");
}

Ref<IProjectile> ProjectileFactory::Create() {
    const Ref<Projectile> bullet =
        Instantiate(_projectilePrefab, _spawnPoint->SpawnPoint()->Position(), 0.f, _bulletContainer);
    // The new bullet has no body, health or movement until this call, and StartMovement needs
    // them.
    bullet->Construct(*_projectileConfiguration, _spawnPoint);
    return bullet;
}

void DefaultShootWeapon::Describe(Fields& fields) {
    FIELDS(_shootWeaponConfiguration, _projectileSpawnPoint, _bulletContainer, _shootParticle, _soundType);
}

void DefaultShootWeapon::Construct(int ammunitionAmount, float lastBulletTime,
                                   Ref<ILevelCompleteCondition> failCondition, Ref<IAmmunitionView> ammunitionView,
                                   Ref<core::ISoundMaster> soundMaster) {
    _soundMaster = Require(soundMaster, "soundMaster");
    _shootReload.emplace(this, _shootWeaponConfiguration->ReloadTime);
    _shootAmmunition =
        std::make_unique<ShootAmmunition>(ammunitionAmount, lastBulletTime, failCondition, this, ammunitionView);
    _projectileFactory = std::make_unique<ProjectileFactory>(
        _projectileSpawnPoint, _shootWeaponConfiguration->ShootProjectileConfiguration, _bulletContainer);
}

void DefaultShootWeapon::TryShoot() {
    // A click during a reload or with an empty magazine is dropped, not queued, and costs nothing.
    if (!_shootReload->IsReloaded() || !_shootAmmunition->HasAmmunition()) return;
    _shootReload->StartReload();
    _shootAmmunition->DecreaseAmount();
    if (_shootParticle) _shootParticle->Play();
    _soundMaster->Play(_soundType);
    // The muzzle's direction is read at launch, so the bullet leaves along the gun's rotation at
    // this moment.
    _projectileFactory->Create()->StartMovement();
}

}  // namespace sandlark::event_modes::shoot
