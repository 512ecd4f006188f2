/*
 * Keeps remote values in three layers: defaults, the last fetched set and the active set. Fetch
 * fills the second from the settings, and Activate copies it to the third. GetValue reads the
 * active set first and then the defaults, so fetched values have no effect until they are
 * activated. Each request returns a PlatformTask at once, and a later frame completes it.
 */
#include "engine/platform/LocalRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/Later.h"
#include "engine/platform/Network.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/scene/Time.h"

namespace sandlark {

// Copies of a task share this state, so the copy caught in a lambda completes the one that the
// caller holds. It is also why Succeed and Fail can be const.
struct PlatformTask::State {
    bool done = false;
    std::string error;
};

PlatformTask::PlatformTask() : _state(std::make_shared<State>()) {}

bool PlatformTask::IsDone() const {
    return _state->done;
}
bool PlatformTask::Failed() const {
    return _state->done && !_state->error.empty();
}
const std::string& PlatformTask::Error() const {
    return _state->error;
}
void PlatformTask::Succeed() const {
    _state->done = true;
}
void PlatformTask::Fail(std::string error) const {
    // Failed tells failure by a text that is not empty, so an empty one is replaced.
    _state->error = error.empty() ? "failed" : std::move(error);
    _state->done = true;
}

int64_t RemoteValue::LongValue() const {
    if (_value.IsBool()) return _value.AsBool() ? 1 : 0;
    if (_value.IsText()) {
        int64_t number = 0;
        const std::string& text = _value.AsText();
        // Reads the leading digits: "12abc" gives 12. Text that does not start with a number, or
        // one too large for 64 bits, leaves the 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }
    if (!_value.IsNumber()) return 0;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    const double number = std::trunc(_value.AsDouble());
    constexpr auto Least = static_cast<double>(std::numeric_limits<int64_t>::min());
    constexpr auto Most = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (number <= Least) return std::numeric_limits<int64_t>::min();
    // As a double the largest int64_t rounds up to 2^63, which no longer fits, so equality must be
    // caught here before the cast.
    if (number >= Most) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(number);
}

double RemoteValue::DoubleValue() const {
    if (_value.IsNumber()) return _value.AsDouble();
    if (_value.IsBool()) return _value.AsBool() ? 1 : 0;
    return 0;
}

bool RemoteValue::BooleanValue() const {
    if (_value.IsBool()) return _value.AsBool();
    if (_value.IsNumber()) return _value.AsDouble() != 0;
    return _value.IsText() && _value.AsText() == "true";
}

std::string RemoteValue::StringValue() const {
    if (_value.IsText()) return _value.AsText();
    if (_value.IsNull()) return {};
    // Anything but text and null comes back as its JSON, so a true gives "true".
    return _value.ToJson();
}

PlatformTask LocalRemoteConfig::SetDefaults(RemoteDefaults defaults) {
    // Merged at once, key by key: earlier defaults under other keys stay, and GetValue sees the
    // new ones before the task is done.
    for (auto& [key, value] : defaults) _defaults[key] = std::move(value);
    PlatformTask task;
    Later(0, {}, [task] { task.Succeed(); });
    return task;
}

PlatformTask LocalRemoteConfig::Fetch(double cacheSeconds) {
    PlatformTask task;
    // With 3600 s of cache and a fetch at 100, a call at 200 succeeds without reading the server,
    // even offline. A cache of 0 reads it again.
    if (_fetchedAt && Time::RealNow() - *_fetchedAt < cacheSeconds) {
        Later(0, {}, [task] { task.Succeed(); });
        return task;
    }
    Later(0, {}, [this, task] {
        // Failing before anything is cleared keeps the last fetched set and its time.
        if (!Network::IsReachable()) return task.Fail(OfflineError);
        _fetched.clear();
        const Value& server = PlatformSettings::Current().remoteValues;
        if (server.IsObject()) {
            for (const Value::Member& member : server.AsObject()) _fetched[member.key] = member.value;
        }
        _fetchedAt = Time::RealNow();
        task.Succeed();
    });
    return task;
}

PlatformTask LocalRemoteConfig::Activate() {
    PlatformTask task;
    Later(0, {}, [this, task] {
        // The whole set is replaced, so a key that the server no longer has falls back to its
        // default.
        _active = _fetched;
        task.Succeed();
    });
    return task;
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
    if (const auto found = _active.find(key); found != _active.end()) return RemoteValue(found->second);
    if (const auto found = _defaults.find(key); found != _defaults.end()) return RemoteValue(found->second);
    return {};
}

}  // namespace sandlark
