/*
 * Serves reads and writes from a map in memory and writes it out as a whole. Changes only mark the
 * map as pending; the end of the frame, an explicit flush or destruction then saves it. After a
 * failed save the mark stays, and the end of the frame retries at intervals instead of each time.
 */
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/scene/Device.h"
#include "engine/scene/Log.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"
#include "engine/storage/PreferenceFile.h"

namespace sandlark {
namespace {

/// The values in memory, and when to write them.
class PreferenceSystem final : public System {
public:
    // `_file`, `_values` and `_pending` must stay declared in this order, as `Recovered` has its
    // answer only after `Load`.
    PreferenceSystem() : _file(Device::DataDirectory()), _values(_file.Load()), _pending(_file.Recovered()) {}
    ~PreferenceSystem() override { Flush(!_failing); }

    const Preference* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Preference value) {
        // The kind counts too: the number 1 and the text "1" differ.
        if (const Preference* old = Find(key); old && *old == value) return;
        _values.insert_or_assign(std::string(key), std::move(value));
        _pending = true;
    }

    void Clear() {
        _pending |= !_values.empty();
        _values.clear();
    }

    bool Flush(bool logFailure) {
        if (!_pending) return true;
        try {
            _file.Save(_values);
            _pending = _failing = false;
        } catch (const std::system_error& error) {
            if (logFailure) Log::Error(fmt::format("Cannot save the preferences: {}", error.what()));
            _failing = true;
            _retryTime = Time::RealNow() + RetrySeconds;
        }
        return !_pending;
    }

    void LateFrame() override {
        // The first failure is logged; the retries from here, 5 seconds apart, are silent until
        // one succeeds.
        if (!_failing || Time::RealNow() >= _retryTime) Flush(!_failing);
    }

private:
    static constexpr double RetrySeconds = 5;

    PreferenceFile _file;
    PreferenceMap _values;
    bool _pending;
    bool _failing = false;
    double _retryTime = 0;
};

PreferenceSystem& Store() {
    return SystemOf<PreferenceSystem>();
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // `get_if` gives null for a null pointer as well as for the other kind, so both cases end in
    // the fallback.
    const std::string* text = std::get_if<std::string>(Store().Find(key));
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* number = std::get_if<int>(Store().Find(key));
    return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::DeleteAll() {
    Store().Clear();
}

bool Preferences::Flush() {
    return Store().Flush(true);
}

// The copy is in the same file, so it reaches the disk no later than whatever replaces the value.
std::string Preferences::KeepUnreadable(std::string_view key) {
    const Preference* value = Store().Find(key);
    if (!value) return {};
    std::string name = fmt::format("{}.unreadable", key);
    // Stops at a name that is free or already holds this value, so repeated calls add no copies.
    // With "a.unreadable" taken by another value, "a.unreadable2" is tried next.
    for (int number = 2; Has(name) && *Store().Find(name) != *value; ++number) {
        name = fmt::format("{}.unreadable{}", key, number);
    }
    Store().Set(name, *value);
    return name;
}

}  // namespace sandlark
