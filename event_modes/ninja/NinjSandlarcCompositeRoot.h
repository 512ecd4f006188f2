#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes::ninja {

/// The root of the ninja run's scene: the event frame over the ninja record, with the game root for the level.
class NinjSandlarcCompositeRoot final : public CompositeRootEvent {
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "retry"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
};

}  // namespace sandlark::event_modes::ninja
