/*
 * Counts misses against the limit and reports the outcome through the win and fail conditions. The
 * end of the countdown is remembered even when the level has already failed, so that a later
 * revive can tell whether there is a run to go on with.
 */
#include "event_modes/ninja/LevelEnd.h"

#include "core/sound/ISoundMaster.h"
#include "engine/scene/SceneManager.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/ninja/Hearts.h"
#include "menu_rewards/tap_game/BombasticObject.h"
#include "menu_rewards/tap_game/BombasticRagdollsTimer.h"

namespace sandlark::event_modes::ninja {

using namespace menu_rewards;

LevelEnd::LevelEnd(Ref<ILevelCompleteCondition> win, Ref<ILevelCompleteCondition> fail, Ref<HeartsHandler> heart,
                   Ref<BombasticRagdollsTimer> timer)
    : _win(Require(win, "win")),
      _fail(Require(fail, "fail")),
      _heart(Require(heart, "heart")),
      _timer(Require(timer, "timer")) {}

void LevelEnd::OnFail() {
    if (_isEnded) return;
    ++_failCounter;
    _heart->OnFail();
    if (_soundMaster) _soundMaster->Play(core::SoundType::Hit);
    // The first two misses stop here; the third fails the level and pauses the timer.
    if (_failCounter < _maxFailCount) return;
    _fail->SetComplete();
    _timer->IsPaused = true;
}

void LevelEnd::OnWin() {
    _isEnded = true;
    // A run that ends with all hearts lost reports no win, but stays marked as ended for OnReward.
    if (_failCounter < _maxFailCount) _win->SetComplete();
}

void LevelEnd::OnReward() {
    // Parts still in play are marked before the count restarts, so that their fall does not cost
    // one of the restored hearts.
    ResetAllRagdollPartsOnScene();
    _heart->RecoverAll();
    _failCounter = 0;
    _timer->IsPaused = false;
    if (_isEnded) _win->SetComplete();
}

void LevelEnd::ResetAllRagdollPartsOnScene() {
    for (const Ref<BombasticRagdollPart>& part : SceneManager::Root().GetComponentsInChildren<BombasticRagdollPart>()) {
        if (part->Object().IsActive()) part->DontCount = true;
    }
}

}  // namespace sandlark::event_modes::ninja
