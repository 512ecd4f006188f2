/*
 * Joins the countdown, the score and the main view. Construct passes on the coroutine runner and
 * the record, and must come before StartMiniGame, which needs both.
 */
#include "menu_rewards/tap_game/HUDBombasticRagdollsPresenter.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::menu_rewards {

using namespace core;

void HUDBombasticRagdollsPresenter::Describe(Fields& fields) {
    FIELDS(_mainView, _bombasticRagdollsTimer, _bombasticRagdollsScore, _fideViewTime);
}

void HUDBombasticRagdollsPresenter::Construct(Ref<ICoroutine> coroutine, GameData* gameData) {
    _bombasticRagdollsTimer.Construct(coroutine);
    _bombasticRagdollsScore.Construct(gameData);
}

void HUDBombasticRagdollsPresenter::StartMiniGame(float miniGameTime) {
    // Also redraws the balance, so the view appears with the current number.
    _bombasticRagdollsScore.ResetEarnedPoints();
    ExtentionsCanvases::EnableGroup(_mainView);
    _bombasticRagdollsTimer.StartTimer(miniGameTime);
}

void HUDBombasticRagdollsPresenter::HideView() {
    // Leaves the timer and the score as they are, so the run's points can still be taken back
    // afterwards.
    ExtentionsCanvases::DisableGroup(_mainView, _fideViewTime);
}

}  // namespace sandlark::menu_rewards
