/*
 * Splits each kind of ad into a base with the shared steps and one subclass per platform, which
 * decides how an ad starts. An ad opens and then ends in one of several ways: closed, failed or,
 * for an interstitial, offline. Both bases keep the notice window for their failure paths, and the
 * interstitial also keeps the systems it switches.
 */
#pragma once

#include <vector>

#include "menu_rewards/ads/RewardTimeout.h"

namespace sandlark::sandbox_screen {
class IDisablingSystem;
class IMiniGameNotationsWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::menu_rewards {

/// Where a platform's interstitial would plug into the menu or a mode. The platform calls the `On...` handlers,
/// which keep the listed systems off while the ad is open.
class MiniGameInterstialCommon {
public:
    explicit MiniGameInterstialCommon(Ref<sandbox_screen::IMiniGameNotationsWindow> notations)
        : _miniGameNotationsWindow(notations) {}
    virtual ~MiniGameInterstialCommon() = default;

    virtual void ShowInterstial() = 0;
    // The list only grows, and a system added twice is switched twice.
    void AddDisablingSystem(Ref<sandbox_screen::IDisablingSystem> system) { _disabledSystems.push_back(system); }

    void OnInterOpen();
    // With false, the systems come back on but OnClosed is skipped, so the volume is left as it
    // is.
    void OnInterClose(bool wasShown);
    void OnInterError(std::string_view error);
    // Ends the ad through OnClosed and then shows the failure notice.
    void OnInterOffline();
    void OnOpened();
    void OnClosed();

private:
    void ActivateSystems();

    std::vector<Ref<sandbox_screen::IDisablingSystem>> _disabledSystems;
    Ref<sandbox_screen::IMiniGameNotationsWindow> _miniGameNotationsWindow;
};

class MiniGameInterstialSocial final : public MiniGameInterstialCommon {
public:
    using MiniGameInterstialCommon::MiniGameInterstialCommon;

    void ShowInterstial() override {}
};

class MiniGameInterstialPortal final : public MiniGameInterstialCommon {
public:
    using MiniGameInterstialCommon::MiniGameInterstialCommon;

    void ShowInterstial() override {}
};

/// The same for a platform's rewarded ad.
class MiniGameRewardCommon {
public:
    explicit MiniGameRewardCommon(Ref<sandbox_screen::IMiniGameNotationsWindow> notations)
        : _miniGameNotationsWindow(notations) {}
    virtual ~MiniGameRewardCommon() = default;

    virtual void StartRewardedAd(Action rewardDone, Action rewardClose) = 0;

    void OnOpened();
    // Sets the listener volume to 1, whatever it was before the ad.
    void OnClosed();
    void OnRewardError(std::string_view error);

private:
    Ref<sandbox_screen::IMiniGameNotationsWindow> _miniGameNotationsWindow;
};

// Opens as soon as it is started and closes itself when the timeout runs out.
class MiniGameRewardSocial final : public MiniGameRewardCommon {
public:
    MiniGameRewardSocial(Ref<sandbox_screen::IMiniGameNotationsWindow> notations, ICoroutine& coroutine)
        : MiniGameRewardCommon(notations), _coroutine(coroutine) {}

    void StartRewardedAd(Action rewardDone, Action rewardClose) override;
    // Calls off the automatic close; OnClosed then has to come from elsewhere.
    void StopDelay() { _timeout.Stop(); }

private:
    // Held by reference, so the host must outlive this object.
    ICoroutine& _coroutine;
    RewardTimeout _timeout;
};

class MiniGameRewardPortal final : public MiniGameRewardCommon {
public:
    using MiniGameRewardCommon::MiniGameRewardCommon;

    void StartRewardedAd(Action, Action) override {}
};

}  // namespace sandlark::menu_rewards
