/*
 * Keeps one interstitial and one rewarded ad requested from the platform's ad mediation, and turns
 * its events into rewards, error callbacks and new loads. Initialization starts both loads; after
 * that the hidden, failed-load and failed-display events keep them going. Each kind counts its
 * failed loads in a row, which sets the wait before the next try. ShowRewarded stores the caller's
 * callbacks, and the later ad events run them.
 */
#include "arcade_modes/pixel_action/AdquornAdss.h"

#include <cmath>

#include "arcade_modes/pixel_action/CoinWallet.h"
#include "arcade_modes/pixel_action/RemoteConfigManager.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {

void AdquornAdss::Describe(Fields& fields) {
    FIELDS(_remoteConfigManager, rewardedAdUnitId, interstitialAdUnitId, bannerAdUnitId, _message, _textRewar, _wallet,
           _backgroundBanner, _widthBanner);
}

void AdquornAdss::OnStart() {
    IAdMediation& ads = Platform::Ads();
    // Added before Initialize() so that the event finds its handler even if it is raised during
    // that call.
    ads.Initialized.Add(this, [this] {
        Log::Info("The ads are ready");
        LoadInterstitial();
        LoadRewardedAd();
    });
    ads.Initialize();

    // A successful load ends the row of failures, so the next failure waits 2 seconds again.
    ads.RewardedLoaded.Add(this, [this](const std::string&, const AdInfo&) { _retryAttemptReward = 0; });
    ads.RewardedLoadFailed.Add(this, &AdquornAdss::OnRewardedLoadFailed);
    ads.RewardedHidden.Add(this, &AdquornAdss::LoadRewardedAd);
    ads.RewardedDisplayFailed.Add(this, &AdquornAdss::OnRewardedDisplayFailed);
    ads.RewardedReceivedReward.Add(this, &AdquornAdss::OnRewardedReceived);

    ads.InterstitialLoaded.Add(this, [this](const std::string&, const AdInfo&) { _retryAttemptInter = 0; });
    ads.InterstitialLoadFailed.Add(this, &AdquornAdss::OnInterstitialLoadFailed);
    ads.InterstitialHidden.Add(this, &AdquornAdss::OnInterstitialHidden);
    ads.InterstitialDisplayFailed.Add(this, &AdquornAdss::LoadInterstitial);
}

void AdquornAdss::LoadBanner() {
    Platform::Ads().CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    Platform::Ads().SetBannerWidth(bannerAdUnitId, BannerWidth);
    ShowBanner();
}

void AdquornAdss::ShowBanner() {
    Platform::Ads().ShowBanner(bannerAdUnitId);
}

void AdquornAdss::HideBanner() {
    Platform::Ads().HideBanner(bannerAdUnitId);
}

void AdquornAdss::ShowInterstitial() {
    Platform::Ads().ShowInterstitial(interstitialAdUnitId);
}

void AdquornAdss::LoadInterstitial() {
    Platform::Ads().LoadInterstitial(interstitialAdUnitId);
}

void AdquornAdss::LoadRewardedAd() {
    Platform::Ads().LoadRewardedAd(rewardedAdUnitId);
}

void AdquornAdss::ShowRewarded(Action action, Action error) {
    // Stored before the readiness check, since both the not-ready path below and a failed display
    // run it. An empty error also replaces the one from an earlier call.
    _currentActionError = std::move(error);
    if (Platform::Ads().IsRewardedAdReady(rewardedAdUnitId)) {
        // Kept only when an ad is really shown; OnRewardedReceived runs it later.
        _currentActionReward = std::move(action);
        Platform::Ads().ShowRewardedAd(rewardedAdUnitId);
        return;
    }
    Log::Info("Rewarded not ready");
    if (_currentActionError) _currentActionError();
}

void AdquornAdss::OnInterstitialLoadFailed() {
    ++_retryAttemptInter;
    // The wait is 2 to the power of the failures in a row, capped at 5: 2, 4, 8, 16, then 32
    // seconds for each further failure.
    StartCoroutine(LoadAfter(std::exp2f(static_cast<float>(std::min(InterstitialRetryCap, _retryAttemptInter))), true));
}

void AdquornAdss::OnRewardedLoadFailed() {
    ++_retryAttemptReward;
    // The lower cap of 3 gives waits of 2, 4, then 8 seconds, so a rewarded ad is retried more
    // often.
    StartCoroutine(LoadAfter(std::exp2f(static_cast<float>(std::min(RewardedRetryCap, _retryAttemptReward))), false));
}

Routine AdquornAdss::LoadAfter(float seconds, bool interstitial) {
    co_await Seconds(seconds);
    interstitial ? LoadInterstitial() : LoadRewardedAd();
}

void AdquornAdss::OnInterstitialHidden() {
    LoadInterstitial();
    // The next ad is requested before this check, so a gift of zero skips the message but not the
    // load.
    const int gems = SaturatedCount(_remoteConfigManager->InterCountReward());
    if (gems <= 0) return;
    _textRewar->SetText("+" + std::to_string(gems));
    _message->SetActive(true);
    StartCoroutine(StartDisableMessage());
}

Routine AdquornAdss::StartDisableMessage() {
    co_await Seconds(BonusSeconds);
    // The value may have arrived since the message showed.
    const int gems = SaturatedCount(_remoteConfigManager->InterCountReward());
    // Pays the count read after the wait, not the one in the text: a message of +2 pays 5 if the
    // setting has become 5, and nothing if it has become 0.
    if (gems > 0) _wallet->AddGem(gems);
    _message->SetActive(false);
}

void AdquornAdss::OnRewardedReceived() {
    if (_currentActionReward) _currentActionReward();
}

void AdquornAdss::OnRewardedDisplayFailed() {
    if (_currentActionError) _currentActionError();
    LoadRewardedAd();
}

}  // namespace sandlark::arcade_modes::pixel_action
