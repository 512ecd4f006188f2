#pragma once

#include "engine/scene/Resources.h"
#include "event_modes/level_flow/EventLevel.h"
#include "sandbox_screen/menus/ActionsMenuData.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class IItemsContainer;
}

namespace sandlark::sandbox_screen {
class IItemsMenu;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::destroy {

class DestroyRagdollEnemy;

/// Wins the level once every enemy of it is dead. Nothing fails it.
struct DestroyEnemyObserver {
    void Describe(Fields& fields);

    void Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                   const sandbox_screen::ActionsMenuData& actionsMenuData, Ref<sandbox_screen::IItemsMenu> itemsMenu,
                   Ref<world::IItemsContainer> itemsContainer, Ref<core::ISoundMaster> sound);
    void OnDeathCallback();

    std::vector<Ref<DestroyRagdollEnemy>> _enemyList;
    Ref<ILevelCompleteCondition> _levelCompleteCondition;
    int _deadEnemyCount = 0;
};

/// The top of a destroy level's template.
class DestroyRagdollLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                   const sandbox_screen::ActionsMenuData& actionsMenuData, Ref<sandbox_screen::IItemsMenu> itemsMenu,
                   Ref<world::IItemsContainer> itemsContainer, Ref<core::ISoundMaster> sound);

private:
    DestroyEnemyObserver _enemyObserver;
};

/// The level templates in level order.
struct DestroyRagdollLevelConfiguration final : LevelList<DestroyRagdollLevel> {
    void Describe(Fields& fields) override;

    /// Template i is level number i + 1.
    Ref<DestroyRagdollLevel> GetEnemyByIndex(int levelIndex) const;
};

}  // namespace sandlark::event_modes::destroy
