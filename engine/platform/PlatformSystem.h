#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Later.h"
#include "engine/scene/System.h"

namespace sandlark {

class LocalAds;
class LocalAnalytics;
class LocalRemoteConfig;
class LocalStore;
class LocalWeb;
struct PlatformSettings;

/// Holds the desktop stand-ins of the current engine and delivers their answers.
class PlatformSystem final : public System {
public:
    PlatformSystem();
    ~PlatformSystem() override;

    void Later(float realSeconds, Ref<const Tracked> owner, Action call);

    bool reachable;
    /// Once read, with the data directory's file laid over them.
    std::shared_ptr<PlatformSettings> settings;
    std::unique_ptr<LocalAds> ads;
    std::unique_ptr<LocalAnalytics> analytics;
    std::unique_ptr<LocalRemoteConfig> remoteConfig;
    std::unique_ptr<LocalWeb> web;
    std::unique_ptr<LocalStore> store;

private:
    struct Call {
        double due;
        int64_t askedInFrame;
        Ref<const Tracked> owner;
        bool owned;
        Action call;
    };

    void Interact() override;
    void SceneUnloaded() override;

    std::vector<Call> _calls;
};

}  // namespace sandlark
