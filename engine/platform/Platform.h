#pragma once

#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/PublishingStore.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Web.h"

namespace sandlark {

/// The services that a phone's game finds around it. Here each is a stand-in of the desktop that keeps to the same
/// contract: what the network switch and the settings allow happens on a later frame, and reports go to
/// analytics.log in the data directory, a JSON text a line.
struct Platform {
    static IAdMediation& Ads();
    /// The one that takes JSON bodies.
    static IAnalytics& Analytics();
    /// The one that takes typed parameters.
    static IEventAnalytics& Events();
    static IAttribution& Attribution();
    static IRemoteConfig& RemoteConfig();
    static IWeb& Web();
    static IPublishingStore& Store();
};

}  // namespace sandlark
