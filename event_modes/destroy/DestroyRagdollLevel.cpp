/*
 * Builds a destroy level's enemies and reports the win when the last of them has died. The level
 * hands its services to the observer, which passes them to each enemy along with a callback that
 * counts deaths. The configuration hands out the level templates by index.
 */
#include "event_modes/destroy/DestroyRagdollLevel.h"

#include "engine/scene/Fields.h"
#include "event_modes/destroy/DestroyRagdollEnemy.h"
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::destroy {

void DestroyEnemyObserver::Describe(Fields& fields) {
    FIELDS(_enemyList);
}

void DestroyEnemyObserver::Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                                     const sandbox_screen::ActionsMenuData& actionsMenuData,
                                     Ref<sandbox_screen::IItemsMenu> itemsMenu,
                                     Ref<world::IItemsContainer> itemsContainer, Ref<core::ISoundMaster> sound) {
    _levelCompleteCondition = Require(levelCompleteCondition, "levelCompleteCondition");
    _deadEnemyCount = 0;
    for (const Ref<DestroyRagdollEnemy>& enemy : _enemyList) {
        // The callback holds this observer's address, so the observer must stay in place for as
        // long as its enemies can die.
        enemy->Construct([this] { OnDeathCallback(); }, actionsMenuData, itemsMenu, itemsContainer, sound);
    }
}

void DestroyEnemyObserver::OnDeathCallback() {
    ++_deadEnemyCount;
    // With three enemies the third call completes the level. The count relies on each enemy
    // reporting its death once, which DestroyRagdollHealth ensures.
    if (_deadEnemyCount >= static_cast<int>(_enemyList.size())) _levelCompleteCondition->SetComplete();
}

void DestroyRagdollLevel::Describe(Fields& fields) {
    FIELDS(_enemyObserver);
}

void DestroyRagdollLevel::Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                                    const sandbox_screen::ActionsMenuData& actionsMenuData,
                                    Ref<sandbox_screen::IItemsMenu> itemsMenu,
                                    Ref<world::IItemsContainer> itemsContainer, Ref<core::ISoundMaster> sound) {
    _enemyObserver.Construct(levelCompleteCondition, actionsMenuData, itemsMenu, itemsContainer, sound);
}

void DestroyRagdollLevelConfiguration::Describe(Fields& fields) {
    fields.Add("destroyRagdollLevelsList", levels);
}

// Returns a level's template, despite its name. A negative index is refused here, and one past the
// end is left to GetLevelByIndex.
Ref<DestroyRagdollLevel> DestroyRagdollLevelConfiguration::GetEnemyByIndex(int levelIndex) const {
    if (levelIndex < 0) throw ArgumentError("levelIndex");
    return GetLevelByIndex(levelIndex);
}

}  // namespace sandlark::event_modes::destroy
