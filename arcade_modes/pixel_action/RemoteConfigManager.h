#pragma once

#include "engine/base/Math.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/scene/Component.h"

namespace sandlark {
class UiRect;
}

namespace sandlark::arcade_modes::pixel_action {

class AdquornAdss;

/// The values that the server sets for the phase, fetched once on its first frame: the pacing of interstitials, the
/// banner, the multiplier of the timed offers and the gems after an ad. Until the fetch has succeeded, and for good
/// when it fails, they are the built-in ones.
class RemoteConfigManager final : public Component {
public:
    void Describe(Fields& fields) override;

    int64_t InterCooldown() const { return _interCooldown; }
    int64_t DelayTimeFirstInter() const { return _delayTimeFirstInter; }
    int64_t RewardWheelX() const { return _rewardWheelX; }
    int64_t InterCountReward() const { return _interCountReward; }

    int64_t GetLong(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    double GetDouble(std::string_view key) const;

private:
    void OnStart() override;
    Routine FetchValues();

    Ref<AdquornAdss> _ads;
    /// Moved to `_position` when the banner shows, to clear it.
    std::vector<Ref<UiRect>> _panels;
    Vec2 _position;

    int64_t _interCooldown = 60;
    int64_t _delayTimeFirstInter = 60;
    bool _boolBanner = false;
    int64_t _rewardWheelX = 1;
    int64_t _interCountReward = 1;
    bool _isInitialized = false;
    /// What the service gives for a key that its server lacks.
    RemoteDefaults _defaults{{"interCooldown", 90},
                             {"interFirstDelay", 90},
                             {"boolBanner", true},
                             {"rewardWheelX", 1},
                             {"interCountReward", 1}};
};

/// A remote count as a whole number of `int`, of which a negative one is 0.
int SaturatedCount(int64_t value);

}  // namespace sandlark::arcade_modes::pixel_action
