/*
 * Opens and closes the leaderboard window's surroundings: the open button closes the other windows
 * and starts a routine that waits one frame and shows nothing. The close button fades the window's
 * group, while an ad that opens or a direct `Close` hides it at once. `Construct` must come first,
 * since it creates the leaderboard that `Display` reads and hooks up the buttons.
 */
#include "sandbox_screen/windows/LeaderboardHandler.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/windows/IClosedWindow.h"

namespace sandlark::sandbox_screen {

using namespace core;

void LeaderboardHandler::Describe(Fields& fields) {
    FIELDS(_group, _openButton, _closeButton, _playerViewRawFactory);
}

void LeaderboardHandler::Construct(Ref<ICoroutine> coroutine, const std::vector<Ref<IClosedWindow>>& closedWindows) {
    // `Display` calls `value()` on this, which throws while it is empty.
    _leaderboard.emplace();
    _coroutine = coroutine;
    _closedWindows.insert(_closedWindows.end(), closedWindows.begin(), closedWindows.end());
    _openButton->Clicked.Add(this, &LeaderboardHandler::OnOpenClicked);
    _closeButton->Clicked.Add(this, &LeaderboardHandler::OnCloseClicked);
    _leaderboardTimeTrackerScore.emplace(coroutine);
}

void LeaderboardHandler::Dispose() {
    _openButton->Clicked.Remove(this);
    _closeButton->Clicked.Remove(this);
}

void LeaderboardHandler::OnAdActive(bool active) {
    // The end of an ad changes nothing; the window does not reopen.
    if (active) Close();
}

void LeaderboardHandler::Close() {
    ExtentionsCanvases::DisableGroupImmieditely(_group);
}

void LeaderboardHandler::OnOpenClicked() {
    for (const Ref<IClosedWindow>& window : _closedWindows) window->Close();
    _coroutine->StartCoroutine(WaitForPlatform());
}

void LeaderboardHandler::OnCloseClicked() {
    ExtentionsCanvases::DisableGroupInteractPast(_group);
}

Routine LeaderboardHandler::WaitForPlatform() {
    co_await NextFrame();
}

}  // namespace sandlark::sandbox_screen
