/*
 * Gives the sandbox's interstitials and rewarded ads a base each, which holds and releases the
 * sandbox, and a subclass per platform, which decides how an ad starts. Each adapter works on its
 * own copy of the settings, through which it reaches the parts of the sandbox.
 */
#pragma once

#include "menu_rewards/ads/RewardTimeout.h"
#include "sandbox_screen/ads/AdsSettings.h"

namespace sandlark::menu_rewards {

/// Where a platform's interstitial would plug into the sandbox. The platform calls the `On...` handlers, which hold
/// the sandbox still while the ad is open.
class InterstialCommon {
public:
    explicit InterstialCommon(const sandbox_screen::AdsSettings& settings) : _settings(settings) {}
    virtual ~InterstialCommon() = default;

    virtual void ShowInterstial() = 0;

    // Puts the sandbox on hold, so one of the closing handlers must follow to release it.
    void OnInterOpen();
    void OnInterClose(bool wasShown);
    void OnInterError(std::string_view error);
    void OnInterOffline();
    void OnOpened();
    void OnClosed();

protected:
    // Copied when the adapter is built: a field that the caller sets later does not reach it.
    sandbox_screen::AdsSettings _settings;
};

class InterstialSocial final : public InterstialCommon {
public:
    using InterstialCommon::InterstialCommon;

    void ShowInterstial() override {}
};

class InterstialPortal final : public InterstialCommon {
public:
    using InterstialCommon::InterstialCommon;

    void ShowInterstial() override {}
};

/// The same for a platform's rewarded ad.
class RewardCommon {
public:
    explicit RewardCommon(const sandbox_screen::AdsSettings& settings) : _settings(settings) {}
    virtual ~RewardCommon() = default;

    virtual void StartRewardedAd(Action rewardDone, Action rewardClose) = 0;

    void OnOpened();
    void OnClosed();
    void OnRewardError(std::string_view error);

protected:
    sandbox_screen::AdsSettings _settings;
};

// Opens as soon as it is started and closes itself when the timeout runs out.
class RewardSocial final : public RewardCommon {
public:
    using RewardCommon::RewardCommon;

    void StartRewardedAd(Action rewardDone, Action rewardClose) override;
    // Calls off the automatic close; the sandbox then stays on hold until OnClosed or
    // OnRewardError is called.
    void StopDelay() { _timeout.Stop(); }

private:
    RewardTimeout _timeout;
};

class RewardPortal final : public RewardCommon {
public:
    using RewardCommon::RewardCommon;

    void StartRewardedAd(Action, Action) override {}
};

}  // namespace sandlark::menu_rewards
