#include "event_modes/ninja/NinjSandlarcCompositeRoot.h"

#include "event_modes/ninja/NinjaSandlarkGameRoot.h"

namespace sandlark::event_modes::ninja {

void NinjSandlarcCompositeRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                               Ref<ILevelCompleteCondition> failCondition) {
    CompositeRootEvent::ConstructLevel(level, winCondition, failCondition);
    // The run's end sounds a lost heart.
    _gameRoot.Cast<NinjaSandlarkGameRoot>()->LevelEnd->SetSoundMaster(_soundMaster);
}

}  // namespace sandlark::event_modes::ninja
