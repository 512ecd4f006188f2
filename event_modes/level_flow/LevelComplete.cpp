/*
 * Lets the first of a level's two endings decide. A completed condition runs its callback, which
 * leads to the system's win or fail step; that step reports nothing if the other condition is
 * already reached.
 */
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes {

void LevelCompleteCondition::SetComplete() {
    // Set before the callback, so a reset made inside the callback holds.
    _isReached = true;
    if (_onCompleteCallback) _onCompleteCallback();
}

void LevelCompleteCondition::SetCompleteCallback(Action onCompleteCallback) {
    _onCompleteCallback = Require(std::move(onCompleteCallback), "onCompleteCallback");
}

LevelCompleteSystem::LevelCompleteSystem(Ref<ILevelCompleteCondition> winCondition,
                                         Ref<ILevelCompleteCondition> failCondition, Action levelWonCallback,
                                         Action leveFailCallback)
    : _winCondition(Require(winCondition, "winCondition")),
      _failCondition(Require(failCondition, "failCondition")),
      _levelWonCallback(Require(std::move(levelWonCallback), "levelWonCallback")),
      _leveFailCallback(Require(std::move(leveFailCallback), "leveFailCallback")) {
    // The callbacks capture this, so neither condition may complete after the system is gone.
    _winCondition->SetCompleteCallback([this] { SetLevelWin(); });
    _failCondition->SetCompleteCallback([this] { SetLevelFail(); });
}

void LevelCompleteSystem::ResetComplete() {
    _isWon = false;
    _isFailed = false;
    _winCondition->ResetComplete();
    _failCondition->ResetComplete();
}

// Reads the win before the reset clears it. If the fail came first and the win second, the win was
// marked but not reported; completing it again now finds no fail and reports it.
void LevelCompleteSystem::ResetKeepingWin() {
    const bool won = _winCondition->IsReached();
    ResetComplete();
    if (won) _winCondition->SetComplete();
}

void LevelCompleteSystem::SetLevelWin() {
    if (_isWon || _failCondition->IsReached()) return;
    _isWon = true;
    _levelWonCallback();
}

void LevelCompleteSystem::SetLevelFail() {
    if (_isFailed || _winCondition->IsReached()) return;
    _isFailed = true;
    _leveFailCallback();
}

}  // namespace sandlark::event_modes
