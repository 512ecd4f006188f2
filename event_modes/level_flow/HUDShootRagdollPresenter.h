#pragma once

#include "event_modes/level_flow/AmmunitionView.h"
#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::event_modes {

/// The shootout's HUD: the bullets left, which fade with the level label.
class HUDShootRagdollPresenter final : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

    Ref<IAmmunitionView> AmmunitionView() { return &_ammunitionView; }

private:
    void OnLevelCompleteViewOpenCallback() override;
    void OnLevelCompleteViewCloseCallback() override;

    event_modes::AmmunitionView _ammunitionView;
};

}  // namespace sandlark::event_modes
