#pragma once

#include <map>
#include <string>
#include <variant>

namespace sandlark {

using Preference = std::variant<std::string, int>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

/// preferences.json and its backup, the last good file before it. Whenever the program dies, one of them is whole.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::string& directory);

    /// Never fails: what a damaged or missing file lacks comes from the backup, and a damaged one is set aside.
    PreferenceMap Load();
    /// Whether `Load` had to turn to the backup or to a damaged file, so that the result should be saved.
    bool Recovered() const { return _recovered; }
    /// Throws `std::system_error`, and has then lost nothing.
    void Save(const PreferenceMap& values);

private:
    struct File {
        std::string path;
        /// It cannot be read in full, and has yet to be set aside.
        bool damaged = false;
    };

    /// Adds the values that `values` lacks, and tells whether the file was there and sound.
    static bool Read(File& file, PreferenceMap& values);
    static void SetAsideIfDamaged(File& file);

    std::string _directory;
    File _main;
    File _backup;
    bool _recovered = false;
};

}  // namespace sandlark
