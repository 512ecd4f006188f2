#include "app/Game.h"

#include <fmt/format.h>

#include <filesystem>

#include "app/ComponentTypes.h"
#include "engine/scene/SceneManager.h"

namespace sandlark::app {
namespace {

// Beside the program in a build directory, above it for the tests, and under share/ in an installed copy.
std::string AssetDirectory() {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/sandlark/assets", "../assets"}) {
        if (std::filesystem::is_directory(home / place)) return home / place;
    }
    throw AssetError(fmt::format("the assets are missing: there is no {}/assets", home.string()));
}

}  // namespace

EngineOptions GameOptions(const Options& options) {
    EngineOptions engine;
    RegisterAllTypes(engine.types);
    engine.assetDirectories = {AssetDirectory()};
    engine.dataDirectory = options.dataDirectory;
    engine.screenSize = options.size.value_or(engine.screenSize);
    engine.mobile = options.touch;
    return engine;
}

void OpenFirstScene(const std::string& name) {
    if (!SceneManager::Exists(name)) {
        throw UsageError(fmt::format("there is no scene \"{}\" (scenes/{}.json); the scenes are {}", name, name,
                                     fmt::join(Resources::Files().List("scenes", ".json"), ", ")));
    }
    SceneManager::Load(name);
}

std::string UserDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/sandlark", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/sandlark", home);
    throw UsageError("neither XDG_DATA_HOME nor HOME is set: name a place for the progress with --data-dir");
}

}  // namespace sandlark::app
