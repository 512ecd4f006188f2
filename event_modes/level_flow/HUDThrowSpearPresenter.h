#pragma once

#include "event_modes/level_flow/HUDSpearModesPresenter.h"

namespace sandlark::event_modes {

/// The spear throw's HUD.
class HUDThrowSpearPresenter final : public HUDSpearModesPresenter {
public:
    void Describe(Fields& fields) override;

private:
    Ref<sandbox_screen::InterfaceWindowSwitchTimeStopper> WindowSwitcher() const override {
        return _interfaceWindowSwitcher;
    }
    void TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) override;

    Ref<sandbox_screen::InterfaceWindowSwitchTimeStopper> _interfaceWindowSwitcher;
};

}  // namespace sandlark::event_modes
