#pragma once

#include "core/save/ModeData.h"
#include "core/scenes/Scenes.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "event_modes/level_flow/EndPanelButtons.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::core {
struct GameData;
class ISaveLoadService;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IAdsHandler;
}

namespace sandlark::event_modes {
class LevelViewer;
}

namespace sandlark::arcade_modes::slingshot {

class GameOverHandler;

/// The slingshot's buttons: home, restart and next, the rewarded revive and skip on the end panel, and home and
/// restart beside the play.
class AngryButtonsHandler final : public event_modes::EndPanelButtons {
public:
    void Construct(Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler, Ref<core::SceneLoader> sceneLoader,
                   core::AngryData* data, Ref<GameOverHandler> gameOverHandler,
                   Ref<event_modes::LevelViewer> levelViewer, Ref<core::ISaveLoadService> saveLoadService);

    void ShowContinue() { OfferNext(); }
    /// The revive on the first failure of a scene, the skip after that; `onRewardShow` runs when the revive is
    /// granted.
    void ShowRewarded(Action onRewardShow);

private:
    void Load(core::Scenes scene);
    void OnRestartRewarded();
    void OnContinueRewarded();
    void LoadingStep();

    Action _rewardShown;
    core::AngryData* _data = nullptr;
    Ref<event_modes::LevelViewer> _levelViewer;
    Ref<core::SceneLoader> _sceneLoader;
    Ref<GameOverHandler> _gameOverHandler;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
    Ref<core::ISaveLoadService> _saveLoadService;
};

/// The end panel: failed five seconds after the ragdolls are used up unless the level is won meanwhile, won 1.3
/// seconds after the last enemy. A win that comes while the failed panel shows takes its place.
class GameOverHandler final : public Tracked {
public:
    static constexpr float WaitLastShotTime = 5;
    static constexpr float Delay = 1.3f;

    void Describe(Fields& fields);

    void Construct(Ref<AngryButtonsHandler> angryButtonsHandler, Ref<ICoroutine> coroutine, core::GameData* data,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions);
    void OnRagdollsEnd(Action onRewardShow);
    void OnAllEnemiesDead();
    /// The revive: back to play.
    void OnRestartRewarded();
    void CloseAllWindows();

private:
    void HidePlayGroups();
    Routine FailLater(Action onRewardShow);
    Routine WinLater();

    Ref<CanvasGroup> _gameOverGroup;
    Ref<CanvasGroup> _downBarButtonsGroup;
    Ref<CanvasGroup> _levelViewGroup;
    Ref<CanvasGroup> _webActivityButtons;
    Ref<CanvasGroup> _leaderboardWindow;
    Ref<CanvasGroup> _settingsWindow;
    Ref<SceneObject> _winText;
    Ref<SceneObject> _loseText;

    Ref<AngryButtonsHandler> _angryButtonsHandler;
    Ref<ICoroutine> _coroutine;
    core::AngryData* _data = nullptr;
    /// The failed panel shows.
    bool _hasGameOver = false;
    bool _gameWin = false;
};

}  // namespace sandlark::arcade_modes::slingshot
