#pragma once

#include "app/Options.h"
#include "engine/scene/Engine.h"

namespace sandlark::app {

/// The engine's options for this game: all its component types and the assets that came with the program.
/// The caller adds the seed, the clock and the log.
EngineOptions GameOptions(const Options& options);

/// Has the current engine begin with that scene; an unknown one is a `UsageError`.
void OpenFirstScene(const std::string& name);

/// Where the player's progress is kept unless the command line says otherwise.
std::string UserDataDirectory();

}  // namespace sandlark::app
