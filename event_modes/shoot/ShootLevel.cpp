/*
 * Wires a shoot level together and watches for its win. ShootLevelRoot hands the shared services
 * to the enemies, obstacles and weapon, then connects clicks to the weapon and starts turning the
 * gun. Enemy deaths are counted, and the last one completes the win condition, while the fail
 * condition goes to the weapon.
 */
#include "event_modes/shoot/ShootLevel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/shoot/Obstacles.h"
#include "event_modes/shoot/ShootEnemy.h"
#include "event_modes/shoot/ShootWeapon.h"

namespace sandlark::event_modes::shoot {

void EnemyObserver::Describe(Fields& fields) {
    FIELDS(_shootEnemyConfiguration, _enemyList);
}

void EnemyObserver::Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                              Ref<core::ISoundMaster> soundMaster) {
    _diedEnemyCount = 0;
    for (const Ref<ShootEnemyRagdollPresenter>& enemy : _enemyList) {
        enemy->Construct(*_shootEnemyConfiguration, soundMaster, [this] { OnEnemyDied(); });
    }
    _winCondition = Require(levelCompleteCondition, "levelCompleteCondition");
}

void EnemyObserver::OnEnemyDied() {
    ++_diedEnemyCount;
    // With three enemies, the third death wins. Each enemy reports once, because its health runs
    // the callback a single time.
    if (_diedEnemyCount >= static_cast<int>(_enemyList.size())) _winCondition->SetComplete();
}

void ShootLevelRoot::Describe(Fields& fields) {
    FIELDS(_cameraSize, _transformToRotate, _weaponBehaviour, _ammunitionAmount, _lastBulletTime,
           _enemyObserverBehaviour, _obstacleRoot);
}

void ShootLevelRoot::Construct(Ref<IShootInput> shootInput, Ref<ILevelCompleteCondition> winCondition,
                               Ref<ILevelCompleteCondition> failCondition, Ref<Camera> mainCamera,
                               Ref<IAmmunitionView> ammunitionView, Ref<core::ISoundMaster> soundMaster) {
    const Ref<IShootWeapon> weapon = _weaponBehaviour.Cast<IShootWeapon>();
    _enemyObserverBehaviour.Cast<IEnemyObserver>()->Construct(winCondition, soundMaster);
    _obstacleRoot->Construct(soundMaster);
    weapon->Construct(_ammunitionAmount, _lastBulletTime, failCondition, ammunitionView, soundMaster);
    // Comes after the weapon's Construct, which creates the reload and ammunition that TryShoot
    // reads.
    shootInput->Construct(mainCamera, [weapon] { weapon->TryShoot(); });
    _weaponRotator.emplace(_transformToRotate, shootInput, this);
    _weaponRotator->StartRotation();
    mainCamera->SetOrthographicSize(_cameraSize);
}

Action ShootLevelRoot::WeaponReloadCallback() {
    const Ref<IShootWeapon> weapon = _weaponBehaviour.Cast<IShootWeapon>();
    // The weapon is looked up now and captured, so the action does not use this root when it runs.
    return [weapon] { weapon->RestoreAmmunition(); };
}

void ShootLevelConfiguration::Describe(Fields& fields) {
    fields.Add("shootLevelList", levels);
}

void CameraSizeRatio::Describe(Fields& fields) {
    FIELDS(_camera, _defaultLensSize);
}

void CameraSizeRatio::Fit() {
    // Runs at the start and on each update, so the view follows a change of screen shape.
    _fit.Fit(*_camera, _defaultLensSize);
}

}  // namespace sandlark::event_modes::shoot
