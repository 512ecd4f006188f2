/*
 * Plays the part of an ad service with local screens and strips. Interstitials and rewarded ads
 * share Load and Show, and a Kind holds what differs between them: the format name, the units'
 * states and the events to raise. A load makes a unit ready, and a show uses that up, so each show
 * needs a load of its own. Banners keep separate flags, which Refresh turns into visibility.
 * Events go out through Later, so no handler runs inside the call that caused it.
 */
#include "engine/platform/LocalAds.h"

#include "engine/platform/AdScreen.h"
#include "engine/platform/Later.h"
#include "engine/platform/Network.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiRect.h"

namespace sandlark {

AdInfo LocalAds::InfoOf(const std::string& unit, const char* format) {
    return {.adUnitIdentifier = unit, .adFormat = format, .networkName = NetworkName, .placement = {}, .revenue = 0};
}

void LocalAds::Initialize() {
    Later(0, this, [this] { Initialized.Raise(); });
}

void LocalAds::LoadInterstitial(const std::string& unit) {
    Load(_interstitials, unit);
}
bool LocalAds::IsInterstitialReady(const std::string& unit) const {
    const auto found = _interstitials.units.find(unit);
    return found != _interstitials.units.end() && found->second.ready;
}
void LocalAds::ShowInterstitial(const std::string& unit) {
    Show(_interstitials, unit, InterstitialSeconds);
}

void LocalAds::LoadRewardedAd(const std::string& unit) {
    Load(_rewarded, unit);
}
bool LocalAds::IsRewardedAdReady(const std::string& unit) const {
    const auto found = _rewarded.units.find(unit);
    return found != _rewarded.units.end() && found->second.ready;
}
void LocalAds::ShowRewardedAd(const std::string& unit) {
    Show(_rewarded, unit, RewardedSeconds);
}

void LocalAds::Load(Kind& kind, const std::string& unit) {
    // Each request takes a new number. With two quick loads of a unit, the answers carry 1 and 2
    // while the count stands at 2, so the first is dropped and one event is raised for both.
    const int load = ++kind.units[unit].loads;
    Later(PlatformSettings::Current().adLoadSeconds, this, [this, &kind, unit, load] {
        Unit& state = kind.units[unit];
        if (state.loads != load) return;
        // The network and the fill are looked at when the answer is due, not when the load was
        // asked for. A failure also takes away the readiness left by an earlier load.
        if (!Network::IsReachable() || !PlatformSettings::Current().adFill) {
            state.ready = false;
            kind.loadFailed.Raise(unit, {Network::IsReachable() ? NoFillError : OfflineError});
            return;
        }
        state.ready = true;
        kind.loaded.Raise(unit, InfoOf(unit, kind.format));
    });
}

void LocalAds::Show(Kind& kind, const std::string& unit, float seconds) {
    const AdInfo info = InfoOf(unit, kind.format);
    Unit& state = kind.units[unit];
    // A unit that was never loaded gets a fresh entry here, which is not ready, and so fails too.
    // The return comes before `ready` is cleared, so a loaded ad refused because another is on
    // screen can still be shown later.
    if (!state.ready || _screen) {
        Later(0, this, [&kind, unit, info] { kind.displayFailed.Raise(unit, {"The ad is not ready"}, info); });
        return;
    }
    state.ready = false;
    const Ref<SceneObject> screen = Instantiate(Resources::LoadTemplate(Value("Platform/AdScreen")));
    _screen = screen->GetComponent<AdScreen>();
    // The address tells the kinds apart; only a rewarded ad gets the skip button and can raise a
    // reward.
    const bool rewarded = &kind == &_rewarded;
    _screen->Play(seconds, rewarded, [this, &kind, unit, info, rewarded](bool watched) {
        // The screen calls back from within its Finish, before it is destroyed, so the events wait
        // for a later frame. The reward must come before the hidden event, which listeners may
        // take as the end of the ad.
        Later(0, this, [this, &kind, unit, info, rewarded, watched] {
            if (rewarded && watched) RewardedReceivedReward.Raise(unit, {"Reward", 1}, info);
            kind.hidden.Raise(unit, info);
        });
    });
    Later(0, this, [&kind, unit, info] {
        kind.displayed.Raise(unit, info);
        kind.revenuePaid.Raise(unit, info);
    });
}

void LocalAds::CreateBanner(const std::string& unit, BannerPosition position) {
    Banner& banner = _banners[unit];
    // A second call for the same unit keeps its strip and only moves it to the new edge.
    if (!banner.strip) banner.strip = Instantiate(Resources::LoadTemplate(Value("Platform/Banner")));
    const float edge = position == BannerPosition::BottomCenter ? 0.f : 1.f;
    banner.strip->Find("Strip")->GetComponent<UiRect>()->SetAnchors({{0.5f, edge}, {0.5f, edge}});
    banner.strip->SetActive(false);
    Later(PlatformSettings::Current().adLoadSeconds, this, [this, unit] {
        // Looked up with find, since the scene may have been unloaded meanwhile and operator[]
        // would bring the forgotten banner back.
        const auto found = _banners.find(unit);
        if (found == _banners.end()) return;
        found->second.loaded = Network::IsReachable() && PlatformSettings::Current().adFill;
        Refresh(unit);
    });
}

void LocalAds::SetBannerWidth(const std::string& unit, float width) {
    const auto found = _banners.find(unit);
    if (found == _banners.end() || !found->second.strip) return;
    const Ref<UiRect> rect = found->second.strip->Find("Strip")->GetComponent<UiRect>();
    // Only the width changes: 320 points become 320 * 2.4 = 768 pixels, and the height stays.
    rect->SetSize({width * PixelsPerPoint, rect->Size().y});
}

void LocalAds::ShowBanner(const std::string& unit) {
    // The wish is kept even before the banner is created or loaded; Refresh acts on it once the
    // load succeeds.
    _banners[unit].shown = true;
    Refresh(unit);
}

void LocalAds::HideBanner(const std::string& unit) {
    _banners[unit].shown = false;
    Refresh(unit);
}

void LocalAds::Refresh(const std::string& unit) {
    Banner& banner = _banners[unit];
    const bool visible = banner.strip && banner.loaded && banner.shown;
    if (banner.strip) banner.strip->SetActive(visible);
    // Revenue is raised once for each entry in `_banners`, at its first appearance, however often
    // the banner is hidden and shown again.
    if (!visible || banner.paid) return;
    banner.paid = true;
    const AdInfo info = InfoOf(unit, "BANNER");
    Later(0, this, [this, unit, info] { BannerRevenuePaid.Raise(unit, info); });
}

// The flags go along with the strips, so in the next scene a unit has to be created anew, and its
// first appearance raises revenue again.
void LocalAds::SceneUnloaded() {
    _banners.clear();
}

}  // namespace sandlark
