/*
 * Swaps the play HUD for the won or failed panel when a level ends. Showing a panel hides the HUD
 * groups at once and opens the panel from a coroutine after its own delay. A revive from the
 * failed panel closes it and brings back the groups that were hidden.
 */
#include "event_modes/level_flow/LevelCompleteScreen.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "event_modes/level_flow/EventButtonsHandler.h"

namespace sandlark::event_modes {

using namespace core;

void LevelCompleteScreen::Describe(Fields& fields) {
    FIELDS(_uiWinShowDelay, _uiLooseShowDelay, _gameOverGroup, _groupToDisableList, _winText, _loseText);
}

void LevelCompleteScreen::Construct(Ref<EventButtonsHandler> angryButtonsHandler, Action onOpenCallback,
                                    Action onCloseCallback, Ref<ICoroutine> coroutine) {
    _eventsButtonsHandler = Require(angryButtonsHandler, "angryButtonsHandler");
    _onOpenCallback = Require(std::move(onOpenCallback), "onOpenCallback");
    _onCloseCallback = Require(std::move(onCloseCallback), "onCloseCallback");
    _coroutine = Require(coroutine, "coroutine");
    _winText->SetActive(false);
    _loseText->SetActive(false);
}

void LevelCompleteScreen::ShowLevelWonPanel() {
    // Cleared before the coroutine starts, so it already holds during the delay.
    _canStopTime = false;
    HidePlayHud();
    _coroutine->StartCoroutine(OpenWon());
}

void LevelCompleteScreen::ShowLevelFailedPanel() {
    _canStopTime = false;
    HidePlayHud();
    _coroutine->StartCoroutine(OpenFailed());
}

// Remembers which groups were showing, so that a revive does not open ones that were hidden
// before. With alphas 1, 0 and 0.4, the first and third are recorded and disabled. The list is
// rebuilt on each call.
void LevelCompleteScreen::HidePlayHud() {
    _groupsToEnable.clear();
    for (const Ref<CanvasGroup>& group : _groupToDisableList) {
        if (group->Alpha() > 0) _groupsToEnable.push_back(group);
    }
    for (const Ref<CanvasGroup>& group : _groupsToEnable) ExtentionsCanvases::DisableGroup(group);
}

Routine LevelCompleteScreen::OpenWon() {
    co_await Seconds(_uiWinShowDelay);
    _onOpenCallback();
    // Ends slow motion or a pause but leaves a faster scale alone: 0.3 becomes 1, 1.5 stays.
    if (Time::Scale() < 1) Time::SetScale(1);
    _winText->SetActive(true);
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
    _eventsButtonsHandler->ShowContinue();
}

Routine LevelCompleteScreen::OpenFailed() {
    co_await Seconds(_uiLooseShowDelay);
    _onOpenCallback();
    // The handler gets the revive step as a callback, so this screen must still exist when it
    // runs.
    _eventsButtonsHandler->ShowRewarded([this] { OnRestartRewarded(); });
    _loseText->SetActive(true);
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
}

void LevelCompleteScreen::OnRestartRewarded() {
    _loseText->SetActive(false);
    // Pairs with the open callback that OpenFailed ran.
    _onCloseCallback();
    ExtentionsCanvases::DisableGroupInteractPast(_gameOverGroup, DisableViewTime);
    for (const Ref<CanvasGroup>& group : _groupsToEnable) ExtentionsCanvases::EnableGroup(group);
}

}  // namespace sandlark::event_modes
