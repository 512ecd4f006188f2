/*
 * Ties a spear level together: the player gets the fail condition, and the enemy observer gets the
 * player as target and the win condition. The observer brings its enemies out one after another
 * and counts their deaths down to the win. A revive resets the player and holds the enemies'
 * attacks for a while.
 */
#include "event_modes/spear/ThrowSpearLevel.h"

#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/spear/Enemies.h"
#include "event_modes/spear/ThrowSpearPlayerRoot.h"

namespace sandlark::event_modes::spear {

void ThrowSpearEnemyObserver::Describe(Fields& fields) {
    FIELDS(_enemyList);
}

void ThrowSpearEnemyObserver::Construct(Ref<SceneObject> target, Ref<ILevelCompleteCondition> winCondition) {
    _target = Require(target, "target");
    _winCondition = Require(winCondition, "winCondition");
    // Counts the enemies still hidden too, so killing the first ones before the rest appear does
    // not win the level.
    _currentEnemyAlive = static_cast<int>(_enemyList.size());
    for (const Ref<EnemyRoot>& enemy : _enemyList) enemy->Object().SetActive(false);
    StartCoroutine(ShowInTurn());
}

Routine ThrowSpearEnemyObserver::ShowInTurn() {
    for (const Ref<EnemyRoot>& enemy : _enemyList) {
        // The waits add up and do not depend on deaths: three enemies with 1.5 each appear after
        // 1.5, 3 and 4.5 seconds.
        co_await Seconds(enemy->AppearTime());
        enemy->Object().SetActive(true);
        enemy->Construct(_target, [this] { OnEnemyDeath(); });
    }
}

void ThrowSpearEnemyObserver::HoldAttacks(float seconds) {
    // Goes to hidden and dead enemies as well; EnemyRoot::HoldAttacks leaves their attacks off.
    for (const Ref<EnemyRoot>& enemy : _enemyList) enemy->HoldAttacks(seconds);
}

void ThrowSpearEnemyObserver::SetSoundMaster(Ref<core::ISoundMaster> soundMaster) {
    // Also reaches enemies that are not constructed yet, so their setters may do no more than
    // store or pass on the sound master.
    for (const Ref<EnemyRoot>& enemy : _enemyList) enemy->SetSoundMaster(soundMaster);
}

void ThrowSpearEnemyObserver::OnEnemyDeath() {
    if (--_currentEnemyAlive <= 0) _winCondition->SetComplete();
}

void ThrowSpearLevel::Describe(Fields& fields) {
    EventLevel::Describe(fields);
    FIELDS(_playerRoot, _enemyObserver);
}

void ThrowSpearLevel::Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition> winCondition,
                                Ref<ILevelCompleteCondition> failCondition, Ref<EventHealthView> healthView) {
    EventLevel::Construct(camera, winCondition, failCondition);
    _playerRoot->Construct(camera, failCondition, healthView);
    _enemyObserver->Construct(_playerRoot->Object(), winCondition);
}

void ThrowSpearLevel::Dispose() {
    _playerRoot->Dispose();
}

void ThrowSpearLevel::ResetLevel() {
    _playerRoot->ResetPlayer();
    _enemyObserver->HoldAttacks(ReviveRespite);
}

void ThrowSpearLevel::SetSoundMaster(Ref<core::ISoundMaster> soundMaster) {
    _playerRoot->SetSoundMaster(soundMaster);
    _enemyObserver->SetSoundMaster(soundMaster);
}

Ref<SceneObject> ThrowSpearLevel::PlayerPoint() const {
    return _playerRoot->TutorialPoint();
}

}  // namespace sandlark::event_modes::spear
