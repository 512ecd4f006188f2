/*
 * Builds the screen of the run and joins its parts to each other and to the services. Construct
 * creates the shared helpers, then the common windows, then the parts that need them, so its order
 * follows these dependencies. During play the parts call each other directly, and control returns
 * here when the ragdoll dies. OnPlayerDie then stops the obstacles and starts the delayed
 * game-over window.
 */
#include "arcade_modes/flappy/HUDFlappyPresenter.h"

#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/windows/Achievement.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::arcade_modes::flappy {

using core::ExtentionsCanvases;

void HUDFlappyPresenter::Describe(Fields& fields) {
    FIELDS(_buttonsDownBar, _gameOverWindow, _webActivityButtons, _bannerButtons, _flappyMenuButtons,
           _flappyChooseRagdollButtons, _flappyPointHandler, _flappyTutorial, _miniGameNotationsWindow,
           _hintUnlockNotationsWindow, _flappyRagdollTypeButtons, _localization);
    _windows.Describe(fields);
}

void HUDFlappyPresenter::Construct(Ref<core::IProgressService> progressService, Ref<IFlappyFactory> flappyFactory,
                                   Ref<core::SceneLoader> sceneLoader, Ref<core::IFlappyInput> input,
                                   Ref<ObstacleGenerator> obstacleGenerator, Ref<core::ISoundMaster> soundMaster,
                                   Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler,
                                   Ref<core::ISaveLoadService> saveLoadService,
                                   const core::ScriptableUnlockConditions* scriptableUnlockConditions) {
    _obstacleGenerator = Require(obstacleGenerator, "obstacleGenerator");
    _soundMaster = Require(soundMaster, "soundMaster");
    core::GameData& gameData = Require(progressService, "progressService")->GameData();

    // These optionals are filled first, since their addresses are handed out below and an empty
    // optional has no object to point to.
    _buttonsAnimator.emplace();
    _flappyResurrection.emplace();
    _flappyTutorial.Construct(input);
    _windows.Construct(this, sceneLoader, _soundMaster, gameData, scriptableUnlockConditions, saveLoadService);
    // Has to follow the construction of _windows, whose unlock conditions serve as the ragdoll
    // unlocker for the score.
    _flappyPointHandler.Construct(progressService, saveLoadService, &_windows.UnlockConditions());
    _miniGameNotationsWindow->Construct(this);
    // Hands over the three elements that implement the tutorial interface: the ragdoll choice, the
    // tap hint and the score.
    _windows.InterfaceWindowSwitcher().SetTutorial(
        {&_flappyChooseRagdollButtons, &_flappyTutorial, &_flappyPointHandler});

    // The lambda carries the death back to this presenter, so it must not be called after the
    // presenter is gone.
    _flappyChooseRagdollButtons.Construct(
        progressService, &*_buttonsAnimator, _obstacleGenerator, &_flappyPointHandler, &_flappyTutorial, input,
        flappyFactory, this, [this] { OnPlayerDie(); }, _soundMaster, &*_flappyResurrection, _webActivityButtons,
        &_hintUnlockNotationsWindow, _bannerButtons);
    _flappyMenuButtons.Construct(&_flappyPointHandler, &*_flappyResurrection, sceneLoader, &*_buttonsAnimator,
                                 miniGameAdsHandler, saveLoadService);
    _hintUnlockNotationsWindow.Construct(this, sceneLoader);
    // Built after the hint window that it points to and before the type buttons, which take its
    // address.
    _unlockHints.emplace(scriptableUnlockConditions, &_hintUnlockNotationsWindow, _localization);
    _flappyRagdollTypeButtons.Construct(&gameData.SandboxData.value(), &*_unlockHints);

    for (const Ref<CanvasGroup>& group : {_buttonsDownBar, _webActivityButtons, _bannerButtons}) {
        ExtentionsCanvases::EnableGroup(group);
    }
}

// The resurrection is empty until Construct has run and the notations window may be unset, so both
// are checked. The resurrection may still be waiting for a tap, and its Dispose drops that
// handler.
void HUDFlappyPresenter::Dispose() {
    _flappyMenuButtons.Dispose();
    _flappyChooseRagdollButtons.Dispose();
    _windows.Dispose();
    if (_miniGameNotationsWindow) _miniGameNotationsWindow->Dispose();
    _hintUnlockNotationsWindow.Dispose();
    if (_flappyResurrection) _flappyResurrection->Dispose();
}

void HUDFlappyPresenter::OnPlayerDie() {
    // Stops the pipes and the background at once, while the window comes later. It also matters
    // for a continue: the pipes are re-armed only after the generator is enabled again.
    _obstacleGenerator->SetEnable(false);
    core::AnalyticEvents::OnFail(NameOf(core::GameMode::FlappyRagdoll_mode), core::AnalyticEvents::InfiniteLevel,
                                 "player_dead");
    ExtentionsCanvases::DisableGroup(_buttonsDownBar);
    StartCoroutine(ShowGameOver());
}

Ref<sandbox_screen::IMiniGameNotationsWindow> HUDFlappyPresenter::MiniGameNotationsWindow() const {
    return _miniGameNotationsWindow;
}

// Waits 1.5 seconds, then for as long as an achievement is on show, so the two windows do not
// overlap. An achievement that is up for 4 seconds after the death therefore delays the window to
// about 4 seconds.
Routine HUDFlappyPresenter::ShowGameOver() {
    co_await Seconds(DelayAfterDeath);
    while (_windows.Achievement().IsShowed()) co_await NextFrame();
    ExtentionsCanvases::EnableGroup(_gameOverWindow);
    // Called only now, so the running score stays visible through the wait, and the save for a
    // best score happens here too.
    _flappyPointHandler.OnFinished();
}

}  // namespace sandlark::arcade_modes::flappy
