/*
 * Adds a window switcher to the event HUD, sets it up in its own hook, and passes the reward step
 * the rescue mode's level number, read at the moment of the call.
 */
#include "event_modes/level_flow/HUDRescueRagdollPresenter.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void HUDRescueRagdollPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_windowSwitcher);
}

void HUDRescueRagdollPresenter::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->RescueRagdollData->CurrentLevelNumber());
}

void HUDRescueRagdollPresenter::ConstructWindowSwitcher() {
    _windowSwitcher->Construct();
}

}  // namespace sandlark::event_modes
