/*
 * Gives the event HUD its own window switcher and passes the reward step the level number from
 * StackAndFightData.
 */
#include "event_modes/level_flow/HUDStackAndFight.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes {

void HUDStackAndFight::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_interfaceWindowSwitcher);
}

void HUDStackAndFight::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->StackAndFightData->CurrentLevelNumber());
}

void HUDStackAndFight::ConstructWindowSwitcher() {
    _interfaceWindowSwitcher->Construct();
    // The limiter comes from this HUD and is set only after the switcher's own Construct.
    _interfaceWindowSwitcher->SetTimeStopLimiter(TimeStopLimiter());
}

}  // namespace sandlark::event_modes
