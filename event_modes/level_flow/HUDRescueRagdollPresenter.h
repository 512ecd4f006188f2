#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::event_modes {

/// The rescue mode's HUD.
class HUDRescueRagdollPresenter final : public EventHUDPresenter {};

}  // namespace sandlark::event_modes
