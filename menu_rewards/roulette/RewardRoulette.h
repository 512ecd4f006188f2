#pragma once

#include "core/scenes/Scenes.h"
#include "engine/animation/Tween.h"
#include "menu_rewards/roulette/RouletteSpinSystem.h"
#include "menu_rewards/roulette/TimeSkipButton.h"
#include "menu_rewards/tap_game/HUDBombasticRagdollsPresenter.h"
#include "sandbox_screen/ads/RouletteHooks.h"

namespace sandlark {
class Command;
}

namespace sandlark::core {
class IRayCaster;
class SceneLoader;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {

class RewardRouletteTimer;

/// The roulette's window. It picks the next reward and its place on the reel before the spin, which only shows it.
class RewardRoulette : public Component, public sandbox_screen::IRouletteADRetarder {
public:
    RewardRoulette();
    ~RewardRoulette() override;

    void Describe(Fields& fields) override;

    /// The record must last for as long as the window is used.
    void Construct(core::GameData* gameData, Ref<core::ISaveLoadService> saveLoadService,
                   Ref<sandbox_screen::IRouletteRewardHandler> rewardHandler, Ref<core::SceneLoader> sceneLoader,
                   Ref<CanvasGroup> loadWindow, Ref<menu_rewards::BombasticRagdollGame> bombasticRagdollGame,
                   Ref<core::IRayCaster> rayCaster, Ref<sandbox_screen::IShopPurchase> shopPurchase);
    virtual void Dispose();

    /// Drops the rewards that were unlocked elsewhere, and dresses the reel anew.
    virtual void UpdateSaveData();

    bool CantShowAD() const override { return _cantShowAD; }
    bool CanTakeReward() const { return RouletteData->CheckForRewards(); }
    bool ReadyToSpin() const;

protected:
    virtual void OpenRouletteView();
    virtual void CloseRouletteView();
    virtual void WheelRoulette();
    /// The reward has been taken.
    virtual void ClaimReward();
    virtual void OpenSandbox();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> SandboxButtonButton;
    std::shared_ptr<menu_rewards::RouletteData> RouletteData;

    Ref<menu_rewards::BombasticRagdollGame> BombasticRagdollGame;

private:
    /// The cell that lies under the pointer before a spin.
    static constexpr int PointerCell = 3;

    void GenerateRoulette();
    void DetermineReward();
    /// Sets the two positions for a spin that ends on that cell.
    void DetermineFinalPosition(int cell, int fullRevolutionsCount);
    void TimerStartAction();
    void TimerCompletionAction();
    void SetCooldownActive(bool active);
    void StopPulse();
    void UpdateScore();
    void RunIdleCommands();

    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    Ref<Button> _wheelButton;
    Ref<Text> _switchText;
    Ref<Text> _continueText;
    /// The screen that the window sits in.
    core::GameMode _gameMode = core::GameMode::MainMenu;
    TimeSkipButton _timeSkipButton;
    RouletteSpinSystem _rouletteSpinSystem;
    std::vector<Ref<RewardView>> _rewardViews;
    Ref<RewardRouletteTimer> _rewardRouletteTimer;
    HUDBombasticRagdollsPresenter _hudBombasticRagdollsPresenter;
    /// What a run of the tap game hides.
    std::vector<Ref<CanvasGroup>> _hidedHudList;
    /// The open button's pulse: its scale, and the seconds of one way.
    float _scaleValue = 1.1f;
    float _scaletime = 1.1f;
    /// Run once it is constructed and whenever it closes: the moments at which no reward waits to be taken.
    std::vector<Command> _onIdle;

    Ref<core::SceneLoader> _sceneLoader;
    Ref<CanvasGroup> _loadWindow;
    core::GameData* _gameData = nullptr;
    core::SandboxData* _sandboxData = nullptr;
    std::optional<RouletteRewardType> _rouletteRewardType;
    float _finalPosition = 0;
    float _rewardCenterPosition = 0;
    Tween _pulse;
    bool _rewardTaked = false;
    bool _cantShowAD = false;
};

}  // namespace sandlark::menu_rewards
