/*
 * Keeps a claimed flag for each reward day in a list that is searched by day. A new record starts
 * with every day unclaimed.
 */
#include "core/save/DailyRewardData.h"

#include "engine/scene/Fields.h"
#include "engine/storage/Date.h"

namespace sandlark::core {

void DailyRewardItemData::Describe(Fields& fields) {
    FIELDS(DailyRewardType, IsClaimed);
}

DailyRewardData::DailyRewardData() : LastClaimData(Date().ToText()) {
    for (const DailyRewardType day : ValuesOf<DailyRewardType>()) {
        // The enumeration's empty value is no day, so asking a new record about it ends in the
        // error.
        if (day != DailyRewardType::None) DailyRewardItemDataList.emplace_back(day);
    }
}

void DailyRewardData::Describe(Fields& fields) {
    FIELDS(LastClaimData, DailyRewardItemDataList);
}

bool DailyRewardData::IsClaimedByType(DailyRewardType dailyRewardType) const {
    for (const DailyRewardItemData& day : DailyRewardItemDataList) {
        if (day.DailyRewardType == dailyRewardType) return day.IsClaimed;
    }
    throw NotImplementedError("dailyRewardType");
}

}  // namespace sandlark::core
