#pragma once

#include "event_modes/level_flow/HUDSpearModesPresenter.h"

namespace sandlark::event_modes {

/// The HUD of the spear throw's seasonal variant.
class HUDHalloweenPresenter final : public HUDSpearModesPresenter {};

}  // namespace sandlark::event_modes
