#include "event_modes/level_flow/LevelRecord.h"

#include <algorithm>

#include "core/save/SaveLoadService.h"

namespace sandlark::event_modes {

using namespace core;

EventLevelData* LevelDataOf(std::optional<DefaultData>& mode) {
    return mode && mode->EventLevelData ? &*mode->EventLevelData : nullptr;
}

bool NeedsRenewal(const EventLevelData* data) {
    return !data || data->MaxLevelNumber < 1 || data->CurrentLevelNumber < 1;
}

void RenewLevelData(std::optional<DefaultData>& mode, const std::optional<DefaultData>& defaults) {
    const int maximum = defaults && defaults->EventLevelData ? defaults->EventLevelData->MaxLevelNumber : 0;
    if (!mode) mode.emplace();
    mode->EventLevelData.emplace(std::max(maximum, 1));
}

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
    EventLevelData& data = *LevelDataOf(mode);
    if (FitToLevels(data, levelCount)) saveLoadService.Save();
    return data;
}

}  // namespace sandlark::event_modes
