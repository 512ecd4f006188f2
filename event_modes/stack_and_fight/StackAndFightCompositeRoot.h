#pragma once

#include "event_modes/level_flow/CompositeRootEvent.h"

namespace sandlark::event_modes::ninja {
class GameRoot;
}

namespace sandlark::event_modes::stack_and_fight {

/// The root of the stack-and-fight scene: the event frame over the mode's record, with the game root for the board.
class StackAndFightCompositeRoot final : public CompositeRootEvent {
public:
    void Describe(Fields& fields) override;

protected:
    core::EventLevelData* GetEventLevelData() override;
    void UpdateEventLeveData() override;
    void UpdateAnalyticsString() override { RewardedAnalyticsString = "revived"; }
    void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                        Ref<ILevelCompleteCondition> failCondition) override;
    /// The frame's revive, and the character's.
    void ContinueWithReward() override;

private:
    Ref<ninja::GameRoot> _gameRoot;
};

}  // namespace sandlark::event_modes::stack_and_fight
