#pragma once

#include <optional>

#include "core/save/ModeData.h"
#include "core/scenes/Scenes.h"

namespace sandlark::core {
struct GameData;
class ISaveLoadService;
}  // namespace sandlark::core

namespace sandlark::event_modes {

/// The part of a record that belongs to an event mode; an out-of-range error for a mode that has none.
std::optional<core::DefaultData>& ModeRecord(core::GameData& record, core::GameMode mode);
/// The level numbers of an event mode's record: null when the mode's record or its numbers are missing.
core::EventLevelData* LevelDataOf(std::optional<core::DefaultData>& mode);
/// Whether they must be set up anew: missing, or with a maximum or a current level below 1.
bool NeedsRenewal(const core::EventLevelData* data);
/// Starts the mode over at level 1, with the default record's maximum.
void RenewLevelData(std::optional<core::DefaultData>& mode, const std::optional<core::DefaultData>& defaults);
/// Lowers a maximum above the levels there are, so that the levels past them are replays; whether it changed.
bool FitToLevels(core::EventLevelData& data, int levelCount);

/// All of that for a root that reads its mode's record directly. Saves what it changes.
core::EventLevelData& PrepareLevelData(std::optional<core::DefaultData>& mode,
                                       const std::optional<core::DefaultData>& defaults, int levelCount,
                                       core::ISaveLoadService& saveLoadService);

}  // namespace sandlark::event_modes
