/*
 * Carries an ad of the menu or a mode from opening to closing. An interstitial turns the listed
 * systems off when it opens and on again however it ends, while a rewarded ad touches only the
 * sound. In both, a failure closes the ad first and then shows the notice.
 */
#include "menu_rewards/ads/MiniGameAdapters.h"

#include "core/analytics/AnalyticEvents.h"
#include "engine/audio/Audio.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

void MiniGameInterstialCommon::OnInterOpen() {
    Log::Info("Inter started");
    for (const Ref<IDisablingSystem>& system : _disabledSystems) system->Deactivate();
    AnalyticEvents::OnInterstialStarted();
    OnOpened();
}

void MiniGameInterstialCommon::OnInterClose(bool wasShown) {
    AnalyticEvents::OnInterstialShown(wasShown);
    if (wasShown) {
        Log::Info("Inter shown");
        OnClosed();
    }
    // Runs even if nothing was shown, because OnInterOpen has already turned the systems off.
    ActivateSystems();
}

void MiniGameInterstialCommon::OnInterError(std::string_view error) {
    // An error ends the ad just as being offline does, and adds only the log entry.
    OnInterOffline();
    Log::Info(error);
}

void MiniGameInterstialCommon::OnInterOffline() {
    OnClosed();
    _miniGameNotationsWindow->ShowNotation(NotationType::AdsFailure);
}

void MiniGameInterstialCommon::OnOpened() {
    Log::Info("Interstial opened");
}

void MiniGameInterstialCommon::OnClosed() {
    Log::Info("Interstial closed");
    Audio::SetListenerVolume(1);
    ActivateSystems();
}

void MiniGameInterstialCommon::ActivateSystems() {
    for (const Ref<IDisablingSystem>& system : _disabledSystems) system->Activate();
}

void MiniGameRewardCommon::OnOpened() {
    Log::Info("Reward opened");
}

void MiniGameRewardCommon::OnClosed() {
    Log::Info("Reward closed");
    Audio::SetListenerVolume(1);
}

void MiniGameRewardCommon::OnRewardError(std::string_view error) {
    OnClosed();
    _miniGameNotationsWindow->ShowNotation(NotationType::AdsFailure);
    Log::Info(error);
}

void MiniGameRewardSocial::StartRewardedAd(Action /*rewardDone*/, Action /*rewardClose*/) {
    OnOpened();
    // Closes the ad after 20 real seconds unless StopDelay comes first.
    _timeout.Start(_coroutine, [this] { OnClosed(); });
}

}  // namespace sandlark::menu_rewards
