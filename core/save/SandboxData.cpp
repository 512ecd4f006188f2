/*
 * Describes the sandbox part of the saved record and looks up its timers, tutorial flags and
 * unlocked names. The same `Describe` methods serve reading and writing, and `DescribeTutorial` is
 * also used to find a flag by its name. Most changes here stay in memory until someone saves;
 * `GetData` saves by itself when it adds a timer.
 */
#include "core/save/SandboxData.h"

#include <algorithm>

#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Date.h"

namespace sandlark {

/// Stored as any other list.
template <class T>
struct Codec<std::deque<T>> {
    // Goes through a vector to reuse its codec, so both containers have the same stored form.
    static void Read(std::deque<T>& field, const Value& value, const ReadContext& context) {
        std::vector<T> items;
        Codec<std::vector<T>>::Read(items, value, context);
        field.assign(items.begin(), items.end());
    }
    static Value Write(std::deque<T>& field) {
        std::vector<T> items(field.begin(), field.end());
        return WriteField(items);
    }
};

}  // namespace sandlark

namespace sandlark::core {

void TimerUnlockableData::Describe(Fields& fields) {
    FIELDS(Type, TimeSpent);
}

void TimerUnlockableDataList::Describe(Fields& fields) {
    FIELDS(TimeUnlockableDataList);
}

// Compares addresses, so a copy with the same type and time does not count.
bool TimerUnlockableDataList::Contains(const TimerUnlockableData& data) const {
    return std::ranges::any_of(TimeUnlockableDataList, [&](const auto& entry) { return &entry == &data; });
}

TimerUnlockableData* TimerUnlockableDataList::Find(std::string_view type) {
    const auto found = std::ranges::find(TimeUnlockableDataList, type, &TimerUnlockableData::Type);
    return found == TimeUnlockableDataList.end() ? nullptr : &*found;
}

// The reference stays valid because adding at the end of a deque moves no entries. `Save` writes
// the current record, so the new timer is stored only if this list belongs to that record.
TimerUnlockableData& TimerUnlockableDataList::GetData(std::string_view type, ISaveLoadService& saveLoadService) {
    if (TimerUnlockableData* known = Find(type)) return *known;
    TimerUnlockableData& added = Add(TimerUnlockableData(std::string(type)));
    saveLoadService.Save();
    return added;
}

SandboxData::SandboxData() : BalloonOpenDate(Date::Now().ToText()) {}

void SandboxData::Describe(Fields& fields) {
    FIELDS(UnblockItems, GameModeTimerDataList, TimerUnlockableDataList, BalloonOpenDate);
    DescribeTutorial(fields);
    FIELDS(IsBalloonTutorialShown);
}

void SandboxData::DescribeTutorial(Fields& fields) {
    FIELDS(TutorialDone, FirstStep, SecondStep, ThirdStep, FourthStep, FifthStep, SixthStep, SeventhStep, EighthStep,
           NinthStep, TenthStep);
}

// Collects the tutorial flags in a temporary `Fields` and writes through the pointer found there.
// `IsBalloonTutorialShown` is described elsewhere and so cannot be set this way.
void SandboxData::SetStepData(std::string_view stepName) {
    Fields steps;
    DescribeTutorial(steps);
    if (bool* done = steps.Find<bool>(stepName)) *done = true;
}

bool SandboxData::IsUnblocked(std::string_view name) const {
    return std::ranges::find(UnblockItems, name) != UnblockItems.end();
}

bool SandboxData::Unblock(std::string_view name) {
    if (IsUnblocked(name)) return false;
    UnblockItems.emplace_back(name);
    return true;
}

}  // namespace sandlark::core
