/*
 * Paces the interstitials and passes on what ads earn. `OnUpdate` runs the first delay and then
 * the cooldown; when that is up and an ad is ready, it starts `TimerAd`, which calls `OpenIter` at
 * the end of its countdown. Apart from that, `OnCreate` subscribes to the revenue events, each of
 * which goes to both the attribution and the event service.
 */
#include "arcade_modes/pixel_action/WebSDK.h"

#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "arcade_modes/pixel_action/IPixelCharacterInput.h"
#include "arcade_modes/pixel_action/RemoteConfigManager.h"
#include "arcade_modes/pixel_action/TimerAd.h"
#include "engine/platform/LanguageCodes.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

#ifndef SANDLARK_ANALYTICS_KEY
#define SANDLARK_ANALYTICS_KEY ""
#endif

namespace sandlark::arcade_modes::pixel_action {

void WebSDK::Describe(Fields& fields) {
    FIELDS(_remoteConfigManager, _timerAd, _ads, _characterInputMobil, _jaFont, _texts);
}

void WebSDK::OnCreate() {
    IAdMediation& ads = Platform::Ads();
    for (Event<std::string, AdInfo>* revenue :
         {&ads.InterstitialRevenuePaid, &ads.RewardedRevenuePaid, &ads.BannerRevenuePaid, &ads.MRecRevenuePaid}) {
        // One handler serves all four formats; `info.adFormat` tells them apart in the logged
        // event.
        revenue->Add(this, &WebSDK::ReportRevenue);
    }
}

void WebSDK::OnStart() {
    CheckLang(Platform::Store().Language());
    // The key comes with the build's configuration, and is empty without one.
    Platform::Analytics().Activate(SANDLARK_ANALYTICS_KEY);
}

void WebSDK::CheckLang(std::string_view language) {
    _lang = LanguageCodes::CodeOf(language);
    LanguageCodes::Use(_lang);
}

void WebSDK::OnUpdate() {
    const float delta = Time::Delta();
    if (_isDelay) {
        _currentFirstTime += delta;
        // The first delay counts towards the cooldown as well. With a delay of 60 seconds and a
        // cooldown of 90, the first ad is due at 90, not at 150; with a delay longer than the
        // cooldown, it is due on the frame after the delay ends.
        _currentTime += delta;
        if (_currentFirstTime >= static_cast<double>(_remoteConfigManager->DelayTimeFirstInter())) _isDelay = false;
        return;
    }
    _currentTime += delta;
    if (_currentTime < static_cast<double>(_remoteConfigManager->InterCooldown())) return;
    // Reset before the ad is looked for, so a turn with no ad ready is skipped and the next try
    // comes a whole cooldown later.
    _currentTime = 0;
    if (Platform::Ads().IsInterstitialReady(_ads->InterstitialAdUnitId())) _timerAd->ActivationTimer();
}

void WebSDK::OpenIter() {
    // Starts the cooldown again from the ad itself, so the seconds of the countdown do not count
    // towards the next one.
    _currentTime = 0;
    if (_characterInputMobil) _characterInputMobil->Stop();
    _ads->ShowInterstitial();
}

void WebSDK::ReportRevenue(std::string unit, AdInfo info) {
    // Both services are given the mediation under a name of their own, which each looks up from
    // this one.
    const std::string_view mediation = Platform::Ads().Name();
    Platform::Attribution().TrackAdRevenue({.source = std::string(Platform::Attribution().SourceOf(mediation)),
                                            .revenue = info.revenue,
                                            .currency = Currency,
                                            .network = info.networkName,
                                            .unit = unit,
                                            .placement = info.placement});
    Platform::Events().LogEvent("ad_impression",
                                {{"ad_platform", std::string(Platform::Events().AdPlatformOf(mediation))},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", unit},
                                 {"ad_format", info.adFormat},
                                 {"value", info.revenue},
                                 {"currency", std::string(Currency)}});
}

}  // namespace sandlark::arcade_modes::pixel_action
