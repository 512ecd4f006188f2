#pragma once

#include "event_modes/level_flow/HUDSpearModesPresenter.h"

namespace sandlark::event_modes {

/// The spear throw's HUD.
class HUDThrowSpearPresenter final : public HUDSpearModesPresenter {};

}  // namespace sandlark::event_modes
