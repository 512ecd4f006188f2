/*
 * Adds the window switcher to the spear HUD's described fields and reads the level for the reward
 * step from HalloweenData at the moment of the call.
 */
#include "event_modes/level_flow/HUDHalloweenPresenter.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void HUDHalloweenPresenter::Describe(Fields& fields) {
    HUDSpearModesPresenter::Describe(fields);
    FIELDS(_windowSwitcher);
}

void HUDHalloweenPresenter::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->HalloweenData->CurrentLevelNumber());
}

}  // namespace sandlark::event_modes
