/*
 * Wires the buttons of the run's screen to scene loading, ads and the continue. Construct
 * subscribes one handler to each button, and both exits share a handler, as do both restarts.
 * Restart and exit save, then load a scene, while continue first asks for a rewarded ad and
 * touches the run only when the reward is granted. _rewardStarted guards that request across
 * clicks, and Dispose takes the handlers off again.
 */
#include "arcade_modes/flappy/FlappyMenuButtons.h"

#include "arcade_modes/flappy/FlappyPointHandler.h"
#include "arcade_modes/flappy/FlappyResurrection.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::arcade_modes::flappy {

using core::ExtentionsCanvases;

// Running tweens are completed first, so that a second click during the 0.3 seconds does not punch
// from a half-shrunk scale. The negative factor makes it a shrink: a button at scale 1 dips
// towards 0.9 and comes back.
void FlappyButtonsAnimator::OnClicked(Ref<SceneObject> target) {
    Tweens::CompleteAll();
    Tweens::PunchScale(target, {-PunchSclaeFactor, -PunchSclaeFactor}, Duration);
}

void FlappyMenuButtons::Describe(Fields& fields) {
    FIELDS(_restartGameOver, _exitGameOver, _continueGameOver, _restart, _exit, _continueGameOverLocked, _loadingWindow,
           _gameOverWindow, _downBarButtons);
}

void FlappyMenuButtons::Construct(Ref<FlappyPointHandler> pointHandler, Ref<FlappyResurrection> flappyResurrection,
                                  Ref<core::SceneLoader> sceneLoader, Ref<FlappyButtonsAnimator> buttonsAnimator,
                                  Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler,
                                  Ref<core::ISaveLoadService> saveLoadService) {
    _miniGameAdsHandler = Require(miniGameAdsHandler, "miniGameAdsHandler");
    _flappyResurrection = Require(flappyResurrection, "flappyResurrection");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _pointHandler = pointHandler;
    _sceneLoader = sceneLoader;
    _animator = buttonsAnimator;
    for (const Ref<Button>& exit : {_exit, _exitGameOver}) exit->Clicked.Add(this, &FlappyMenuButtons::OnExitClicked);
    for (const Ref<Button>& restart : {_restart, _restartGameOver}) {
        restart->Clicked.Add(this, &FlappyMenuButtons::OnRestartClicked);
    }
    _continueGameOver->Clicked.Add(this, &FlappyMenuButtons::OnContinueClicked);
    ExtentionsCanvases::DisableGroupImmieditely(_loadingWindow);
    // Requested as soon as the screen is built, before any button is pressed.
    _miniGameAdsHandler->ShowInterstial();
}

// Handlers are removed by owner, so one call per button is enough. Unset buttons are passed over.
void FlappyMenuButtons::Dispose() {
    for (const Ref<Button>& button : {_exit, _exitGameOver, _restart, _restartGameOver, _continueGameOver}) {
        if (button) button->Clicked.Remove(this);
    }
}

void FlappyMenuButtons::OnContinueClicked() {
    // A second click while a request is pending does nothing. The flag is cleared only by the
    // second callback, which lets the player ask again; after a granted reward it stays set, and
    // that limits the continue to one.
    if (_rewardStarted) return;
    _rewardStarted = true;
    _animator->OnClicked(&_continueGameOver->Object());
    _miniGameAdsHandler->ShowRewarded([this] { OnContinueRewarded(); }, [this] { _rewardStarted = false; });
}

// The score and the bar come back and the game-over window goes before the ragdoll is revived,
// since Resurrect ends by opening the tap hint over the play field.
void FlappyMenuButtons::OnContinueRewarded() {
    _pointHandler->OnContinue();
    ExtentionsCanvases::EnableGroup(_downBarButtons);
    ExtentionsCanvases::DisableGroup(_gameOverWindow);
    _flappyResurrection->Resurrect();
    _continueGameOverLocked->Object().SetActive(true);
    _continueGameOver->SetEnabled(false);
    // The lock takes its place: its caption would show through the cover.
    _continueGameOver->Object().SetActive(false);
    core::AnalyticEvents::OnRewardTaked(NameOf(core::GameMode::FlappyRagdoll_mode), "ragdoll_resurrection");
}

void FlappyMenuButtons::OnRestartClicked() {
    _saveLoadService->Save();
    // The loading window is opened by the loader through this callback, so it shows when the
    // loader calls it and not directly on the click.
    _sceneLoader->Load(core::Scenes::FlappyRagdoll, [this] { ShowLoadingWindow(); });
    for (const Ref<Button>& button : {_restart, _restartGameOver}) _animator->OnClicked(&button->Object());
}

void FlappyMenuButtons::OnExitClicked() {
    _saveLoadService->Save();
    _sceneLoader->Load(core::Scenes::MainMenu, [this] { ShowLoadingWindow(); });
    for (const Ref<Button>& button : {_exit, _exitGameOver}) _animator->OnClicked(&button->Object());
}

void FlappyMenuButtons::ShowLoadingWindow() {
    ExtentionsCanvases::DisableGroup(_gameOverWindow);
    ExtentionsCanvases::EnableGroup(_loadingWindow);
}

}  // namespace sandlark::arcade_modes::flappy
