#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes::ninja {

class NinjaSandlarkGameRoot;

/// The root of the ninja run's scene: the event frame over the ninja record, with the game root for the level.
class NinjSandlarcCompositeRoot final : public CompositeRootEvent {
public:
    void Describe(Fields& fields) override;

protected:
    core::EventLevelData* GetEventLevelData() override;
    void UpdateEventLeveData() override;
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "retry"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
    void ContinueWithReward() override;

private:
    Ref<NinjaSandlarkGameRoot> _gameRoot;
};

}  // namespace sandlark::event_modes::ninja
