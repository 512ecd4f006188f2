/*
 * Keeps one pending callback between `Open` and the player's answer: watching runs it, closing
 * drops it. `Construct` must come before `Open`, which uses the hint window, and `Dispose` takes
 * back the button subscriptions.
 */
#include "sandbox_screen/buttons/RewardAdWindow.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"

namespace sandlark::sandbox_screen {

using namespace core;

void RewardAdWindow::Describe(Fields& fields) {
    FIELDS(_window, _watchButton, _closeButton);
}

void RewardAdWindow::Construct(Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow) {
    _hintUnlockNotationsWindow = Require(hintUnlockNotationsWindow, "hintUnlockNotationsWindow");
    _watchButton->Clicked.Add(this, &RewardAdWindow::OnWatchClicked);
    _closeButton->Clicked.Add(this, &RewardAdWindow::OnCloseClicked);
}

void RewardAdWindow::Dispose() {
    if (_watchButton) _watchButton->Clicked.Remove(this);
    if (_closeButton) _closeButton->Clicked.Remove(this);
}

void RewardAdWindow::Open(Action onClicked) {
    _hintUnlockNotationsWindow->TryHide();
    ExtentionsCanvases::EnableGroup(_window);
    _onClicked = std::move(onClicked);
}

void RewardAdWindow::OnWatchClicked() {
    ExtentionsCanvases::DisableGroupImmieditely(_window);
    // Taken out before it runs, so a second click finds nothing to run, and a callback that opens
    // the window again keeps its new action.
    if (const Action onClicked = std::exchange(_onClicked, {})) onClicked();
}

void RewardAdWindow::OnCloseClicked() {
    ExtentionsCanvases::DisableGroup(_window);
    _onClicked = {};
}

}  // namespace sandlark::sandbox_screen
