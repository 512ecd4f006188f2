/*
 * Connects the end-panel buttons to the level-complete actions of an event mode. Home, restart and
 * continue go through Leave, which locks the buttons and saves first. The two rewarded buttons act
 * only once the ad handler grants the reward.
 */
#include "event_modes/level_flow/EventButtonsHandler.h"

#include "engine/ui/Button.h"
#include "event_modes/level_flow/LevelCompleteActions.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::event_modes {

void EventButtonsHandler::Construct(core::GameMode gameMode, Ref<sandbox_screen::IAdsHandler> adsHandler,
                                    Ref<ILevelCompleteActions> levelCompleteActions) {
    _gameMode = gameMode;
    _adsHandler = Require(adsHandler, "adsHandler");
    _levelCompleteActions = Require(levelCompleteActions, "levelCompleteActions");
    // Each callback is fetched from `_levelCompleteActions` at the click, not here.
    Bind([this] { Leave(_levelCompleteActions->HomeClickCallback()); },
         [this] { Leave(_levelCompleteActions->RestartCallback()); }, [this] { OnRestartRewarded(); },
         [this] { OnContinueRewarded(); }, [this] { Leave(_levelCompleteActions->ContinueCallback()); });
}

void EventButtonsHandler::ShowRewarded(Action onRewardShow) {
    _rewardShown = std::move(onRewardShow);
    // A granted revive leaves the flag set; without this reset the skip could not be requested
    // after the next failure.
    _rewardStarted = false;
    OfferRewarded(*_continue, *_restartRewarded, *_continueRewarded);
}

void EventButtonsHandler::Leave(const std::function<void(Action)>& action) {
    // Locked before saving, so a second click cannot start another way out.
    DisableAll();
    _levelCompleteActions->Save()();
    action([this] { FadeLoadingIn(); });
}

void EventButtonsHandler::OnRestartRewarded() {
    // The buttons stay interactable, since the same scene plays on after a revive and needs them
    // again.
    RequestReward(*_adsHandler, [this] {
        if (_rewardShown) _rewardShown();
        _levelCompleteActions->RestartRewardedCallback()();
    });
}

void EventButtonsHandler::OnContinueRewarded() {
    RequestReward(*_adsHandler, [this] {
        DisableAll();
        _levelCompleteActions->ContinueRewardedCallback()([this] { FadeLoadingIn(); });
    });
}

}  // namespace sandlark::event_modes
