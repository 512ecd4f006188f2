#pragma once

#include <vector>

#include "event_modes/level_flow/EventLevel.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes::path_drawing {
class IDrawUserInput;
class ProjectilePath;
}  // namespace sandlark::event_modes::path_drawing

namespace sandlark::event_modes::archer {

class ArcherEnemyObserver;
class ArcherObstacle;
class ThrowableWeapon;

/// The top of an archer level's template: the thrower with its throws, the enemies and the obstacles.
class ArcherRagdollLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<path_drawing::IDrawUserInput> input, Ref<path_drawing::ProjectilePath> path,
                   Ref<ILevelCompleteCondition> winCondition, Ref<ILevelCompleteCondition> failCondition,
                   Ref<Camera> mainCamera, Ref<core::ISoundMaster> soundMaster);
    Ref<ThrowableWeapon> Weapon() const { return _throwableWeapon; }

private:
    float _cameraSize = 5;
    int _projectileAmount = 1;
    /// Seconds of real time from the last knife's report to the fail.
    float _waitForFailTime = 2;
    Ref<ThrowableWeapon> _throwableWeapon;
    Ref<ArcherEnemyObserver> _archerEnemyObserver;
    std::vector<Ref<ArcherObstacle>> _obstacleList;
};

struct ArcherLevelConfiguration final : LevelList<ArcherRagdollLevel> {
    void Describe(Fields& fields) override;
};

}  // namespace sandlark::event_modes::archer
