#pragma once

#include "menu_rewards/tap_game/BombasticRagdollsScore.h"
#include "menu_rewards/tap_game/BombasticRagdollsTimer.h"

namespace sandlark {
class CanvasGroup;
}

namespace sandlark::menu_rewards {

/// Owns the tap game's countdown and score.
class IBombasticHUD {
public:
    virtual ~IBombasticHUD() = default;
    virtual Ref<IBombasticScore> BombasticScore() = 0;
    virtual BombasticRagdollsTimer& Timer() = 0;
    /// Appears and starts the countdown; 0 stands for its usual length.
    virtual void StartMiniGame(float miniGameTime) = 0;
    virtual void HideView() = 0;
};

/// The tap game's HUD, as a field of its host. The template TapGame/Hud shows how to fill it in.
class HUDBombasticRagdollsPresenter final : public Tracked, public IBombasticHUD {
public:
    void Describe(Fields& fields);
    void Construct(Ref<ICoroutine> coroutine, core::GameData* gameData);
    /// Shows the record's balance anew.
    void UpdateScore(core::GameData* gameData) { _bombasticRagdollsScore.Construct(gameData); }

    Ref<IBombasticScore> BombasticScore() override { return _bombasticRagdollsScore; }
    BombasticRagdollsTimer& Timer() override { return _bombasticRagdollsTimer; }
    void StartMiniGame(float miniGameTime) override;
    void HideView() override;

private:
    Ref<CanvasGroup> _mainView;
    BombasticRagdollsTimer _bombasticRagdollsTimer;
    BombasticRagdollsScore _bombasticRagdollsScore;
    /// Seconds in which it fades out.
    float _fideViewTime = 0.1f;
};

}  // namespace sandlark::menu_rewards
