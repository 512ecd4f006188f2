/*
 * Grants rewards on request and passes the systems to be switched on to the interstitial adapter.
 * Construct must come first, since it supplies the window and builds the adapters.
 */
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::menu_rewards {

using namespace sandbox_screen;

void MiniGameAdsPresenter::Construct(Ref<IMiniGameNotationsWindow> miniGameNotationsWindow) {
    _miniGameNotationsWindow = Require(miniGameNotationsWindow, "miniGameNotationsWindow");
    _reward.emplace(miniGameNotationsWindow);
    _interstial.emplace(miniGameNotationsWindow);
}

void MiniGameAdsPresenter::ShowRewarded(Action rewardDone, Action /*rewardClosed*/) {
    // An empty action is accepted and skipped.
    if (rewardDone) rewardDone();
}

void MiniGameAdsPresenter::AddDisablingSystem(Ref<IDisablingSystem> disablingSystem) {
    // Before Construct there is no adapter, and value() throws.
    _interstial.value().AddDisablingSystem(disablingSystem);
}

bool MiniGameAdsPresenter::CheckADBlock() {
    _adBlock = !_adBlock;
    if (_adBlock) _miniGameNotationsWindow->ShowNotation(NotationType::AdsFailure);
    return _adBlock;
}

}  // namespace sandlark::menu_rewards
