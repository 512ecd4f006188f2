/*
 * Brings the remote values into the phase with a coroutine started by OnStart. It sets the
 * defaults, fetches and activates, in that order, looking at each task once per frame; a failure
 * logs a warning and ends the coroutine with no retry. The members behind the header's getters are
 * filled after all three succeed, whereas GetLong and its siblings ask the service at each call.
 */
#include "arcade_modes/pixel_action/RemoteConfigManager.h"

#include <climits>

#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiRect.h"

namespace sandlark::arcade_modes::pixel_action {

int SaturatedCount(int64_t value) {
    // The clamp works in 64 bits before the cast, so a large value cannot wrap: -5 becomes 0 and
    // 5000000000 becomes INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
}

void RemoteConfigManager::Describe(Fields& fields) {
    FIELDS(_ads, _panels, _position);
}

void RemoteConfigManager::OnStart() {
    StartCoroutine(FetchValues());
}

Routine RemoteConfigManager::FetchValues() {
    if (_isInitialized) co_return;
    IRemoteConfig& config = Platform::RemoteConfig();

    const PlatformTask defaults = config.SetDefaults(_defaults);
    while (!defaults.IsDone()) co_await NextFrame();
    if (defaults.Failed()) {
        Log::Warning("SetDefaultsAsync failed: " + defaults.Error());
        co_return;
    }
    const PlatformTask fetch = config.Fetch(0);
    while (!fetch.IsDone()) co_await NextFrame();
    if (fetch.Failed()) {
        Log::Warning("FetchAsync failed: " + fetch.Error());
        co_return;
    }
    const PlatformTask activate = config.Activate();
    while (!activate.IsDone()) co_await NextFrame();
    if (activate.Failed()) {
        Log::Warning("ActivateAsync failed: " + activate.Error());
        co_return;
    }

    // Nothing is copied before this point, so a failure leaves the members' own initial values,
    // not those of `_defaults`: the cooldown stays 60, while a successful fetch that lacks the key
    // gives 90.
    _interCooldown = GetLong("interCooldown");
    _delayTimeFirstInter = GetLong("interFirstDelay");
    _boolBanner = GetBool("boolBanner");
    _rewardWheelX = GetLong("rewardWheelX");
    _interCountReward = GetLong("interCountReward");
    // `_boolBanner` starts as false, so without a successful fetch no banner is loaded here and
    // the panels stay where they are.
    if (_boolBanner) {
        _ads->LoadBanner();
        for (const Ref<UiRect>& panel : _panels) panel->SetOffset(_position);
    }
    // Set at the very end, so a run that failed does not count as initialized.
    _isInitialized = true;
}

int64_t RemoteConfigManager::GetLong(std::string_view key) const {
    return Platform::RemoteConfig().GetValue(key).LongValue();
}
std::string RemoteConfigManager::GetString(std::string_view key) const {
    return Platform::RemoteConfig().GetValue(key).StringValue();
}
bool RemoteConfigManager::GetBool(std::string_view key) const {
    return Platform::RemoteConfig().GetValue(key).BooleanValue();
}
double RemoteConfigManager::GetDouble(std::string_view key) const {
    return Platform::RemoteConfig().GetValue(key).DoubleValue();
}

}  // namespace sandlark::arcade_modes::pixel_action
