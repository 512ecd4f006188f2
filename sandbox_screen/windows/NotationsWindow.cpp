/*
 * Shows short notices in two ways. `NotationsWindow` picks a reaction by kind, and its countdown
 * to an ad ends by closing either the balloons or the roulette's mini-game, in turn.
 * `MiniGameNotationsWindow` shows one panel for every kind and keeps it up while notices go on
 * arriving. Both hold their running routine in `_current`, which stops a second one from starting
 * beside it and lets `Dispose` end it.
 */
#include "sandbox_screen/windows/NotationsWindow.h"

#include <fmt/core.h>

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/ads/RouletteHooks.h"
#include "sandbox_screen/windows/ITimeMenu.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/SettingWindow.h"

namespace sandlark::sandbox_screen {

using namespace core;

void NotationsWindow::Describe(Fields& fields) {
    FIELDS(_window, _textLimit, _textAdTimer, _textAdFailure, _balloonMiniGame, _adsWindow, _adsText);
}

void NotationsWindow::Construct(Ref<ITimeMenu> timeMenu, Ref<ISettingWindow> settingWindow, Ref<ICoroutine> coroutine,
                                Ref<ILeaderboardHandler> leaderboardHandler, SandboxData* sandboxData,
                                Ref<ISandboxRewardRoulette> sandboxRewardRoulette) {
    // The time menu, the settings window and the sandbox data are only checked; the rest is kept
    // for the countdown.
    Require(timeMenu, "timeMenu");
    _coroutine = Require(coroutine, "coroutine");
    Require(settingWindow, "settingWindow");
    _leaderboardHandler = Require(leaderboardHandler, "leaderboardHandler");
    Require(sandboxData, "sandboxData");
    _sandboxRewardRoulette = Require(sandboxRewardRoulette, "sandboxRewardRoulette");
    // The first countdown closes the balloons, the second the roulette's mini-game, and so on.
    _isBalloonCurrent = true;
}

void NotationsWindow::ShowNotation(NotationType notationType, int time) {
    switch (notationType) {
        case NotationType::Limit:
            return Log::Info("Limit");
        case NotationType::Ads:
            return StartCountdown(time);
        case NotationType::AdsFailure:
            return ShowFailure();
        case NotationType::Default:
            return;
    }
}

void NotationsWindow::ActivateOnly(Ref<Text> text) {
    for (const Ref<Text>& each : {_textLimit, _textAdTimer, _textAdFailure}) each->Object().SetActive(each == text);
}

void NotationsWindow::ShowFailure() {
    ActivateOnly(_textAdFailure);
    ExtentionsCanvases::EnableGroup(_window);
    ExtentionsCanvases::DelayedDisableGroup(_window, 0, Delay);
}

void NotationsWindow::StartCountdown(int time) {
    // A request during a countdown is dropped along with its `time`, so the one under way keeps
    // its length.
    if (_current.IsRunning()) return;
    ActivateOnly(_textAdTimer);
    if (_isBalloonCurrent) ExtentionsCanvases::EnableGroup(_adsWindow);
    _current = _coroutine->StartCoroutine(CountDown(time));
}

Routine NotationsWindow::CountDown(int time) {
    // The prefix is read once from the timer text, and the result goes to `_adsText`, so numbers
    // do not pile up. With `time` 3 it shows the prefix with 3, 2 and 1, a second each, then
    // closes the mini-game. With 0 or less it closes it straight away.
    const std::string prefix = _textAdTimer->Content();
    for (; time > 0; --time) {
        _adsText->SetText(fmt::format("{0} {1}...", prefix, time));
        // Real seconds, so the countdown goes on while game time is stopped.
        co_await RealSeconds(1);
    }
    CloseMiniGame();
}

void NotationsWindow::CloseMiniGame() {
    // `exchange` returns the old turn and flips it for the next countdown. Flipping only here
    // keeps the turn the same from `StartCountdown` to the end; a countdown stopped by `Dispose`
    // does not use up its turn.
    if (std::exchange(_isBalloonCurrent, !_isBalloonCurrent)) {
        ExtentionsCanvases::DisableGroup(_adsWindow);
        _balloonMiniGame->StopMiniGame();
    } else {
        _sandboxRewardRoulette->HideMiniGame();
    }
    _leaderboardHandler->OnAdActive(false);
}

void MiniGameNotationsWindow::Describe(Fields& fields) {
    FIELDS(_window);
}

void MiniGameNotationsWindow::Construct(Ref<ICoroutine> coroutine) {
    _coroutine = Require(coroutine, "coroutine");
    _lastAttentionShowTime = 0;
    ExtentionsCanvases::DisableGroup(_window, 0);
}

void MiniGameNotationsWindow::ShowNotation(NotationType /*notationType*/) {
    // Resets the time left instead of adding to it: a second notice after 1.5 seconds keeps the
    // panel for 3.5 in all. It is set before the routine starts, for the loop there ends at once
    // when nothing is left.
    _lastAttentionShowTime = AttentionShowTime;
    if (!_current.IsRunning()) _current = _coroutine->StartCoroutine(ShowAttention());
}

Routine MiniGameNotationsWindow::ShowAttention() {
    ExtentionsCanvases::EnableFade(_window, 0);
    while (_lastAttentionShowTime > 0) {
        _lastAttentionShowTime -= Time::Delta();
        co_await NextFrame();
    }
    ExtentionsCanvases::DisableFade(_window, 0);
}

}  // namespace sandlark::sandbox_screen
