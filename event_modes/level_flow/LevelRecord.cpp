/*
 * Finds an event mode's slot in the game record and brings its level numbers into a usable state.
 * PrepareLevelData runs the steps in order: numbers that are missing or below 1 are renewed from
 * the defaults, then the maximum is cut to the levels there are. Each step saves only when it
 * changed something. Slots are passed by reference, so a renewal fills the record itself and not a
 * copy.
 */
#include "event_modes/level_flow/LevelRecord.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/save/SaveLoadService.h"

namespace sandlark::event_modes {

using namespace core;

std::optional<DefaultData>& ModeRecord(GameData& record, GameMode mode) {
    switch (mode) {
        case GameMode::ShootRagdoll_mode:
            return record.ShootData;
        case GameMode::DestroyRagdoll_mode:
            return record.DestroyData;
        case GameMode::ArcherRagdoll_mode:
            return record.ArcherData;
        case GameMode::RescueRagdoll_mode:
            return record.RescueRagdollData;
        case GameMode::SpearThrow_mode:
            return record.ThrowSpearData;
        case GameMode::Halloween_mode:
            return record.HalloweenData;
        case GameMode::StackAndFight_mode:
            return record.StackAndFightData;
        case GameMode::Skyslice_mode:
            return record.NinjaSandlarkData;
        default:
            throw OutOfRangeError("mode");
    }
}

EventLevelData* LevelDataOf(std::optional<DefaultData>& mode) {
    return mode && mode->EventLevelData ? &*mode->EventLevelData : nullptr;
}

bool NeedsRenewal(const EventLevelData* data) {
    return !data || data->MaxLevelNumber < 1 || data->CurrentLevelNumber < 1;
}

// A mode record that exists keeps its other data; only the level numbers are replaced. Without
// default numbers the maximum starts as 0 and is raised to 1, since NeedsRenewal would reject
// anything lower.
void RenewLevelData(std::optional<DefaultData>& mode, const std::optional<DefaultData>& defaults) {
    const int maximum = defaults && defaults->EventLevelData ? defaults->EventLevelData->MaxLevelNumber : 0;
    if (!mode) mode.emplace();
    mode->EventLevelData.emplace(std::max(maximum, 1));
}

// With 10 levels a maximum of 12 becomes 10, while 8 stays 8. The current level number is left
// alone.
bool FitToLevels(EventLevelData& data, int levelCount) {
    if (data.MaxLevelNumber <= levelCount) return false;
    data.MaxLevelNumber = levelCount;
    return true;
}

EventLevelData& PrepareLevelData(std::optional<DefaultData>& mode, const std::optional<DefaultData>& defaults,
                                 int levelCount, ISaveLoadService& saveLoadService) {
    if (NeedsRenewal(LevelDataOf(mode))) {
        RenewLevelData(mode, defaults);
        saveLoadService.Save();
    }
    // Looked up again because the renewal may just have created the numbers; after it the pointer
    // cannot be null.
    EventLevelData& data = *LevelDataOf(mode);
    if (FitToLevels(data, levelCount)) saveLoadService.Save();
    return data;
}

}  // namespace sandlark::event_modes
