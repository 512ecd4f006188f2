#pragma once

#include "engine/scene/Fields.h"

namespace sandlark {

/// What the desktop stand-ins for the platform's services do: configs/PlatformSettings.json, over which the members
/// of a file of the same name in the data directory are laid.
struct PlatformSettings final : DataAsset {
    static constexpr const char* Name = "PlatformSettings";

    /// The settings of the current engine.
    static PlatformSettings& Current();

    void Describe(Fields& fields) override { FIELDS(adFill, adLoadSeconds, serverTimeAddress, remoteValues); }

    /// Whether an ad that is asked for while online is there to be shown.
    bool adFill = true;
    /// Real seconds that loading an ad takes.
    float adLoadSeconds = 0.5f;
    /// Of the web server whose "date" tells the time.
    std::string serverTimeAddress;
    /// What the remote configuration's server holds, `{"key": value, ...}`.
    Value remoteValues;
};

/// Any JSON, as it stands.
template <>
struct Codec<Value> {
    static void Read(Value& field, const Value& value, const ReadContext&) { field = value; }
    static Value Write(const Value& field) { return field; }
};

}  // namespace sandlark
