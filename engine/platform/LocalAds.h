#pragma once

#include <map>

#include "engine/platform/Ads.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {

class AdScreen;

/// Ads that the desktop makes itself. One loads in the settings' `adLoadSeconds` while the network is reachable and
/// the settings give fill, and fails with "Offline" or "No fill" otherwise. Shown, it is an `AdScreen` of 3 s, or 5 s
/// and a skip when rewarded, and it earns 0 from the network "Local". A banner is a strip at the bottom.
class LocalAds final : public IAdMediation, public Tracked {
public:
    static constexpr const char* NetworkName = "Local";
    static constexpr const char* OfflineError = "Offline";
    static constexpr const char* NoFillError = "No fill";
    static constexpr float InterstitialSeconds = 3;
    static constexpr float RewardedSeconds = 5;
    /// Interface pixels to a point, as on a phone held sideways.
    static constexpr float PixelsPerPoint = 2.4f;

    std::string_view Name() const override { return "Local Mediation"; }

    void Initialize() override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;

    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerWidth(const std::string& unit, float width) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void SceneUnloaded();

private:
    struct Unit {
        bool ready = false;
        /// Tells a load's answer from that of an earlier one.
        int loads = 0;
    };

    struct Kind {
        const char* format;
        std::map<std::string, Unit, std::less<>> units;
        Event<std::string, AdInfo>& loaded;
        Event<std::string, AdError>& loadFailed;
        Event<std::string, AdInfo>& displayed;
        Event<std::string, AdInfo>& hidden;
        Event<std::string, AdError, AdInfo>& displayFailed;
        Event<std::string, AdInfo>& revenuePaid;
    };

    struct Banner {
        Ref<SceneObject> strip;
        bool loaded = false;
        bool shown = false;
        bool paid = false;
    };

    static AdInfo InfoOf(const std::string& unit, const char* format);
    void Load(Kind& kind, const std::string& unit);
    void Show(Kind& kind, const std::string& unit, float seconds);
    void Refresh(const std::string& unit);

    Kind _interstitials{"INTER",
                        {},
                        InterstitialLoaded,
                        InterstitialLoadFailed,
                        InterstitialDisplayed,
                        InterstitialHidden,
                        InterstitialDisplayFailed,
                        InterstitialRevenuePaid};
    Kind _rewarded{"REWARDED",
                   {},
                   RewardedLoaded,
                   RewardedLoadFailed,
                   RewardedDisplayed,
                   RewardedHidden,
                   RewardedDisplayFailed,
                   RewardedRevenuePaid};
    std::map<std::string, Banner, std::less<>> _banners;
    Ref<AdScreen> _screen;
};

}  // namespace sandlark
