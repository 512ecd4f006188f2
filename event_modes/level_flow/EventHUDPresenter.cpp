/*
 * Assembles an event scene's HUD and carries its end-of-level flow. Construct stores the services,
 * builds the parts that depend on them and finishes with the progress strip. The win and fail
 * actions it hands out switch the end panel, whose open and close callbacks in turn hide and show
 * the level number. The mode's record decides the unlock, while the level numbers passed in decide
 * what is displayed.
 */
#include "event_modes/level_flow/EventHUDPresenter.h"

#include "core/save/ProgressService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::event_modes {

using namespace core;
using namespace sandbox_screen;

void EventHUDPresenter::Describe(Fields& fields) {
    FIELDS(_main, _eventsButtonsHandler, _levelCompleteScreen, NotationsWindow, _levelViewer, _eventProgressBarView);
    _windows.Describe(fields);
}

void EventHUDPresenter::Construct(GameMode gameMode, Ref<Camera> camera, Ref<IAdsHandler> adsHandler,
                                  Ref<SceneLoader> sceneLoader, Ref<IProgressService> progressService,
                                  const ScriptableUnlockConditions* scriptableUnlockConditions,
                                  Ref<ISaveLoadService> saveLoadService,
                                  Ref<ILevelCompleteActions> levelCompleteActions, int levelIndex, int maxLevelIndex,
                                  Ref<ISoundMaster> soundMaster) {
    _gameMode = gameMode;
    _soundMaster = Require(soundMaster, "soundMaster");
    MiniGameAdsHandler = Require(adsHandler, "adsHandler");
    // Points at the service's own data rather than a copy, so the service has to outlive the HUD.
    GameData = &Require(progressService, "GameData")->GameData();
    _main->SetWorldCamera(camera);
    _eventsButtonsHandler.Construct(gameMode, adsHandler, levelCompleteActions);
    // The lambdas call virtual methods, so a subclass can override what happens when the panel
    // opens or closes.
    _levelCompleteScreen.Construct(
        _eventsButtonsHandler, [this] { OnLevelCompleteViewOpenCallback(); },
        [this] { OnLevelCompleteViewCloseCallback(); }, this);
    NotationsWindow->Construct(this);
    _levelViewer.Construct(levelIndex);
    _windows.Construct(this, sceneLoader, _soundMaster, *GameData, scriptableUnlockConditions, saveLoadService);
    ConstructWindowSwitcher();
    // Needs `_gameMode`, `GameData`, the ads handler and the constructed windows, all set above.
    TryUnlockReward();
    _currentMaxIndex = maxLevelIndex;
    _currentLevelIndex = levelIndex;
    Log::Info(std::to_string(levelIndex) + " " + std::to_string(maxLevelIndex));
    _eventProgressBarView->Construct(this, _currentLevelIndex, maxLevelIndex, 0);
}

// The returned action captures `this` and reads the level numbers when it runs, so it may be
// requested before Construct but must not run after the HUD is gone.
Action EventHUDPresenter::WinScreenCallback() {
    return [this] {
        _levelCompleteScreen.ShowLevelWonPanel();
        // Starts where the strip's own fill stands: on level 3 with a maximum of 10, Construct
        // showed (3 - 0 - 1) / 10 = 0.2, and the win takes it from 0.2 to 0.3.
        _eventProgressBarView->FillGift(_currentLevelIndex - 1, _currentLevelIndex, _currentMaxIndex);
    };
}

Action EventHUDPresenter::FailScreenCallback() {
    return [this] { _levelCompleteScreen.ShowLevelFailedPanel(); };
}

Ref<INotationsWindow> EventHUDPresenter::Notations() const {
    return NotationsWindow;
}

Ref<IMiniGameNotationsWindow> EventHUDPresenter::MiniGameNotations() const {
    return NotationsWindow;
}

Ref<InterfaceWindowSwitcher> EventHUDPresenter::InterfaceWindowSwitcher() {
    return &_windows.InterfaceWindowSwitcher();
}

void EventHUDPresenter::OnDestroy() {
    _windows.Dispose();
    _eventsButtonsHandler.Dispose();
}

void EventHUDPresenter::OnLevelCompleteViewOpenCallback() {
    _levelViewer.Close();
}

void EventHUDPresenter::OnLevelCompleteViewCloseCallback() {
    _levelViewer.Open();
}

void EventHUDPresenter::TryUnlockReward() {
    // The record is dereferenced without a test, so `_gameMode` must name a mode that has one.
    _windows.UnlockOrShowInterstitial(ModeRecord(*GameData, _gameMode)->CurrentLevelNumber(), *MiniGameAdsHandler);
}

void EventHUDPresenter::ConstructWindowSwitcher() {
    // A switcher of another kind yields null here and is left without a limiter.
    if (const auto stopper = InterfaceWindowSwitcher().As<InterfaceWindowSwitchTimeStopper>()) {
        stopper->SetTimeStopLimiter(TimeStopLimiter());
    }
}

}  // namespace sandlark::event_modes
