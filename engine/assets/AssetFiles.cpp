/*
 * Finds asset files in a list of directories and reads them afresh on each call, as nothing is
 * kept between calls.
 */
#include "engine/assets/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Errors.h"

namespace sandlark {

std::string AssetFiles::Read(const std::string& path) const {
    // For a missing file Locate gives an empty path, which fails to open, so one check covers both
    // faults.
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw AssetError(path + ": the asset is missing or cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> AssetFiles::List(const std::string& folder, const std::string& extension) const {
    std::set<std::string> names;
    for (const std::string& directory : _directories) {
        // With an error code, a directory that lacks this folder gives a loop of zero turns
        // instead of an exception.
        std::error_code absent;
        for (const auto& entry : std::filesystem::directory_iterator(directory + '/' + folder, absent)) {
            if (entry.path().extension() == extension) names.insert(entry.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

std::string AssetFiles::Locate(const std::string& path) const {
    for (const std::string& directory : _directories) {
        std::error_code absent;
        if (std::string file = directory + '/' + path; std::filesystem::is_regular_file(file, absent)) return file;
    }
    return {};
}

}  // namespace sandlark
