#pragma once

#include "engine/scene/Ref.h"
#include "menu_rewards/tap_game/ILevelEnd.h"

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::stack_and_fight {

/// Turns what happens on the board into the level's outcome: a lost fight fails it; a beaten boss, or an end wall
/// that is too strong, wins it.
class LevelEnd final : public Tracked, public menu_rewards::ILevelEnd {
public:
    LevelEnd(Ref<ILevelCompleteCondition> completeCondition, Ref<ILevelCompleteCondition> failCondition);

    void OnFail() override;
    void OnWin() override;
    /// The end of the board.
    void OnEnd();

private:
    Ref<ILevelCompleteCondition> _completeCondition;
    Ref<ILevelCompleteCondition> _failCondition;
};

}  // namespace sandlark::event_modes::stack_and_fight
