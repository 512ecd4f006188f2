#pragma once

#include "event_modes/level_flow/HUDSpearModesPresenter.h"

namespace sandlark::event_modes {

/// The HUD of the spear throw's seasonal variant.
class HUDHalloweenPresenter final : public HUDSpearModesPresenter {
public:
    void Describe(Fields& fields) override;

private:
    Ref<sandbox_screen::InterfaceWindowSwitchTimeStopper> WindowSwitcher() const override { return _windowSwitcher; }
    void TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) override;

    Ref<sandbox_screen::InterfaceWindowSwitchTimeStopper> _windowSwitcher;
};

}  // namespace sandlark::event_modes
