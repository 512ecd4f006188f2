#pragma once

#include <map>
#include <optional>

#include "engine/platform/RemoteConfig.h"

namespace sandlark {

/// Its server is the settings' `remoteValues`; offline a fetch fails with "Offline".
class LocalRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* OfflineError = "Offline";

    PlatformTask SetDefaults(RemoteDefaults defaults) override;
    PlatformTask Fetch(double cacheSeconds) override;
    PlatformTask Activate() override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    std::map<std::string, Value, std::less<>> _defaults;
    std::map<std::string, Value, std::less<>> _fetched;
    std::map<std::string, Value, std::less<>> _active;
    std::optional<double> _fetchedAt;
};

}  // namespace sandlark
