/*
 * Loads the settings on first use and keeps them in the engine's PlatformSystem, so later calls
 * return the same object and read no file.
 */
#include "engine/platform/PlatformSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/PlatformSystem.h"
#include "engine/scene/Device.h"
#include "engine/scene/Log.h"

namespace sandlark {
PlatformSettings& PlatformSettings::Current() {
    // A reference to the system's own slot, so the assignment below fills it for later calls.
    std::shared_ptr<PlatformSettings>& settings = SystemOf<PlatformSystem>().settings;
    if (settings) return *settings;
    settings = Resources::LoadAsset<PlatformSettings>(Value(Name));

    const std::filesystem::path path = std::filesystem::path(Device::DataDirectory()) / (std::string(Name) + ".json");
    std::ifstream file(path);
    // Having no file to lay over the settings is normal and gives no warning.
    if (Device::DataDirectory().empty() || !file) return *settings;
    std::stringstream text;
    text << file.rdbuf();
    try {
        Fields::Of(*settings).Read(Value::Parse(text.str(), path.string()), {});
    } catch (const std::exception& error) {
        // A file that cannot be read as settings costs a warning, and the game goes on.
        Log::Warning("The platform settings of the data directory are ignored: " + std::string(error.what()));
    }
    return *settings;
}

}  // namespace sandlark
