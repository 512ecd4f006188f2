#include "event_modes/level_flow/EventButtonsHandler.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "event_modes/level_flow/LevelCompleteActions.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::event_modes {

using namespace core;

void EventButtonsHandler::Describe(Fields& fields) {
    FIELDS(_loadingWindow, _home, _restart, _continue, _restartRewarded, _continueRewarded, _homeDownBar,
           _restartDownBar);
}

template <class Visit>
void EventButtonsHandler::ForEachButton(Visit visit) {
    for (const Ref<Button>& button :
         {_home, _restart, _continue, _restartRewarded, _continueRewarded, _homeDownBar, _restartDownBar}) {
        if (button) visit(*button);
    }
}

void EventButtonsHandler::Construct(GameMode gameMode, Ref<sandbox_screen::IAdsHandler> adsHandler,
                                    Ref<ILevelCompleteActions> levelCompleteActions) {
    _gameMode = gameMode;
    _adsHandler = Require(adsHandler, "adsHandler");
    _levelCompleteActions = Require(levelCompleteActions, "levelCompleteActions");
    for (const Ref<Button>& home : {_home, _homeDownBar}) {
        home->Clicked.Add(this, [this] { Leave(_levelCompleteActions->HomeClickCallback()); });
    }
    for (const Ref<Button>& restart : {_restart, _restartDownBar}) {
        restart->Clicked.Add(this, [this] { Leave(_levelCompleteActions->RestartCallback()); });
    }
    _continue->Clicked.Add(this, [this] { Leave(_levelCompleteActions->ContinueCallback()); });
    _restartRewarded->Clicked.Add(this, &EventButtonsHandler::OnRestartRewarded);
    _continueRewarded->Clicked.Add(this, &EventButtonsHandler::OnContinueRewarded);
    ExtentionsCanvases::DisableGroup(_loadingWindow);
}

void EventButtonsHandler::Dispose() {
    ForEachButton([this](Button& button) { button.Clicked.Remove(this); });
}

void OfferContinue(Button& next, Button& restartRewarded, Button& continueRewarded) {
    next.Object().SetActive(true);
    restartRewarded.Object().SetActive(false);
    continueRewarded.Object().SetActive(false);
}

void OfferRewarded(Button& next, Button& restartRewarded, Button& continueRewarded) {
    next.Object().SetActive(false);
    if (restartRewarded.Object().IsActiveSelf()) {
        restartRewarded.Object().SetActive(false);
        continueRewarded.Object().SetActive(true);
    } else {
        restartRewarded.Object().SetActive(true);
    }
}

void EventButtonsHandler::ShowContinue() {
    OfferContinue(*_continue, *_restartRewarded, *_continueRewarded);
}

void EventButtonsHandler::ShowRewarded(Action onRewardShow) {
    _rewardShown = std::move(onRewardShow);
    _rewardStarted = false;
    OfferRewarded(*_continue, *_restartRewarded, *_continueRewarded);
}

void EventButtonsHandler::Leave(const std::function<void(Action)>& action) {
    ForEachButton([](Button& button) { button.SetInteractable(false); });
    _levelCompleteActions->Save()();
    action([this] { FadeLoadingIn(); });
}

void EventButtonsHandler::OnRestartRewarded() {
    if (_rewardStarted) return;
    _rewardStarted = true;
    _adsHandler->ShowRewarded(
        [this] {
            if (_rewardShown) _rewardShown();
            _levelCompleteActions->RestartRewardedCallback()();
        },
        [this] { _rewardStarted = false; });
}

void EventButtonsHandler::OnContinueRewarded() {
    if (_rewardStarted) return;
    _rewardStarted = true;
    _adsHandler->ShowRewarded(
        [this] {
            ForEachButton([](Button& button) { button.SetInteractable(false); });
            _levelCompleteActions->ContinueRewardedCallback()([this] { FadeLoadingIn(); });
        },
        [this] { _rewardStarted = false; });
}

void EventButtonsHandler::FadeLoadingIn() {
    ExtentionsCanvases::EnableGroup(_loadingWindow);
}

}  // namespace sandlark::event_modes
