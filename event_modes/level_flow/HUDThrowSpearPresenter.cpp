/*
 * Adds the window switcher to the spear HUD's described fields and reads the level for the reward
 * step from ThrowSpearData at the moment of the call.
 */
#include "event_modes/level_flow/HUDThrowSpearPresenter.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void HUDThrowSpearPresenter::Describe(Fields& fields) {
    HUDSpearModesPresenter::Describe(fields);
    FIELDS(_interfaceWindowSwitcher);
}

void HUDThrowSpearPresenter::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->ThrowSpearData->CurrentLevelNumber());
}

}  // namespace sandlark::event_modes
