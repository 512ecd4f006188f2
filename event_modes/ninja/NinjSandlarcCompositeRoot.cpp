/*
 * Builds the level through the event frame and then passes the sound master on to the game root.
 */
#include "event_modes/ninja/NinjSandlarcCompositeRoot.h"

#include "event_modes/ninja/NinjaSandlarkGameRoot.h"

namespace sandlark::event_modes::ninja {

void NinjSandlarcCompositeRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                               Ref<ILevelCompleteCondition> failCondition) {
    CompositeRootEvent::ConstructLevel(level, winCondition, failCondition);
    // Comes after the base call because the game root can pass the sound to its LevelEnd only once
    // Construct has made it.
    _gameRoot.Cast<NinjaSandlarkGameRoot>()->SetSoundMaster(_soundMaster);
}

}  // namespace sandlark::event_modes::ninja
