/*
 * Keeps the stored calendar in shape, decides whether a day can be claimed and writes each claim
 * back. Construct and UpdateSaveData both mend the record and then rebuild the view, which
 * receives a callback to ClaimDaily. The index chosen at that rebuild is the one a claim marks, so
 * whatever replaces the record has to be followed by a rebuild.
 */
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"

#include <algorithm>

#include "core/analytics/AnalyticEvents.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Date.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/daily_reward/DailyRewardView.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

/// The seven days in order, with the claims of a stored calendar of any length. One from an older version, whose
/// days have no names, starts afresh.
DailyRewardData Mended(const DailyRewardData& stored) {
    const auto& days = stored.DailyRewardItemDataList;
    DailyRewardData mended;
    // A single unnamed day is enough to drop the whole record, its claims and its last date
    // included.
    if (days.empty() || std::ranges::count(days, DailyRewardType::None, &DailyRewardItemData::DailyRewardType) > 0) {
        return mended;
    }
    mended.LastClaimData = Date::Parse(stored.LastClaimData).ToText();
    for (DailyRewardItemData& day : mended.DailyRewardItemDataList) {
        // Days are matched by type and not by position. A stored list of only the first three
        // days, all claimed, gives a full calendar with those three claimed and the rest open.
        day.IsClaimed = std::ranges::any_of(days, [&](const DailyRewardItemData& entry) {
            return entry.DailyRewardType == day.DailyRewardType && entry.IsClaimed;
        });
    }
    return mended;
}

}  // namespace

void DailyRewardRoot::Describe(Fields& fields) {
    FIELDS(_dailyRewardView, _resetDailyButton);
}

void DailyRewardRoot::OnEnable() {
    if (_resetDailyButton) _resetDailyButton->Clicked.Add(this, &DailyRewardRoot::ResetDailyReward);
}

void DailyRewardRoot::OnDisable() {
    if (_resetDailyButton) _resetDailyButton->Clicked.Remove(this);
}

void DailyRewardRoot::Construct(Ref<ISaveLoadService> saveLoadService, Ref<IProgressService> progressService,
                                const std::vector<Ref<CanvasGroup>>* gameModeButtons) {
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _progressService = Require(progressService, "progressService");
    // This comes first because the rebuild below reads the calendar through value(), which throws
    // while the record has none.
    CheckRecord();
    // The groups are copied because the view is given a pointer to them at every rebuild,
    // including those from UpdateSaveData, which has no such argument.
    std::ranges::copy(Require(gameModeButtons, "gameModeButtons"), std::back_inserter(_gameModeButtons));
    UpdateDailyRewardList();
    _saveLoadService->Save();
}

void DailyRewardRoot::UpdateSaveData() {
    CheckRecord();
    UpdateDailyRewardList();
}

void DailyRewardRoot::Dispose() {
    if (_dailyRewardView) _dailyRewardView->Dispose();
}

bool DailyRewardRoot::IsReadyToGetDaily() const {
    // Day numbers are compared, not hours passed: after a claim at 23:59 the next day is open at
    // 00:01. A stored date that lies ahead of the clock keeps the calendar shut until the clock
    // passes it.
    return Date::Now().DayNumber() > Date::Parse(DailyRewardData().LastClaimData).DayNumber() && FirstUnclaimedDay();
}

void DailyRewardRoot::ClaimDaily() {
    // There is no index when every day was already claimed at the last rebuild.
    if (!_currentData) return;
    DailyRewardItemData& day = DailyRewardData().DailyRewardItemDataList.at(*_currentData);
    AnalyticEvents::OnDailyRewardGathered(NameOf(day.DailyRewardType));
    day.IsClaimed = true;
    DailyRewardData().LastClaimData = Date::Now().ToText();
    _saveLoadService->Save();
}

void DailyRewardRoot::ResetDailyReward() {
    // Only the date is cleared. Claimed days stay claimed, and the window takes up the change when
    // it is next built.
    DailyRewardData().LastClaimData = Date().ToText();
    _saveLoadService->Save();
}

core::DailyRewardData& DailyRewardRoot::DailyRewardData() const {
    return _progressService->GameData().DailyRewardData.value();
}

void DailyRewardRoot::CheckRecord() {
    auto& calendar = _progressService->GameData().DailyRewardData;
    // From here on the optional holds a calendar, which DailyRewardData() relies on.
    calendar = calendar ? Mended(*calendar) : core::DailyRewardData();
}

// With days 0 and 1 claimed this gives 2; with all of them claimed it gives nullopt, which also
// makes IsReadyToGetDaily false.
std::optional<size_t> DailyRewardRoot::FirstUnclaimedDay() const {
    const auto& days = DailyRewardData().DailyRewardItemDataList;
    const auto found = std::ranges::find(days, false, &DailyRewardItemData::IsClaimed);
    if (found == days.end()) return std::nullopt;
    return static_cast<size_t>(found - days.begin());
}

void DailyRewardRoot::UpdateDailyRewardList() {
    _currentData = FirstUnclaimedDay();
    _dailyRewardView->Construct(IsReadyToGetDaily(), DailyRewardData().DailyRewardItemDataList, &_gameModeButtons,
                                [self = Ref<DailyRewardRoot>(this)] { self->ClaimDaily(); });
}

}  // namespace sandlark::sandbox_screen
