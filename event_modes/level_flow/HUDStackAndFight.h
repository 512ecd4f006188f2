#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::event_modes {

/// The stack-and-fight HUD. Hiding the interface stops time, until the level has ended.
class HUDStackAndFight final : public EventHUDPresenter {};

}  // namespace sandlark::event_modes
