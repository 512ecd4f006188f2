/*
 * Keeps a map of texts and whole numbers in a JSON file with a backup beside it. Reading tries the
 * main file first and lets the backup fill in only what is lacking; a damaged file stays marked in
 * its `File` until it can be renamed out of the way. Saving writes a temporary file in full, turns
 * the old main file into the backup and then moves the new one into place.
 */
#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets/Value.h"
#include "engine/base/Errors.h"
#include "engine/scene/Log.h"

namespace sandlark {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t MaxFileBytes = 32 << 20;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

/// An open file or directory on which every step is checked.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _path(path), _handle(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(_handle >= 0, _path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (_handle >= 0) close(_handle);
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(_handle, bytes.data(), bytes.size());
            Check(written > 0 || errno == EINTR, _path);
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    void SyncAndClose() {
        // Some file systems cannot sync a directory, and say so with EINVAL.
        Check(fsync(_handle) == 0 || errno == EINVAL, _path);
        // The handle is given up before the result is checked, so the destructor does not close it
        // a second time when this throws.
        Check(close(std::exchange(_handle, -1)) == 0, _path);
    }

private:
    std::string _path;
    int _handle;
};

std::string ReadBytes(const std::string& path) {
    const uintmax_t size = fs::file_size(path);
    if (size > MaxFileBytes) throw std::runtime_error(path + ": the file is too large");
    std::string bytes(size, '\0');
    Check(!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)).fail(), path);
    return bytes;
}

std::string ToJson(const PreferenceMap& values) {
    Value::Members members;
    for (const auto& [key, value] : values) {
        members.push_back({key, std::visit([](const auto& held) { return Value(held); }, value)});
    }
    return Value(std::move(members)).ToJson() + '\n';
}

}  // namespace

// Each path is built from the member before it, so the order of declaration matters. An empty
// directory gives ./preferences.json and ./preferences.json.bak.
PreferenceFile::PreferenceFile(const std::string& directory)
    : _directory(directory.empty() ? "." : directory),
      _main{_directory + "/preferences.json"},
      _backup{_main.path + ".bak"} {}

PreferenceMap PreferenceFile::Load() {
    PreferenceMap values;
    if (Read(_main, values)) return values;
    // What a damaged main file did yield stays: with a=1 there and a=0, b=2 in the backup, the
    // result is a=1, b=2.
    if (Read(_backup, values)) Log::Warning("The preferences were restored from " + _backup.path);
    _recovered = !values.empty();
    // A failed rename leaves the mark set, so `Save` tries again before it replaces anything.
    try {
        SetAsideIfDamaged(_main);
        SetAsideIfDamaged(_backup);
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
    return values;
}

void PreferenceFile::Save(const PreferenceMap& values) {
    fs::create_directories(_directory);
    SetAsideIfDamaged(_main);
    SetAsideIfDamaged(_backup);

    // Its name is fixed, so that a run that was killed leaves no litter for long.
    const std::string temporary = _main.path + ".tmp";
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(ToJson(values));
        // The bytes must be on disk before the rename, or a crash could leave the main name on a
        // partial file.
        file.SyncAndClose();
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }

    if (fs::exists(_main.path)) {
        // A link leaves no moment without the main file; not every file system has them.
        fs::remove(_backup.path);
        if (link(_main.path.c_str(), _backup.path.c_str()) != 0) fs::rename(_main.path, _backup.path);
    }
    fs::rename(temporary, _main.path);
    // Syncs the directory too, since the new names are entries in it.
    OpenFile(_directory, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

bool PreferenceFile::Read(File& file, PreferenceMap& values) {
    std::string problem;
    try {
        if (!fs::exists(file.path)) return false;
        const Value stored = Value::Parse(ReadBytes(file.path), file.path);
        for (const auto& [key, value] : stored.AsObject()) {
            // One bad value is skipped and marks the file, while the rest are still read; a failed
            // parse ends the reading.
            try {
                values.emplace(key, value.IsNumber() ? Preference(value.AsInt()) : value.AsText());
            } catch (const AssetError& error) {
                problem = error.what();
            }
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    file.damaged = !problem.empty();
    if (file.damaged) Log::Error(fmt::format("Cannot read the preferences: {:.400}", problem));
    return !file.damaged;
}

void PreferenceFile::SetAsideIfDamaged(File& file) {
    // Counts up from 1 past names already taken, as a rename would replace the file there. A
    // successful rename ends the loop, since the path is then gone.
    for (int number = 1; file.damaged && fs::exists(file.path); ++number) {
        const std::string aside = fmt::format("{}.unreadable{}", file.path, number);
        if (fs::exists(aside)) continue;
        fs::rename(file.path, aside);
        Log::Warning("The unreadable file is kept as " + aside);
    }
    file.damaged = false;
}

}  // namespace sandlark
