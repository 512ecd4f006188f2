#include "event_modes/level_flow/HUDShootRagdollPresenter.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes {

void HUDShootRagdollPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_windowSwitcher, _ammunitionView);
}

void HUDShootRagdollPresenter::OnLevelCompleteViewOpenCallback() {
    EventHUDPresenter::OnLevelCompleteViewOpenCallback();
    core::ExtentionsCanvases::DisableGroup(_ammunitionView.CanvasGroup(), 0.3f);
}

void HUDShootRagdollPresenter::OnLevelCompleteViewCloseCallback() {
    EventHUDPresenter::OnLevelCompleteViewCloseCallback();
    core::ExtentionsCanvases::EnableGroup(_ammunitionView.CanvasGroup(), 0.3f);
}

void HUDShootRagdollPresenter::TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->ShootData->CurrentLevelNumber());
}

void HUDShootRagdollPresenter::ConstructWindowSwitcher() {
    _windowSwitcher->Construct();
}

}  // namespace sandlark::event_modes
