#pragma once

#include <optional>

#include "core/save/Milestones.h"
#include "engine/scene/Component.h"

namespace sandlark::core {

class ISaveLoadService;

/// Counts the real seconds played in a mode, and saves at each milestone until the last is reached.
class GameModeTimer final : public Component {
public:
    /// Counts into `timerDataList`, a member of the saved record. If that is empty, the count is not kept.
    void Construct(std::string gameModeType, std::optional<GameModeTimerDataList>& timerDataList,
                   Ref<ISaveLoadService> saveLoadService);

private:
    Routine Count();
    GameModeTimerData* NextMilestone() const;

    std::string _gameModeType;
    GameModeTimerDataList* _timerDataList = nullptr;
    GameModeTimerDataList _unsavedList;
    Ref<ISaveLoadService> _saveLoadService;
};

}  // namespace sandlark::core
