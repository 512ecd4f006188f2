/*
 * Runs queued calls on a later frame and gives access to the local platform services held by one
 * PlatformSystem. Later stores a call with its due time, and Interact runs the calls that have
 * come due. The free function and the static accessors look the system up afresh each time, so the
 * state lives in the system that SystemOf returns.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/platform/LocalAds.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalRemoteConfig.h"
#include "engine/platform/LocalStore.h"
#include "engine/platform/LocalWeb.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace sandlark {

PlatformSystem::PlatformSystem()
    : reachable(Engine::Current().Options().online),
      ads(std::make_unique<LocalAds>()),
      analytics(std::make_unique<LocalAnalytics>()),
      remoteConfig(std::make_unique<LocalRemoteConfig>()),
      web(std::make_unique<LocalWeb>()),
      store(std::make_unique<LocalStore>()) {}

// Defaulted here because unique_ptr can destroy the local services only where their types are
// complete, and the header merely declares them.
PlatformSystem::~PlatformSystem() = default;

void PlatformSystem::Later(float realSeconds, Ref<const Tracked> owner, Action call) {
    const bool owned = static_cast<bool>(owner);
    // The owned flag tells a call made without an owner, which runs regardless, from one whose
    // owner has gone since.
    _calls.push_back({Time::RealNow() + realSeconds, Time::Frame(), owner, owned, std::move(call)});
}

void PlatformSystem::Interact() {
    // An answer may ask for more, which then waits for a later frame.
    std::vector<Call> due;
    std::erase_if(_calls, [&](Call& call) {
        // Even a delay of zero waits: a call asked for in frame 10 runs in frame 11 at the
        // earliest.
        if (call.askedInFrame >= Time::Frame() || call.due > Time::RealNow() + 1e-6) return false;
        due.push_back(std::move(call));
        return true;
    });
    // Running from a separate list lets a call add to _calls while this loop goes on.
    for (Call& call : due) {
        if (!call.owned || call.owner) Guarded("a platform answer", call.call);
    }
}

void PlatformSystem::SceneUnloaded() {
    ads->SceneUnloaded();
}

void Later(float realSeconds, Ref<const Tracked> owner, Action call) {
    SystemOf<PlatformSystem>().Later(realSeconds, owner, std::move(call));
}

bool Network::IsReachable() {
    return SystemOf<PlatformSystem>().reachable;
}

void Network::SetReachable(bool reachable) {
    SystemOf<PlatformSystem>().reachable = reachable;
}

IAdMediation& Platform::Ads() {
    return *SystemOf<PlatformSystem>().ads;
}
IAnalytics& Platform::Analytics() {
    return *SystemOf<PlatformSystem>().analytics;
}
IEventAnalytics& Platform::Events() {
    return *SystemOf<PlatformSystem>().analytics;
}
IAttribution& Platform::Attribution() {
    return *SystemOf<PlatformSystem>().analytics;
}
IRemoteConfig& Platform::RemoteConfig() {
    return *SystemOf<PlatformSystem>().remoteConfig;
}
IWeb& Platform::Web() {
    return *SystemOf<PlatformSystem>().web;
}
IPublishingStore& Platform::Store() {
    return *SystemOf<PlatformSystem>().store;
}

}  // namespace sandlark
