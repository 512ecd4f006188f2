#include "event_modes/ninja/NinjSandlarcCompositeRoot.h"

#include "core/save/GameDataFactory.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "event_modes/ninja/NinjaSandlarkGameRoot.h"

namespace sandlark::event_modes::ninja {

using namespace core;

void NinjSandlarcCompositeRoot::Describe(Fields& fields) {
    CompositeRootEvent::Describe(fields);
    FIELDS(_gameRoot);
}

EventLevelData* NinjSandlarcCompositeRoot::GetEventLevelData() {
    return LevelDataOf(ProgressService().GameData().NinjaSandlarkData);
}

void NinjSandlarcCompositeRoot::UpdateEventLeveData() {
    RenewLevelData(ProgressService().GameData().NinjaSandlarkData, _dataFactory->GameData().NinjaSandlarkData);
    SaveLoadService().Save();
}

void NinjSandlarcCompositeRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                               Ref<ILevelCompleteCondition> failCondition) {
    CompositeRootEvent::ConstructLevel(level, winCondition, failCondition);
    _gameRoot->Construct(level, winCondition, failCondition);
    _gameRoot->LevelEnd->SetSoundMaster(_soundMaster);
}

void NinjSandlarcCompositeRoot::ContinueWithReward() {
    CompositeRootEvent::ContinueWithReward();
    _gameRoot->LevelEnd->OnReward();
}

}  // namespace sandlark::event_modes::ninja
