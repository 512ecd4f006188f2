#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "menu_rewards/ads/SandboxAdapters.h"
#include "sandbox_screen/ads/Ads.h"

namespace sandlark::menu_rewards {

/// The timer between the sandbox's interstitials. With none to show, it runs out without calling back.
class AdsLoopTimer final : public Tracked, public sandbox_screen::IAdsLoopTimer {
public:
    explicit AdsLoopTimer(ICoroutine& coroutine) : _coroutine(coroutine) {}

    void Dispose() override {}
    void StartLoop(Action onTimerEnd) override;
    void TryStopLoop() override { _current.Stop(); }

private:
    ICoroutine& _coroutine;
    Coroutine _current;
};

/// The sandbox's ads: every reward is granted at once and nothing is shown, with or without a `Construct`.
class AdsPresenter final : public Component,
                           public sandbox_screen::IAdsPresenter,
                           public sandbox_screen::IRouletteRewardHandler {
public:
    void Construct(sandbox_screen::AdsSettings settings) override;

    void ShowRewarded(Action rewardDone, Action rewardClosed) override;
    bool CheckADBlock() override { return false; }

private:
    std::optional<AdsLoopTimer> _adsLoopTimer;
    std::optional<InterstialPortal> _interstial;
    std::optional<RewardPortal> _reward;
};

}  // namespace sandlark::menu_rewards
