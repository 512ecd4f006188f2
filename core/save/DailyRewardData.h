#pragma once

#include <string>
#include <vector>

#include "engine/base/Names.h"

namespace sandlark {
class Fields;
}

namespace sandlark::core {

NAMED_ENUM(DailyRewardType, None, DayOneReward, DayTwoReward, DayThreeReward, DayFourReward, DayFiveReward,
           DaySixReward, DaySevenReward);

/// One day of the reward calendar.
struct DailyRewardItemData {
    DailyRewardItemData() = default;
    explicit DailyRewardItemData(core::DailyRewardType dailyRewardType) : DailyRewardType(dailyRewardType) {}
    void Describe(Fields& fields);

    core::DailyRewardType DailyRewardType = core::DailyRewardType::None;
    bool IsClaimed = false;
};

/// The seven-day reward calendar.
struct DailyRewardData {
    DailyRewardData();
    void Describe(Fields& fields);

    /// A day that the calendar lacks is a `NotImplementedError`.
    bool IsClaimedByType(DailyRewardType dailyRewardType) const;

    /// When a reward was last claimed; at first the zero date.
    std::string LastClaimData;
    std::vector<DailyRewardItemData> DailyRewardItemDataList;
};

}  // namespace sandlark::core
