/*
 * Passes what happens on the board on to two conditions given from outside: a fail marks one,
 * while a win and the end of the board both mark the other.
 */
#include "event_modes/stack_and_fight/LevelEnd.h"

#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::stack_and_fight {

LevelEnd::LevelEnd(Ref<ILevelCompleteCondition> completeCondition, Ref<ILevelCompleteCondition> failCondition)
    : _completeCondition(Require(completeCondition, "completeCondition")),
      _failCondition(Require(failCondition, "failCondition")) {}

void LevelEnd::OnFail() {
    _failCondition->SetComplete();
}

void LevelEnd::OnWin() {
    _completeCondition->SetComplete();
}

void LevelEnd::OnEnd() {
    _completeCondition->SetComplete();
}

}  // namespace sandlark::event_modes::stack_and_fight
