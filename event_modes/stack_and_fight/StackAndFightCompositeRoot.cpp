#include "event_modes/stack_and_fight/StackAndFightCompositeRoot.h"

#include "core/save/GameDataFactory.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "event_modes/stack_and_fight/StackAndFightGameRoot.h"

namespace sandlark::event_modes::stack_and_fight {

using namespace core;

void StackAndFightCompositeRoot::Describe(Fields& fields) {
    CompositeRootEvent::Describe(fields);
    FIELDS(_gameRoot);
}

EventLevelData* StackAndFightCompositeRoot::GetEventLevelData() {
    return LevelDataOf(ProgressService().GameData().StackAndFightData);
}

void StackAndFightCompositeRoot::UpdateEventLeveData() {
    RenewLevelData(ProgressService().GameData().StackAndFightData, _dataFactory->GameData().StackAndFightData);
    SaveLoadService().Save();
}

void StackAndFightCompositeRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                                Ref<ILevelCompleteCondition> failCondition) {
    CompositeRootEvent::ConstructLevel(level, winCondition, failCondition);
    _gameRoot->Construct(level, winCondition, failCondition);
}

void StackAndFightCompositeRoot::ContinueWithReward() {
    // Only a lost fight fails the level, and a dead character meets nothing more, so no win can have come since:
    // the one that a boss marks when it wins is no win.
    CompositeRootEvent::ContinueWithReward();
    if (const auto root = _gameRoot.As<StackAndFightGameRoot>()) root->OnRevive();
}

}  // namespace sandlark::event_modes::stack_and_fight
