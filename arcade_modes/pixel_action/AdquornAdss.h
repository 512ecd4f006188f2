#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Ads.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

class CoinWallet;
class RemoteConfigManager;

/// The phase's ads: a banner, interstitials and rewarded ads, each loaded again after use and, after a failed load,
/// after a wait that doubles up to a cap. Every interstitial is followed by a message and a gift of gems.
class AdquornAdss final : public Component {
public:
    static constexpr float BonusSeconds = 3;
    static constexpr int InterstitialRetryCap = 5;
    static constexpr int RewardedRetryCap = 3;
    /// Of the banner, in points.
    static constexpr float BannerWidth = 320;

    void Describe(Fields& fields) override;

    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitId; }

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void LoadInterstitial();
    void LoadRewardedAd();
    /// Runs `action` once the player has watched it to the end; `error`, if any, when there is none to show.
    void ShowRewarded(Action action, Action error = {});
    /// Shows the gems that come after an interstitial, and pays them after a while.
    Routine StartDisableMessage();

private:
    void OnStart() override;

    void OnInterstitialLoadFailed();
    void OnInterstitialHidden();
    void OnRewardedLoadFailed();
    void OnRewardedReceived();
    void OnRewardedDisplayFailed();
    Routine LoadAfter(float seconds, bool interstitial);

    Ref<RemoteConfigManager> _remoteConfigManager;
    std::string rewardedAdUnitId = "YOUR_REWARDED_AD_UNIT_ID";
    std::string interstitialAdUnitId = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string bannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
    Ref<SceneObject> _message;
    Ref<Text> _textRewar;
    Ref<CoinWallet> _wallet;
    // Of the banner; the mediation service decides its look.
    Color _backgroundBanner;
    float _widthBanner = 0;

    int _retryAttemptInter = 0;
    int _retryAttemptReward = 0;
    Action _currentActionReward;
    Action _currentActionError;
};

}  // namespace sandlark::arcade_modes::pixel_action
