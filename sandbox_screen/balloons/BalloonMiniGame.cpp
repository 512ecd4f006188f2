/*
 * Runs the balloon round within the sandbox. Construct must come first, as it hides the view and
 * makes the factory; starting then hides the HUD, holds the map scroller and spawns balloons from
 * a coroutine, and stopping undoes this. Taps travel from balloon to factory to the view's
 * counter.
 */
#include "sandbox_screen/balloons/BalloonMiniGame.h"

#include "core/camera/MapScroller.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/SandboxData.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Date.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"

namespace sandlark::sandbox_screen {

using namespace core;

void BalloonView::Describe(Fields& fields) {
    FIELDS(_viewPanel, _counterText, _suffix, _tutorialContainer);
}

void BalloonView::ShowView(bool isTutorialShown) {
    SetCount(0);
    ExtentionsCanvases::EnableGroup(_viewPanel);
    _tutorialContainer->SetActive(!isTutorialShown);
}

void BalloonView::HideView() {
    ExtentionsCanvases::DisableGroup(_viewPanel);
    _tutorialContainer->SetActive(false);
}

void BalloonView::SetCount(int count) {
    _currentBalloonsDestroyedAmount = count;
    _counterText->SetText(std::to_string(count) + _suffix);
}

void BalloonMiniGame::Describe(Fields& fields) {
    FIELDS(_balloonMiniGameConfig, _balloonView, _spawnPositionData, _balloonContainer, _hudList);
    COMMAND(StartMiniGame);
    COMMAND(StopMiniGame);
}

void BalloonMiniGame::Construct(Ref<ISaveLoadService> saveLoadService, SandboxData* sandboxData,
                                Ref<IScrollerActive> mapScroller,
                                Ref<HintUnlockNotationsWindow> hintUnlockNotationsWindow) {
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _sandboxData = &Require(sandboxData, "sandboxData");
    _mapScroller = Require(mapScroller, "mapScroller");
    _hintUnlockNotationsWindow = Require(hintUnlockNotationsWindow, "hintUnlockNotationsWindow");
    _balloonView->HideView();
    _balloonFactory.emplace(_balloonMiniGameConfig.get(), &_spawnPositionData, _balloonContainer,
                            [this] { _balloonView->UpdateCounter(); });
}

void BalloonMiniGame::StartMiniGame() {
    // A second start during a round is ignored. So is one before the open date: if that is
    // tomorrow, today's midnight is still earlier, but on the day itself the two are equal and the
    // round starts.
    if (_isRunning || Date::Now().Midnight() < Date::Parse(_sandboxData->BalloonOpenDate)) return;
    _isRunning = true;
    _hintUnlockNotationsWindow->TryHide();
    _mapScroller->OnAdActive(true);
    _activeHudList.Hide(_hudList, 0);
    _balloonFactory->PrepareForCreate();
    _balloonView->ShowView(_sandboxData->IsBalloonTutorialShown);
    _spawning = StartCoroutine(SpawnBalloons());
    // The exchange returns the old flag while setting it, so a save happens on the first showing
    // and not on later ones. ShowView has to read the flag before this.
    if (!std::exchange(_sandboxData->IsBalloonTutorialShown, true)) _saveLoadService->Save();
}

void BalloonMiniGame::StopMiniGame() {
    _isRunning = false;
    // Spawning ends before the remaining balloons are destroyed, so none can appear after the
    // clearing.
    _spawning.Stop();
    _balloonView->HideView();
    _balloonFactory->DestroyRemainBalloons();
    _activeHudList.Restore();
    _mapScroller->OnAdActive(false);
}

Routine BalloonMiniGame::SpawnBalloons() {
    while (Enabled()) {
        _balloonFactory->CreateNewBalloon();
        // The first balloon comes at once and the wait follows it. Real seconds keep the pace the
        // same when game time is slowed or stopped.
        co_await RealSeconds(_balloonMiniGameConfig->SpawnTime());
    }
}

}  // namespace sandlark::sandbox_screen
