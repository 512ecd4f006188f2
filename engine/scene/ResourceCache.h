/*
 * Holds an engine's files and blueprints, with templates and data assets kept under the text that
 * names them.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/assets/Blueprints.h"
#include "engine/scene/Resources.h"

namespace sandlark {

/// What `Resources` has loaded for one engine.
struct ResourceCache {
    explicit ResourceCache(std::vector<std::string> directories) : files(std::move(directories)), blueprints(files) {}

    // Must stay ahead of `blueprints`, which is constructed from it: members are initialised in
    // order of declaration.
    AssetFiles files;
    std::optional<Blueprints> blueprints;
    std::map<std::string, std::unique_ptr<SceneObject>> templates;
    std::map<std::string, std::shared_ptr<DataAsset>> assets;
};

}  // namespace sandlark
