#pragma once

#include "arcade_modes/platformer/PlatformerInput.h"
#include "core/save/ModeData.h"
#include "event_modes/level_flow/EndPanelButtons.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/ModeScreenWindows.h"

namespace sandlark {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISaveLoadService;
class ISoundMaster;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IMiniGameNotationsWindow;
class NotationsWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::arcade_modes::platformer {

/// What the hero tells the HUD.
class IHUDPlatformerPresenter {
public:
    virtual ~IHUDPlatformerPresenter() = default;

    /// The hero died; `onRewardShow` revives it.
    virtual void ShowLooseWindow(Action onRewardShow) = 0;
    virtual void ShowWinWindow() = 0;
    /// The hero was revived: back to play.
    virtual void ResetGame() = 0;
};

/// The coins taken in a level, shown on the won panel as "3/5".
class ICollectedCoinsView {
public:
    virtual ~ICollectedCoinsView() = default;

    virtual void SetMaxCoins(float value) = 0;
    virtual void IncreaseCollectedCoins() = 0;
    virtual void Display() = 0;
};

class CollectedCoinsView final : public Component, public ICollectedCoinsView {
public:
    void Describe(Fields& fields) override;

    void SetMaxCoins(float value) override { _maxCoins = value; }
    void IncreaseCollectedCoins() override { ++_coinValue; }
    void Display() override;
    int Collected() const { return _coinValue; }

private:
    Ref<Text> _value;
    float _maxCoins = 0;
    int _coinValue = 0;
};

class PlatformerGameOverHandler;

/// Home, restart and continue, and the rewarded revive and skip of the lost panel. The revive is there until it has
/// been granted once; the skip counts the level as done.
class PlatformerButtonsHandler final : public event_modes::EndPanelButtons {
public:
    void Construct(Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler, Ref<core::SceneLoader> sceneLoader,
                   core::PlatformerData* data, Ref<PlatformerGameOverHandler> gameOverHandler,
                   Ref<core::ISaveLoadService> saveLoadService);

    void ShowContinue() { OfferNext(); }
    void ShowRewarded(Action onRewardShow);

private:
    void Load(core::Scenes scene);
    void OnRestartRewarded();
    void OnContinueRewarded();
    void ShowLoading();

    Action _rewardShown;
    core::PlatformerData* _data = nullptr;
    Ref<core::SceneLoader> _sceneLoader;
    Ref<PlatformerGameOverHandler> _gameOverHandler;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
    Ref<core::ISaveLoadService> _saveLoadService;
    bool _revived = false;
};

/// The end panel: lost two seconds after a death, won two seconds after the exit; the first of the two decides.
class PlatformerGameOverHandler final : public Tracked {
public:
    static constexpr float DelayAfterDeath = 2;
    static constexpr float DelayAfterWin = 2;

    void Describe(Fields& fields);

    void Construct(Ref<PlatformerButtonsHandler> platformerButtonsHandler, Ref<IPlatformerInput> platformerInput,
                   Ref<ICollectedCoinsView> collectedCoinsView, Ref<ICoroutine> coroutine,
                   Ref<sandbox_screen::IRagdollUnlocker> ragdollUnlocker, core::PlatformerData* platformerData);
    void OnPlayerDead(Action onRewardShow);
    void PassLevel();
    void OnRestartRewarded();
    void CloseAllWindows();

private:
    void HidePlayGroups();
    Routine LoseLater(Action onRewardShow);
    Routine WinLater();

    Ref<CanvasGroup> _gameOverGroup;
    Ref<CanvasGroup> _downBarButtonsGroup;
    Ref<CanvasGroup> _platformerInputGroup;
    Ref<CanvasGroup> _webActivityButtons;
    Ref<CanvasGroup> _leaderboardWindow;
    Ref<CanvasGroup> _settingsWindow;
    Ref<SceneObject> _winPanel;
    Ref<SceneObject> _losePanel;

    Ref<PlatformerButtonsHandler> _platformerButtonsHandler;
    Ref<IPlatformerInput> _platformerInput;
    Ref<ICollectedCoinsView> _collectedCoinsView;
    Ref<ICoroutine> _coroutine;
    Coroutine _pending;
    bool _hasGameOver = false;
};

/// Starts a 30 s wait, after which an ad may show. Nothing in the scene uses it yet.
class CommercialBreak final : public Component {
public:
    static constexpr float WaitADTime = 30;

    bool CanShowAD() const { return _canShowAD; }
    void StartTimer();
    void StopTimer() { _remaining = 0; }
    void Dispose() { StopTimer(); }

private:
    Routine Wait();

    float _remaining = 0;
    bool _canShowAD = false;
};

/// The platformer's HUD: the stick and the two buttons, the level strip, the windows, the unlocks that the level
/// reached earns, the roulette's cooldown and the end panel.
class HUDPlatformerPresenter final : public Component, public IHUDPlatformerPresenter {
public:
    static constexpr bool NeedSave = true;

    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<core::SceneLoader> sceneLoader,
                   Ref<sandbox_screen::IAdsHandler> miniGameRewardHandler, Ref<core::IProgressService> progress,
                   Ref<core::ISoundMaster> soundMaster, Ref<core::ISaveLoadService> saveLoadService,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions);
    void Dispose();

    void ShowLooseWindow(Action onRewardShow) override;
    void ShowWinWindow() override;
    void ResetGame() override { _gameOver = false; }

    Ref<PlatformerInput> Input() { return &_input; }
    Ref<sandbox_screen::IMiniGameNotationsWindow> MiniGameNotationsWindow() const;
    Ref<platformer::CollectedCoinsView> CollectedCoinsView() const { return _collectedCoinsViewBehaviour; }

private:
    void OnUpdate() override { _input.Update(); }
    void OnDestroy() override { _platformerButtonsHandler.Dispose(); }

    Ref<Canvas> _main;
    PlatformerInput _input;
    Ref<PlatformerAttackInputButton> _platformerAttackInputButton;
    Ref<PlatformerJumpInputButton> _platformerJumpInputButton;
    Ref<sandbox_screen::NotationsWindow> _miniGameNotationsWindow;
    PlatformerGameOverHandler _gameOverHandler;
    PlatformerButtonsHandler _platformerButtonsHandler;
    Ref<platformer::CollectedCoinsView> _collectedCoinsViewBehaviour;
    event_modes::ModeScreenWindows _windows;
    Ref<event_modes::EventProgressBarView> _eventProgressBarView;

    bool _gameOver = false;
    Ref<core::ISoundMaster> _soundMaster;
    core::PlatformerData* _data = nullptr;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
    int _currentLevelIndex = 0;
    int _currentMaxIndex = 0;
};

}  // namespace sandlark::arcade_modes::platformer
