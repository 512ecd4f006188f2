#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Value.h"

namespace sandlark {

/// The outcome of a call that answers on a later frame. A routine waits for it a frame at a time.
class PlatformTask {
public:
    PlatformTask();

    bool IsDone() const;
    bool Failed() const;
    /// Why it failed.
    const std::string& Error() const;

    void Succeed() const;
    void Fail(std::string error) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// A remote value, read as whichever type the caller wants. Whole numbers beyond 64 bits saturate.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(Value value) : _value(std::move(value)) {}

    int64_t LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    std::string StringValue() const;

private:
    Value _value;
};

using RemoteDefaults = std::vector<std::pair<std::string, Value>>;

/// Values that a server holds for the game, fetched and then activated; until then, and for keys that the server
/// lacks, the defaults.
class IRemoteConfig {
public:
    virtual PlatformTask SetDefaults(RemoteDefaults defaults) = 0;
    /// Asks the server unless what was fetched is younger than `cacheSeconds`.
    virtual PlatformTask Fetch(double cacheSeconds) = 0;
    virtual PlatformTask Activate() = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;

protected:
    ~IRemoteConfig() = default;
};

}  // namespace sandlark
