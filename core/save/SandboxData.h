#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "core/save/Milestones.h"

namespace sandlark::core {

class ISaveLoadService;

/// The play time counted towards one timer-locked item.
struct TimerUnlockableData {
    TimerUnlockableData() = default;
    explicit TimerUnlockableData(std::string type) : Type(std::move(type)) {}
    void Describe(Fields& fields);

    std::string Type;
    /// In seconds.
    int TimeSpent = 0;
};

/// The timers of all timer-locked items. A reference to an entry stays good when others are added.
struct TimerUnlockableDataList {
    void Describe(Fields& fields);

    int Count() const { return static_cast<int>(TimeUnlockableDataList.size()); }
    /// Whether that very entry is in the list.
    bool Contains(const TimerUnlockableData& data) const;
    TimerUnlockableData& Add(TimerUnlockableData data) { return TimeUnlockableDataList.emplace_back(std::move(data)); }
    /// The first entry of that type, or null.
    TimerUnlockableData* Find(std::string_view type);
    /// The first entry of that type; when there is none, it adds one and saves.
    TimerUnlockableData& GetData(std::string_view type, ISaveLoadService& saveLoadService);

    std::deque<TimerUnlockableData> TimeUnlockableDataList;
};

/// The progress in the sandbox: unlocked content, play time and the tutorial.
struct SandboxData {
    SandboxData();
    void Describe(Fields& fields);

    /// Sets the tutorial flag of that name (see `TutorText`); any other name changes nothing.
    void SetStepData(std::string_view stepName);
    /// Whether `UnblockItems` holds the name.
    bool IsUnblocked(std::string_view name) const;
    /// Adds the name to `UnblockItems`; false when it was there already.
    bool Unblock(std::string_view name);

    /// The names of the unlocked `RagdollType` and `ItemsType` values.
    std::vector<std::string> UnblockItems;
    std::optional<core::GameModeTimerDataList> GameModeTimerDataList;
    std::optional<core::TimerUnlockableDataList> TimerUnlockableDataList;
    /// From when on the balloons may fly; at first the moment that the record was made.
    std::string BalloonOpenDate;
    bool TutorialDone = false;
    bool FirstStep = false;
    bool SecondStep = false;
    bool ThirdStep = false;
    bool FourthStep = false;
    bool FifthStep = false;
    bool SixthStep = false;
    bool SeventhStep = false;
    bool EighthStep = false;
    bool NinthStep = false;
    bool TenthStep = false;
    bool IsBalloonTutorialShown = false;

private:
    void DescribeTutorial(Fields& fields);
};

}  // namespace sandlark::core
