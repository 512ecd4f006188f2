#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::event_modes {

/// The rescue mode's HUD.
class HUDRescueRagdollPresenter final : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

    Ref<sandbox_screen::InterfaceWindowSwitcher> InterfaceWindowSwitcher() const { return _windowSwitcher; }

private:
    void TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) override;
    void ConstructWindowSwitcher() override;

    Ref<sandbox_screen::InterfaceWindowSwitcher> _windowSwitcher;
};

}  // namespace sandlark::event_modes
