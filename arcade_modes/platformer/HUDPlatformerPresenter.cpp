/*
 * Runs the platformer's HUD and the end of a level. The presenter passes a death or a win to the
 * game-over handler, which hides the play controls, waits in a coroutine and then raises the
 * panel, while the buttons handler turns presses into scene loads, a rewarded revive or a skip. A
 * granted revive travels back: first the hero's stored callback, then the game-over handler, which
 * lowers the panel. Both handlers point at each other, so the presenter constructs both before any
 * outcome arrives.
 */
#include "arcade_modes/platformer/HUDPlatformerPresenter.h"

#include <fmt/core.h>

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/save/ProgressService.h"
#include "core/save/RequireRecord.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::arcade_modes::platformer {

using core::ExtentionsCanvases;
using namespace sandbox_screen;

namespace {

const std::string_view ModeName = NameOf(core::GameMode::Platformer_mode);

}  // namespace

void CollectedCoinsView::Describe(Fields& fields) {
    FIELDS(_value);
}

void CollectedCoinsView::Display() {
    // The text is written only here, so coins counted afterwards stay unseen until the next call.
    _value->SetText(fmt::format("{}/{}", _coinValue, _maxCoins));
}

void PlatformerButtonsHandler::Construct(Ref<IAdsHandler> miniGameAdsHandler, Ref<core::SceneLoader> sceneLoader,
                                         core::PlatformerData* data, Ref<PlatformerGameOverHandler> gameOverHandler,
                                         Ref<core::ISaveLoadService> saveLoadService) {
    _data = &Require(data, "data");
    _miniGameAdsHandler = Require(miniGameAdsHandler, "miniGameAdsHandler");
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _gameOverHandler = Require(gameOverHandler, "gameOverHandler");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    // The actions capture this handler, so they may be called only while it lives. The restart
    // loads the same scene as the skip does.
    Bind([this] { Load(core::Scenes::MainMenu); }, [this] { Load(core::Scenes::RagdollPlatformer); },
         [this] { OnRestartRewarded(); }, [this] { OnContinueRewarded(); });
}

void PlatformerButtonsHandler::ShowRewarded(Action onRewardShow) {
    // Kept until a revive is granted; a later death replaces it with its own callback.
    _rewardShown = std::move(onRewardShow);
    _rewardStarted = false;
    _continue->Object().SetActive(false);
    _continueRewarded->Object().SetActive(true);
    // The hero comes back once: after that only the skip is offered.
    _restartRewarded->Object().SetActive(!_revived);
}

void PlatformerButtonsHandler::Load(core::Scenes scene) {
    _sceneLoader->Load(scene, [this] { ShowLoading(); });
}

void PlatformerButtonsHandler::ShowLoading() {
    // This also disables the hero's input, so it cannot be steered while the scene changes.
    _gameOverHandler->CloseAllWindows();
    FadeLoadingIn();
}

void PlatformerButtonsHandler::OnRestartRewarded() {
    // The revive is spent inside the callback below, not when the ad is asked for, so a request
    // whose callback never runs leaves it on offer.
    if (_revived) return;
    RequestReward(*_miniGameAdsHandler, [this] {
        _revived = true;
        _restartRewarded->Object().SetActive(false);
        // The member is emptied before the callback runs, so the same revival cannot run twice,
        // and a new callback stored meanwhile is not wiped.
        if (_rewardShown) std::exchange(_rewardShown, {})();
        // Comes after the hero's callback, so the play controls return only once that has run.
        _gameOverHandler->OnRestartRewarded();
    });
}

void PlatformerButtonsHandler::OnContinueRewarded() {
    // The revive flag is neither read nor set here, so the skip stays on offer after a revive.
    RequestSkip(*_miniGameAdsHandler, ModeName, *_data, *_saveLoadService,
                [this] { Load(core::Scenes::RagdollPlatformer); });
}

void PlatformerGameOverHandler::Describe(Fields& fields) {
    FIELDS(_gameOverGroup, _downBarButtonsGroup, _platformerInputGroup, _webActivityButtons, _leaderboardWindow,
           _settingsWindow, _winPanel, _losePanel);
}

void PlatformerGameOverHandler::Construct(Ref<PlatformerButtonsHandler> platformerButtonsHandler,
                                          Ref<IPlatformerInput> platformerInput,
                                          Ref<ICollectedCoinsView> collectedCoinsView, Ref<ICoroutine> coroutine,
                                          Ref<IRagdollUnlocker> ragdollUnlocker, core::PlatformerData* platformerData) {
    _platformerButtonsHandler = Require(platformerButtonsHandler, "platformerButtonsHandler");
    _platformerInput = Require(platformerInput, "platformerInput");
    _collectedCoinsView = Require(collectedCoinsView, "collectedCoinsView");
    _coroutine = Require(coroutine, "coroutine");
    // These two are only checked, not kept.
    Require(ragdollUnlocker, "ragdollUnlocker");
    Require(platformerData, "platformerData");
    // Both panels start hidden, whatever state the scene gave them.
    _winPanel->SetActive(false);
    _losePanel->SetActive(false);
    ExtentionsCanvases::EnableGroup(_webActivityButtons);
}

// Also closes the leaderboard and the settings, which may be open when the level ends.
void PlatformerGameOverHandler::HidePlayGroups() {
    for (const Ref<CanvasGroup>& group :
         {_downBarButtonsGroup, _platformerInputGroup, _webActivityButtons, _leaderboardWindow, _settingsWindow}) {
        ExtentionsCanvases::DisableGroup(group);
    }
}

void PlatformerGameOverHandler::OnPlayerDead(Action onRewardShow) {
    HidePlayGroups();
    // The controls are gone already while the panel still waits. The started coroutine is kept in
    // a member that both outcomes share.
    _pending = _coroutine->StartCoroutine(LoseLater(std::move(onRewardShow)));
}

// Takes the callback by value: it then lives in the coroutine through the wait, whereas a
// reference would dangle once OnPlayerDead had returned.
Routine PlatformerGameOverHandler::LoseLater(Action onRewardShow) {
    co_await Seconds(DelayAfterDeath);
    // The buttons are set before the panel appears, so it never shows a stale choice.
    _platformerButtonsHandler->ShowRewarded(std::move(onRewardShow));
    _losePanel->SetActive(true);
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
    _hasGameOver = true;
}

void PlatformerGameOverHandler::PassLevel() {
    // Once the lost panel is up, reaching the exit changes nothing; a revive clears the flag and
    // the exit counts again.
    if (_hasGameOver) return;
    HidePlayGroups();
    _pending = _coroutine->StartCoroutine(WinLater());
}

Routine PlatformerGameOverHandler::WinLater() {
    co_await Seconds(DelayAfterWin);
    _losePanel->SetActive(false);
    _winPanel->SetActive(true);
    // Written after the wait, so a coin counted during those two seconds is still included.
    _collectedCoinsView->Display();
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
    _platformerButtonsHandler->ShowContinue();
}

void PlatformerGameOverHandler::OnRestartRewarded() {
    // Without this, PassLevel would ignore the exit for the rest of the level.
    _hasGameOver = false;
    _losePanel->SetActive(false);
    ExtentionsCanvases::DisableGroupImmieditely(_gameOverGroup);
    // Leaves out the leaderboard and settings windows that HidePlayGroups closed: a revive brings
    // back the controls, not windows.
    for (const Ref<CanvasGroup>& group : {_downBarButtonsGroup, _platformerInputGroup, _webActivityButtons}) {
        ExtentionsCanvases::EnableGroup(group);
    }
}

void PlatformerGameOverHandler::CloseAllWindows() {
    _platformerInput->DisableInput();
    for (const Ref<CanvasGroup>& group :
         {_gameOverGroup, _downBarButtonsGroup, _platformerInputGroup, _webActivityButtons}) {
        ExtentionsCanvases::DisableGroup(group);
    }
}

void CommercialBreak::StartTimer() {
    _remaining = 0;
    StartCoroutine(Wait());
}

Routine CommercialBreak::Wait() {
    _remaining = WaitADTime;
    while (_remaining > 0) {
        co_await NextFrame();
        // Subtracts the length of each frame awaited, so the wait follows game time and not a
        // frame count: at 0.02 s a frame, 30 s takes about 1500 frames.
        _remaining -= Time::Delta();
    }
    _canShowAD = true;
}

void HUDPlatformerPresenter::Describe(Fields& fields) {
    FIELDS(_main, _input, _platformerAttackInputButton, _platformerJumpInputButton, _miniGameNotationsWindow,
           _gameOverHandler, _platformerButtonsHandler, _collectedCoinsViewBehaviour, _eventProgressBarView);
    // The windows are a plain member, not a component, so their fields have to be described
    // through this one.
    _windows.Describe(fields);
}

void HUDPlatformerPresenter::Construct(Ref<Camera> camera, Ref<core::SceneLoader> sceneLoader,
                                       Ref<IAdsHandler> miniGameRewardHandler, Ref<core::IProgressService> progress,
                                       Ref<core::ISoundMaster> soundMaster, Ref<core::ISaveLoadService> saveLoadService,
                                       const core::ScriptableUnlockConditions* scriptableUnlockConditions) {
    _soundMaster = Require(soundMaster, "soundMaster");
    _miniGameAdsHandler = Require(miniGameRewardHandler, "miniGameRewardHandler");
    core::GameData& record = progress->GameData();
    // A pointer into the progress service's record, not a copy: later changes to the level number
    // show through it, and the record must outlive the HUD.
    _data = &core::RequireRecord(record.PlatformerData, "PlatformerData");

    _main->SetWorldCamera(camera);
    _platformerAttackInputButton->Construct(&_input);
    _platformerJumpInputButton->Construct(&_input);
    _windows.Construct(this, sceneLoader, _soundMaster, record, scriptableUnlockConditions, saveLoadService);
    _miniGameNotationsWindow->Construct(this);

    // The two handlers are given each other's addresses before both are constructed. This call may
    // therefore only store the buttons handler, not use it.
    _gameOverHandler.Construct(&_platformerButtonsHandler, &_input, _collectedCoinsViewBehaviour, this,
                               &_windows.UnlockConditions(), _data);
    _platformerButtonsHandler.Construct(_miniGameAdsHandler, sceneLoader, _data, &_gameOverHandler, saveLoadService);
    _miniGameAdsHandler->AddDisablingSystem(&_input);

    // Copies, unlike the record: the strip keeps the level that was entered even if the record
    // moves on before the win is shown.
    _currentLevelIndex = _data->CurrentLevelNumber;
    _currentMaxIndex = _data->MaxLevelNumber;
    _windows.UnlockConditions().TryUnlock(static_cast<float>(_currentLevelIndex), NeedSave);
    _eventProgressBarView->Construct(this, _currentLevelIndex, _currentMaxIndex, 0);
    // Asked after TryUnlock, so an achievement completed there keeps the opening ad away.
    if (!_windows.UnlockConditions().AchievementCompleted()) _miniGameAdsHandler->ShowInterstial();
}

void HUDPlatformerPresenter::Dispose() {
    // OnDestroy disposes of the buttons too, so this can happen twice for one HUD.
    _platformerButtonsHandler.Dispose();
    _windows.Dispose();
    _miniGameNotationsWindow->Dispose();
}

void HUDPlatformerPresenter::ShowLooseWindow(Action onRewardShow) {
    // A second death, or one after a win, is dropped together with its callback until ResetGame
    // clears the flag.
    if (_gameOver) return;
    _windows.HideAchievement();
    _gameOver = true;
    _gameOverHandler.OnPlayerDead(std::move(onRewardShow));
    // Reads the number from the record at the moment of death, not the copy taken in Construct.
    core::AnalyticEvents::OnFail(ModeName, std::to_string(_data->CurrentLevelNumber), "player_dead");
}

void HUDPlatformerPresenter::ShowWinWindow() {
    // The first outcome decides: a death after the exit shows nothing.
    _gameOver = true;
    _gameOverHandler.PassLevel();
    Log::Info(fmt::format("{} {}", _currentLevelIndex, _currentMaxIndex));
    // Moves the strip from the level before to this one: on level 3 of 10 it gets 2, 3 and 10.
    _eventProgressBarView->FillGift(_currentLevelIndex - 1, _currentLevelIndex, _currentMaxIndex);
}

Ref<IMiniGameNotationsWindow> HUDPlatformerPresenter::MiniGameNotationsWindow() const {
    return _miniGameNotationsWindow;
}

}  // namespace sandlark::arcade_modes::platformer
