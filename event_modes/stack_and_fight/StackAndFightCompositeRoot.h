#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes::stack_and_fight {

/// The root of the stack-and-fight scene: the event frame over the mode's record, with the game root for the board.
class StackAndFightCompositeRoot final : public CompositeRootEvent {
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "revived"; }
};

}  // namespace sandlark::event_modes::stack_and_fight
