/*
 * Wires the buttons of a mode's end panel and bottom bar to the actions a subclass supplies. Bind
 * comes first; after the level ends, one of the offers decides which of next, revive and skip is
 * visible. A rewarded click passes through RequestReward, which holds `_rewardStarted` so that one
 * request is out at a time. Handlers are registered under `this`, and Dispose removes them by the
 * same key.
 */
#include "event_modes/level_flow/EndPanelButtons.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ModeData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::event_modes {

void EndPanelButtons::Describe(Fields& fields) {
    FIELDS(_loadingWindow, _home, _restart, _continue, _restartRewarded, _continueRewarded, _homeDownBar,
           _restartDownBar);
}

void OfferContinue(Button& next, Button& restartRewarded, Button& continueRewarded) {
    next.Object().SetActive(true);
    restartRewarded.Object().SetActive(false);
    continueRewarded.Object().SetActive(false);
}

void OfferRewarded(Button& next, Button& restartRewarded, Button& continueRewarded) {
    next.Object().SetActive(false);
    // The revive button's own active state is the memory of an earlier failure: inactive means
    // first failure, so revive is shown; still active means it was already offered, so skip
    // replaces it. The button therefore has to start inactive in the scene.
    if (restartRewarded.Object().IsActiveSelf()) {
        restartRewarded.Object().SetActive(false);
        continueRewarded.Object().SetActive(true);
    } else {
        restartRewarded.Object().SetActive(true);
    }
}

void EndPanelButtons::Bind(Action home, Action reload, Action revive, Action skip, Action next) {
    for (const Ref<Button>& button : {_home, _homeDownBar}) button->Clicked.Add(this, home);
    for (const Ref<Button>& button : {_restart, _restartDownBar}) button->Clicked.Add(this, reload);
    // `reload` is still usable here because the loop above only copied it.
    _continue->Clicked.Add(this, next ? std::move(next) : reload);
    _restartRewarded->Clicked.Add(this, std::move(revive));
    _continueRewarded->Clicked.Add(this, std::move(skip));
    core::ExtentionsCanvases::DisableGroup(_loadingWindow);
}

template <class Visit>
void EndPanelButtons::ForEachButton(Visit visit) {
    for (const Ref<Button>& button :
         {_home, _restart, _continue, _restartRewarded, _continueRewarded, _homeDownBar, _restartDownBar}) {
        // Unset buttons are skipped, so Dispose and DisableAll also work on a partly filled panel.
        if (button) visit(*button);
    }
}

void EndPanelButtons::Dispose() {
    ForEachButton([this](Button& button) { button.Clicked.Remove(this); });
}

void EndPanelButtons::DisableAll() {
    ForEachButton([](Button& button) { button.SetInteractable(false); });
}

void EndPanelButtons::OfferNext() {
    OfferContinue(*_continue, *_restartRewarded, *_continueRewarded);
}

void EndPanelButtons::RequestReward(sandbox_screen::IAdsHandler& adsHandler, Action granted) {
    if (_rewardStarted) return;
    // Set before the call, so that a request failing at once can still clear it. A granted reward
    // leaves it set.
    _rewardStarted = true;
    adsHandler.ShowRewarded(std::move(granted), [this] { _rewardStarted = false; });
}

void EndPanelButtons::RequestSkip(sandbox_screen::IAdsHandler& adsHandler, std::string_view modeName,
                                  core::LevelProgress& level, core::ISaveLoadService& saveLoadService, Action reload) {
    // The level, the save service and the text behind `modeName` are captured by reference or view
    // and must outlive the ad. Progress is counted before saving, and saved before the reload, or
    // the skip would be lost.
    RequestReward(adsHandler, [modeName, &level, &saveLoadService, reload = std::move(reload)] {
        core::AnalyticEvents::OnRewardTaked(modeName, "level_skipped");
        level.OnLevelDone();
        saveLoadService.Save();
        reload();
    });
}

void EndPanelButtons::FadeLoadingIn() {
    core::ExtentionsCanvases::EnableGroup(_loadingWindow);
}

}  // namespace sandlark::event_modes
