#pragma once

#include "event_modes/level_flow/EventLevel.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::event_modes {
class EventHealthView;
}

namespace sandlark::event_modes::spear {

class EnemyRoot;
class ThrowSpearPlayerRoot;

/// Shows a level's enemies one after another, and wins the level once every one of them has died.
class ThrowSpearEnemyObserver final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<SceneObject> target, Ref<ILevelCompleteCondition> winCondition);
    void OnEnemyDeath();
    void HoldAttacks(float seconds);
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster);

private:
    Routine ShowInTurn();

    /// In the order in which they appear.
    std::vector<Ref<EnemyRoot>> _enemyList;

    Ref<ILevelCompleteCondition> _winCondition;
    int _currentEnemyAlive = 0;
    Ref<SceneObject> _target;
};

/// The top of a spear level's template: the player and the enemies.
class ThrowSpearLevel final : public EventLevel {
public:
    /// Seconds after a revive in which no enemy attacks, so that the player can take aim at one that stands close.
    static constexpr float ReviveRespite = 2;

    void Describe(Fields& fields) override;

    using EventLevel::Construct;
    void Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> winCondition,
                   Ref<ILevelCompleteCondition> failCondition, Ref<EventHealthView> healthView);
    void Dispose() override;
    /// After a revive: the player whole again, and a respite from the enemies.
    void ResetLevel();
    /// For the sounds of throws and hits.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster);
    Ref<SceneObject> PlayerPoint() const;

private:
    Ref<ThrowSpearPlayerRoot> _playerRoot;
    Ref<ThrowSpearEnemyObserver> _enemyObserver;
};

}  // namespace sandlark::event_modes::spear
