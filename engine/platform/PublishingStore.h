#pragma once

#include <string>
#include <string_view>

namespace sandlark {

/// The publishing service's store of whole numbers and its idea of the player's language.
class IPublishingStore {
public:
    virtual int GetInt(std::string_view key, int fallback) = 0;
    /// With `saveNow`, a changed value is on disk before this returns.
    virtual void SetInt(std::string_view key, int value, bool saveNow) = 0;
    /// A language's name in English, such as "Russian".
    virtual std::string Language() = 0;

protected:
    ~IPublishingStore() = default;
};

}  // namespace sandlark
