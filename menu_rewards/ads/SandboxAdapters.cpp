/*
 * Holds the sandbox still while an ad is open and sets it going again afterwards. Both kinds of ad
 * open through Hold and end through Release, whether they close, fail or time out. Failures also
 * show a notice, after the release. The endings of an interstitial stop the loop timer as well.
 */
#include "menu_rewards/ads/SandboxAdapters.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/camera/MapScroller.h"
#include "core/input/InputRoot.h"
#include "core/save/SandboxData.h"
#include "engine/audio/Audio.h"
#include "sandbox_screen/hud/TimeMenu.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

namespace {

// Passes one flag to each part that must know of the ad, so that opening and closing reach the
// same parts, with the leaderboard as the one exception.
void SetAdActive(const AdsSettings& sandbox, bool active) {
    sandbox.Input->ChangeEnteringPossibility(active);
    sandbox.TimeMenu->OnAdActive(active);
    sandbox.ScrollerActive->OnAdActive(active);
    sandbox.DragAndDropEntity->OnAdActivate(active);
    // The start of an ad is always passed on, but its end only once the tutorial is done.
    if (active || sandbox.SandboxData->TutorialDone) sandbox.HUDAds->LeaderboardHandler()->OnAdActive(active);
}

void Hold(const AdsSettings& sandbox) {
    sandbox.TimeMenu->SetPause();
    SetAdActive(sandbox, true);
}

void Release(const AdsSettings& sandbox) {
    Audio::SetListenerVolume(1);
    sandbox.TimeMenu->SetPlay();
    SetAdActive(sandbox, false);
}

}  // namespace

void InterstialCommon::OnInterOpen() {
    Log::Info("Inter started");
    AnalyticEvents::OnInterstialStarted();
    _settings.ItemsContainer->RemoveUnConstructed();
    OnOpened();
}

void InterstialCommon::OnInterClose(bool wasShown) {
    AnalyticEvents::OnInterstialShown(wasShown);
    Log::Info("Inter shown");
    // Runs even if wasShown is false, because OnInterOpen has already put the sandbox on hold.
    OnClosed();
    _settings.AdsLoopTimer->TryStopLoop();
}

void InterstialCommon::OnInterError(std::string_view error) {
    OnInterOffline();
    Log::Info(error);
}

void InterstialCommon::OnInterOffline() {
    OnClosed();
    _settings.Notations->ShowNotation(NotationType::AdsFailure);
    _settings.AdsLoopTimer->TryStopLoop();
}

void InterstialCommon::OnOpened() {
    Hold(_settings);
}

void InterstialCommon::OnClosed() {
    Release(_settings);
}

void RewardCommon::OnOpened() {
    Log::Info("Reward opened");
    Hold(_settings);
}

void RewardCommon::OnClosed() {
    Log::Info("Reward closed");
    Release(_settings);
}

void RewardCommon::OnRewardError(std::string_view error) {
    OnClosed();
    _settings.Notations->ShowNotation(NotationType::AdsFailure);
    Log::Info(error);
}

void RewardSocial::StartRewardedAd(Action /*rewardDone*/, Action /*rewardClose*/) {
    OnOpened();
    _settings.AdsLoopTimer->TryStopLoop();
    // Closes the ad after 20 real seconds unless StopDelay comes first. Stopping the loop timer
    // again ends a loop that was started while the ad was open.
    _timeout.Start(*_settings.Coroutine, [this] {
        OnClosed();
        _settings.AdsLoopTimer->TryStopLoop();
    });
}

}  // namespace sandlark::menu_rewards
