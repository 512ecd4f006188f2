/*
 * Grants the sandbox's rewards on request and sets up the loop timer and the adapters.
 */
#include "menu_rewards/ads/AdsPresenter.h"

namespace sandlark::menu_rewards {

namespace {

Routine WaitOneLoop() {
    co_await Seconds(0.1f);
}

}  // namespace

void AdsLoopTimer::StartLoop(Action /*onTimerEnd*/) {
    _current = _coroutine.StartCoroutine(WaitOneLoop());
}

void AdsPresenter::Construct(sandbox_screen::AdsSettings settings) {
    // The adapters copy the settings when they are built, so the timer and the coroutine host must
    // be filled in first.
    settings.AdsLoopTimer = _adsLoopTimer.emplace(*this);
    settings.Coroutine = this;
    _interstial.emplace(settings);
    _reward.emplace(settings);
}

void AdsPresenter::ShowRewarded(Action rewardDone, Action /*rewardClosed*/) {
    if (rewardDone) rewardDone();
}

}  // namespace sandlark::menu_rewards
