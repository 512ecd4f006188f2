/*
 * Supplies the actions behind the end-of-level buttons as closures. Home, restart and continue end
 * in a scene load and pass the caller's start action on to the loader. Continue and skip first
 * store the level as done, while the revive loads nothing.
 */
#include "event_modes/level_flow/LevelCompleteActions.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/ModeData.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"

namespace sandlark::event_modes {

using namespace core;

// The level data is held by plain pointer and changed through it, so it must outlive this object.
// The returned closures capture this and must not be run after it is gone.
LevelCompleteActions::LevelCompleteActions(Scenes sceneType, GameMode gameMode, Ref<SceneLoader> sceneLoader,
                                           EventLevelData* eventLevelData, std::string rewardedAnalyticsString,
                                           Ref<ISaveLoadService> saveLoadService, Action onRewardedShown)
    : _sceneType(sceneType),
      _gameMode(gameMode),
      _sceneLoader(Require(sceneLoader, "sceneLoader")),
      _eventLevelData(&Require(eventLevelData, "eventLevelData")),
      _rewardedAnalyticsString(std::move(rewardedAnalyticsString)),
      _saveLoadService(Require(saveLoadService, "saveLoadService")) {
    if (_rewardedAnalyticsString.empty()) throw ArgumentError("rewardedAnalyticsString");
    _rewardShown = Require(std::move(onRewardedShown), "onRewardedShown");
}

Action LevelCompleteActions::Save() {
    return [this] { _saveLoadService->Save(); };
}

ILevelCompleteActions::StartAction LevelCompleteActions::HomeClickCallback() {
    return [this](Action onStarted) { _sceneLoader->Load(Scenes::MainMenu, std::move(onStarted)); };
}

ILevelCompleteActions::StartAction LevelCompleteActions::RestartCallback() {
    return [this](Action onStarted) { _sceneLoader->Load(_sceneType, std::move(onStarted)); };
}

ILevelCompleteActions::StartAction LevelCompleteActions::ContinueCallback() {
    return [this](Action onStarted) {
        Advance();
        _sceneLoader->Load(_sceneType, std::move(onStarted));
    };
}

// The revive runs first and is reported after it, under the string given to the constructor.
Action LevelCompleteActions::RestartRewardedCallback() {
    return [this] {
        _rewardShown();
        AnalyticEvents::OnRewardTaked(NameOf(_gameMode), _rewardedAnalyticsString);
    };
}

ILevelCompleteActions::StartAction LevelCompleteActions::ContinueRewardedCallback() {
    return [this](Action onStarted) {
        Advance();
        // The skip reports its own fixed string, so the constructor's string stands for the revive
        // alone.
        AnalyticEvents::OnRewardTaked(NameOf(_gameMode), "level_skipped");
        _sceneLoader->Load(_sceneType, std::move(onStarted));
    };
}

// Both callers run this before the load, so the progress is handed to the save service before the
// scene changes.
void LevelCompleteActions::Advance() {
    _eventLevelData->OnLevelDone();
    _saveLoadService->Save();
}

}  // namespace sandlark::event_modes
