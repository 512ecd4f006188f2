#pragma once

#include <string>
#include <vector>

#include "engine/assets/Value.h"

namespace sandlark {

/// The packaged files, named by their paths below the asset directories; the first directory that has one wins.
class AssetFiles {
public:
    explicit AssetFiles(std::vector<std::string> directories) : _directories(std::move(directories)) {}

    bool Exists(const std::string& path) const { return !Locate(path).empty(); }
    /// The bytes of a file; a missing one is an `AssetError`.
    std::string Read(const std::string& path) const;
    Value ReadJson(const std::string& path) const { return Value::Parse(Read(path), path); }
    /// The sorted names, without their extension (".json"), of the files directly in a folder.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

private:
    std::string Locate(const std::string& path) const;

    std::vector<std::string> _directories;
};

}  // namespace sandlark
