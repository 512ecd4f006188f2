#pragma once

#include "engine/scene/Event.h"

namespace sandlark::sandbox_screen {

/// Asks for a rewarded ad.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;

    /// Runs `rewardDone` when the reward is granted, and `rewardClosed` when the request ends without it.
    /// Either may be empty.
    virtual void ShowRewarded(Action rewardDone, Action rewardClosed) = 0;
};

/// The roulette's requests.
class IRouletteRewardHandler : public virtual IRewardHandler {
public:
    /// True when the ad is blocked and the caller must not go on.
    virtual bool CheckADBlock() = 0;
};

/// A part of the game that is switched off while an interstitial is open.
class IDisablingSystem {
public:
    virtual ~IDisablingSystem() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// The modes' requests.
class IAdsHandler : public virtual IRewardHandler {
public:
    virtual void ShowInterstial() = 0;
    virtual void AddDisablingSystem(Ref<IDisablingSystem> disablingSystem) = 0;
};

}  // namespace sandlark::sandbox_screen
