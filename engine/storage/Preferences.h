#pragma once

#include <string>
#include <string_view>

namespace sandlark {

/// Texts and whole numbers that survive a restart, in preferences.json in the data directory. Changes reach the disk
/// at the end of the frame and at shutdown. While the disk fails they live on in memory, and the old file stays.
struct Preferences {
    static bool Has(std::string_view key);
    /// `fallback` when the key is absent or holds the other kind of value.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void DeleteAll();

    /// Writes what is pending now, and tells whether all is safely on disk. It logs the error when not.
    static bool Flush();
    /// For a value that its reader cannot make sense of and is about to replace: copies it to a key of its own,
    /// "<key>.unreadable" or that with a number, and gives that key.
    static std::string KeepUnreadable(std::string_view key);
};

}  // namespace sandlark
