/*
 * Ends a slingshot play: it chooses between the failed and the won panel and ties the panel's
 * buttons to scene loads and rewarded ads. GameOverHandler hides the play groups, waits in a
 * coroutine, then opens the panel and tells AngryButtonsHandler which offer to show. The buttons
 * call back into it, to resume play after a granted revive or to close the groups while a scene
 * loads. Each holds a reference to the other, so both objects have to exist before they are
 * constructed.
 */
#include "arcade_modes/slingshot/AngryGameOver.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "event_modes/level_flow/EventButtonsHandler.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::arcade_modes::slingshot {

using core::ExtentionsCanvases;

namespace {

const std::string_view ModeName = NameOf(core::GameMode::AngryRagdolls_mode);

}  // namespace

void AngryButtonsHandler::Construct(Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler,
                                    Ref<core::SceneLoader> sceneLoader, core::AngryData* data,
                                    Ref<GameOverHandler> gameOverHandler, Ref<event_modes::LevelViewer> levelViewer,
                                    Ref<core::ISaveLoadService> saveLoadService) {
    _data = data;
    _miniGameAdsHandler = Require(miniGameAdsHandler, "miniGameAdsHandler");
    _sceneLoader = sceneLoader;
    _gameOverHandler = gameOverHandler;
    _levelViewer = levelViewer;
    _saveLoadService = saveLoadService;
    // Restart and skip load the same scene, because AngryLevelHandler picks the level from the
    // saved record when that scene is constructed.
    Bind([this] { Load(core::Scenes::MainMenu); }, [this] { Load(core::Scenes::AngryRagdoll); },
         [this] { OnRestartRewarded(); }, [this] { OnContinueRewarded(); });
}

void AngryButtonsHandler::ShowRewarded(Action onRewardShow) {
    // Kept until the revive is granted; a later offer replaces it.
    _rewardShown = std::move(onRewardShow);
    _rewardStarted = false;
    event_modes::OfferRewarded(*_continue, *_restartRewarded, *_continueRewarded);
}

void AngryButtonsHandler::Load(core::Scenes scene) {
    _sceneLoader->Load(scene, [this] { LoadingStep(); });
}

void AngryButtonsHandler::LoadingStep() {
    _gameOverHandler->CloseAllWindows();
    FadeLoadingIn();
    _levelViewer->Close();
}

void AngryButtonsHandler::OnRestartRewarded() {
    // This runs once the reward is granted: first the action stored by ShowRewarded, if there is
    // one, and then the return to play.
    RequestReward(*_miniGameAdsHandler, [this] {
        if (_rewardShown) _rewardShown();
        core::AnalyticEvents::OnRewardTaked(ModeName, "added_reward_ragdolls");
        _gameOverHandler->OnRestartRewarded();
    });
}

void AngryButtonsHandler::OnContinueRewarded() {
    RequestSkip(*_miniGameAdsHandler, ModeName, *_data, *_saveLoadService,
                [this] { Load(core::Scenes::AngryRagdoll); });
}

void GameOverHandler::Describe(Fields& fields) {
    FIELDS(_gameOverGroup, _downBarButtonsGroup, _levelViewGroup, _webActivityButtons, _leaderboardWindow,
           _settingsWindow, _winText, _loseText);
}

void GameOverHandler::Construct(Ref<AngryButtonsHandler> angryButtonsHandler, Ref<ICoroutine> coroutine,
                                core::GameData* data,
                                const core::ScriptableUnlockConditions* scriptableUnlockConditions) {
    _angryButtonsHandler = Require(angryButtonsHandler, "angryButtonsHandler");
    _coroutine = Require(coroutine, "coroutine");
    // The pointer leads into the caller's GameData, which therefore has to outlive this handler.
    _data = &Require(data && data->AngryData ? &*data->AngryData : nullptr, "AngryData");
    // The results of this check and the next are dropped; they are there to stop a wrong setup at
    // construction.
    Require(data->UnlockingGameModeData ? &*data->UnlockingGameModeData : nullptr, "data");
    Require(scriptableUnlockConditions, "scriptableUnlockConditions");
    ExtentionsCanvases::EnableGroup(_webActivityButtons);
    _winText->SetActive(false);
    _loseText->SetActive(false);
}

// The end panel is not among these groups, since its callers open or close it themselves.
void GameOverHandler::HidePlayGroups() {
    for (const Ref<CanvasGroup>& group :
         {_downBarButtonsGroup, _levelViewGroup, _webActivityButtons, _leaderboardWindow, _settingsWindow}) {
        ExtentionsCanvases::DisableGroup(group);
    }
}

void GameOverHandler::OnRagdollsEnd(Action onRewardShow) {
    HidePlayGroups();
    _coroutine->StartCoroutine(FailLater(std::move(onRewardShow)));
}

Routine GameOverHandler::FailLater(Action onRewardShow) {
    co_await Seconds(WaitLastShotTime);
    // The win is tested after the wait, as the last ragdoll may still be flying. If the ragdolls
    // end at 0 s and the last enemy is touched at 4 s, this returns at 5 s without reporting a
    // failure, and WinLater opens the won panel at 5.3 s.
    if (_gameWin) co_return;
    core::AnalyticEvents::OnFail(ModeName, std::to_string(_data->CurrentLevelNumber), "ragdoll_body_ended");
    _angryButtonsHandler->ShowRewarded(std::move(onRewardShow));
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
    _loseText->SetActive(true);
    _hasGameOver = true;
}

void GameOverHandler::OnAllEnemiesDead() {
    // Nothing in this class clears the flag again, so a failure still waiting in FailLater is
    // dropped however late it wakes.
    _gameWin = true;
    if (_hasGameOver) {
        // The panel is up already: it turns into the won one, whose next plays the level that was just saved.
        _hasGameOver = false;
        _loseText->SetActive(false);
        _winText->SetActive(true);
        _angryButtonsHandler->ShowContinue();
        return;
    }
    HidePlayGroups();
    _coroutine->StartCoroutine(WinLater());
}

Routine GameOverHandler::WinLater() {
    co_await Seconds(Delay);
    _winText->SetActive(true);
    ExtentionsCanvases::EnableGroup(_gameOverGroup);
    _angryButtonsHandler->ShowContinue();
}

void GameOverHandler::OnRestartRewarded() {
    // Without this reset, a win after the revive would take the branch for a panel that is already
    // up, and would swap the texts on a hidden panel.
    _hasGameOver = false;
    _loseText->SetActive(false);
    ExtentionsCanvases::DisableGroupImmieditely(_gameOverGroup);
    // HidePlayGroups closed five groups and three come back; the leaderboard and settings windows
    // stay closed.
    for (const Ref<CanvasGroup>& group : {_downBarButtonsGroup, _webActivityButtons, _levelViewGroup}) {
        ExtentionsCanvases::EnableGroup(group);
    }
}

void GameOverHandler::CloseAllWindows() {
    ExtentionsCanvases::DisableGroup(_gameOverGroup);
    HidePlayGroups();
}

}  // namespace sandlark::arcade_modes::slingshot
