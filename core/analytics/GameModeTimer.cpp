/*
 * Counts a mode's seconds in a coroutine that marks, reports and saves each milestone it reaches,
 * and ends when none lies ahead of the count.
 */
#include "core/analytics/GameModeTimer.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/SaveLoadService.h"

namespace sandlark::core {

void GameModeTimer::Construct(std::string gameModeType, std::optional<GameModeTimerDataList>& timerDataList,
                              Ref<ISaveLoadService> saveLoadService) {
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    // Points into the caller's record, which must stay in place while the coroutine runs.
    _timerDataList = timerDataList ? &*timerDataList : &_unsavedList;
    if (gameModeType.empty()) throw OutOfRangeError("gameModeType");
    _gameModeType = std::move(gameModeType);
    StartCoroutine(Count());
}

Routine GameModeTimer::Count() {
    while (GameModeTimerData* milestone = NextMilestone()) {
        while (_timerDataList->LastTimeSaved < milestone->TimeValue) {
            co_await RealSeconds(1);
            ++_timerDataList->LastTimeSaved;
        }
        milestone->IsReached = true;
        AnalyticEvents::OnGameModeTimeUpdated(_gameModeType + "_" + milestone->TimeString);
        _saveLoadService->Save();
    }
}

// Takes the first match in list order, so the list should ascend: with 300 before 60, the wait
// ends at 300 and 60 is passed over.
GameModeTimerData* GameModeTimer::NextMilestone() const {
    for (GameModeTimerData& milestone : _timerDataList->TimerDataList) {
        if (!milestone.IsReached && milestone.TimeValue > _timerDataList->LastTimeSaved) return &milestone;
    }
    return nullptr;
}

}  // namespace sandlark::core
