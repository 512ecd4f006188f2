#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace sandlark {

/// What an ad earned and where it came from.
struct AdInfo {
    std::string adUnitIdentifier;
    /// "INTER", "REWARDED" or "BANNER".
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

/// The ad mediation service: interstitials, rewarded ads and banners, each by its ad unit. Every event comes on a
/// later frame than the call that causes it; a handler ends with its owner.
class IAdMediation {
public:
    /// The service's name, as reports give it.
    virtual std::string_view Name() const = 0;

    Event<> Initialized;
    virtual void Initialize() = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    Event<std::string, AdInfo> InterstitialLoaded;
    Event<std::string, AdError> InterstitialLoadFailed;
    Event<std::string, AdInfo> InterstitialDisplayed;
    Event<std::string, AdInfo> InterstitialClicked;
    Event<std::string, AdInfo> InterstitialHidden;
    Event<std::string, AdError, AdInfo> InterstitialDisplayFailed;
    Event<std::string, AdInfo> InterstitialRevenuePaid;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;
    Event<std::string, AdInfo> RewardedLoaded;
    Event<std::string, AdError> RewardedLoadFailed;
    Event<std::string, AdInfo> RewardedDisplayed;
    Event<std::string, AdInfo> RewardedClicked;
    Event<std::string, AdInfo> RewardedHidden;
    Event<std::string, AdError, AdInfo> RewardedDisplayFailed;
    /// Before it is hidden, when it was watched to the end.
    Event<std::string, AdReward, AdInfo> RewardedReceivedReward;
    Event<std::string, AdInfo> RewardedRevenuePaid;

    /// It shows once it has loaded and been shown; a banner lasts as long as the scene.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    /// In points, as on a phone.
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    Event<std::string, AdInfo> BannerRevenuePaid;
    /// Medium rectangles are never made here, but reports listen for them all the same.
    Event<std::string, AdInfo> MRecRevenuePaid;

protected:
    ~IAdMediation() = default;
};

}  // namespace sandlark
