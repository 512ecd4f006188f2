#pragma once

#include <string_view>

namespace sandlark::core {

struct GameData;

/// What a store of saves away from the device needs. No such store is connected.
struct RemoteSave {
    /// Brings the device's progress into `remote`, which then holds the best of both. The two are loaded records.
    static void Merge(GameData& remote, GameData& device, const GameData& defaults);

    static void OnLoaded();
    static void OnLoadFailed(std::string_view error);
    static void OnSaved();
    static void OnSaveFailed(std::string_view error);
};

}  // namespace sandlark::core
