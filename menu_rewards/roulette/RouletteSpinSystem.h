#pragma once

#include "engine/scene/Event.h"
#include "menu_rewards/roulette/RouletteData.h"
#include "menu_rewards/roulette/RouletteEffects.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
}

namespace sandlark::sandbox_screen {
class IRouletteRewardHandler;
}

namespace sandlark::menu_rewards {

class BombasticRagdollGame;
class IBombasticScore;
class ITimeSkipButton;

/// Where the next spin goes and what it wins.
struct SpinParametres {
    static constexpr float RevolutionTime = 2.1f;

    /// In seconds of real time.
    float MaxLerpRotationTime() const {
        return static_cast<float>(RouletteRewardType.FullRevolutionsCount()) * RevolutionTime;
    }

    /// The reel's x where the spin ends, and the one that then centres the winning cell.
    float FinalPosition = 0;
    float RewardCenterPosition = 0;
    menu_rewards::RouletteRewardType RouletteRewardType;
    /// Runs when the reward has been taken.
    Action CompletionAction;
};

/// Turns the reel, and then hands the reward over for a run of the tap game or for points.
class RouletteSpinSystem final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<ICoroutine> coroutine, const std::vector<Ref<RewardView>>* rewardViews,
                   core::SandboxData* sandboxData, Ref<core::ISaveLoadService> saveLoadService,
                   Ref<sandbox_screen::IRouletteRewardHandler> rewardHandler, RouletteData* rouletteData,
                   Ref<IBombasticScore> bombasticScore, Ref<BombasticRagdollGame> bombasticRagdollGame,
                   Ref<ITimeSkipButton> timeSkipButton);
    void Dispose();

    /// Readies the reel for the next spin.
    void SetParametres(SpinParametres spinParametres);
    /// Says that no reward is left.
    void DeactivateSpin();
    void WheelRoulette();
    void ClaimReward();
    void BuyReward();
    /// Puts the reel and its cells back where they started.
    void ResetPositions();
    /// A spin stands still in the background.
    void OnInBackgroundChange(bool inBackground) { _inBackground = inBackground; }

    /// Whether a spin has ended since the scene was loaded.
    bool Spinned() const { return _spinned; }

private:
    void Reset(bool isAllClaimed);
    Routine Spin();
    float EasedFraction() const;
    void SetReelX(float x);
    void RecycleCell();
    Routine Align();
    void SetOfferActive(bool active);
    void CollectReward();
    void ActionWhenClosingReward();

    Ref<CanvasGroup> _closeButtonView;
    Ref<SceneObject> _whellRect;
    Ref<Text> _allRewardsClaimedText;
    Ref<Button> _claimButton;
    Ref<Button> _buyButton;
    RouletteEffects _effects;
    /// Seconds, and pixels a second.
    float _alignDelay = 0.3f;
    float _alignSpeed = 100;
    float _accelerationCoefficient = 6;
    float _brakingCoefficient = 15;
    float _coefficientRotationIncrease = 10;
    /// The reel's x at the start, and the one below which its first cell goes to the far end.
    float _startPosition = 0;
    float _rewardMovementThreshold = 0;

    std::vector<Ref<RewardView>> _rewardViews;
    Ref<ICoroutine> _coroutine;
    core::SandboxData* _sandboxData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<sandbox_screen::IRouletteRewardHandler> _rewardHandler;
    RouletteData* _rouletteData = nullptr;
    Ref<IBombasticScore> _bombasticScore;
    Ref<BombasticRagdollGame> _bombasticRagdollGame;
    Ref<ITimeSkipButton> _skipButton;

    SpinParametres _spinParametres;
    float _currentLerpRotationTime = 0;
    float _actualRewardMovementThreshold = 0;
    /// The next cell to move, and the one at the far end.
    size_t _rewardIndex = 0;
    Ref<RewardView> _lastRewardView;
    bool _inBackground = false;
    bool _buyed = false;
    bool _spinned = false;
};

}  // namespace sandlark::menu_rewards
