#pragma once

#include "event_modes/level_flow/AmmunitionView.h"
#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::sandbox_screen {
class InterfaceWindowSwitcher;
}

namespace sandlark::event_modes {

/// The shootout's HUD: the bullets left, which fade with the level label.
class HUDShootRagdollPresenter final : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

    Ref<IAmmunitionView> AmmunitionView() { return &_ammunitionView; }

private:
    void OnLevelCompleteViewOpenCallback() override;
    void OnLevelCompleteViewCloseCallback() override;
    void TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) override;
    void ConstructWindowSwitcher() override;

    Ref<sandbox_screen::InterfaceWindowSwitcher> _windowSwitcher;
    event_modes::AmmunitionView _ammunitionView;
};

}  // namespace sandlark::event_modes
