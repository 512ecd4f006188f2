#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::sandbox_screen {
class InterfaceWindowSwitchTimeStopper;
}

namespace sandlark::event_modes {

/// The stack-and-fight HUD. Hiding the interface stops time, until the level has ended.
class HUDStackAndFight final : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

private:
    void TryUnlockReward(sandbox_screen::UnlockConditionsSystem& unlockConditionsSystem) override;
    void ConstructWindowSwitcher() override;

    Ref<sandbox_screen::InterfaceWindowSwitchTimeStopper> _interfaceWindowSwitcher;
};

}  // namespace sandlark::event_modes
