#pragma once

#include <optional>

#include "core/camera/ScreenFit.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/shoot/ShootInput.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class IAmmunitionView;
class ILevelCompleteCondition;
}  // namespace sandlark::event_modes

namespace sandlark::event_modes::shoot {

class IShootWeapon;
class ObstacleRoot;
class ShootEnemyRagdollPresenter;
struct ShootEnemyConfiguration;

/// Wins the level when every enemy of it is down.
class IEnemyObserver {
public:
    virtual ~IEnemyObserver() = default;

    virtual void Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                           Ref<core::ISoundMaster> soundMaster) = 0;
};

class EnemyObserver final : public Component, public IEnemyObserver {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ILevelCompleteCondition> levelCompleteCondition, Ref<core::ISoundMaster> soundMaster) override;

private:
    void OnEnemyDied();

    std::shared_ptr<ShootEnemyConfiguration> _shootEnemyConfiguration;
    std::vector<Ref<ShootEnemyRagdollPresenter>> _enemyList;
    int _diedEnemyCount = 0;
    Ref<ILevelCompleteCondition> _winCondition;
};

/// The top of a shoot level's template: the gun, the enemies and the obstacles.
class ShootLevelRoot final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IShootInput> shootInput, Ref<ILevelCompleteCondition> winCondition,
                   Ref<ILevelCompleteCondition> failCondition, Ref<Camera> mainCamera,
                   Ref<IAmmunitionView> ammunitionView, Ref<core::ISoundMaster> soundMaster);
    /// Refills the magazine.
    Action WeaponReloadCallback();

private:
    float _cameraSize = 5;
    Ref<SceneObject> _transformToRotate;
    Ref<Component> _weaponBehaviour;
    int _ammunitionAmount = 5;
    float _lastBulletTime = 3;
    Ref<Component> _enemyObserverBehaviour;
    Ref<ObstacleRoot> _obstacleRoot;

    std::optional<WeaponRotator> _weaponRotator;
};

struct ShootLevelConfiguration final : LevelList<ShootLevelRoot> {
    void Describe(Fields& fields) override;
};

/// Widens the view of screens no wider than 16:9, so that a level fits them across; on a wider one the level's own
/// size stands.
class CameraSizeRatio final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    Ref<Camera> _camera;
    float _defaultLensSize = 1.5f;
    core::NarrowScreenFit _fit;
};

}  // namespace sandlark::event_modes::shoot
