#pragma once

namespace sandlark {

/// Whether the machine reaches the internet: the one switch that the ads, the remote configuration, the server date
/// and the analytics follow. It starts as `EngineOptions::online` says.
struct Network {
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace sandlark
