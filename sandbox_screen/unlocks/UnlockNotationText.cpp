/*
 * Looks up the sentence for a day of the reward calendar, first by language and then by day. The
 * three language getters share HintOf, which checks the day and picks the row, so they differ only
 * in the field they return.
 */
#include "sandbox_screen/unlocks/UnlockNotationText.h"

#include "engine/localization/Localization.h"

namespace sandlark::sandbox_screen {

using namespace core;

namespace {

// Rows follow the order of the days, since HintOf finds them by position. The returned views point
// at literals and stay valid for the whole run.
constexpr HintText DayHints[] = {
    {"Разблокируется на первый день.", "Unlocks on day one.", "İlk gün açılır."},
    {"Разблокируется на второй день.", "Unlocks on day two.", "İkinci gün açılır."},
    {"Разблокируется на третий день.", "Unlocks on day three.", "Üçüncü gün açılır."},
    {"Разблокируется на четвертый день.", "Unlocks on day four.", "Dördüncü günde açılır."},
    {"Разблокируется на пятый день.", "Unlocks on day five.", "Beşinci günde açılır."},
    {"Разблокируется на шестой день.", "Unlocks on day six.", "Altıncı günde açılır."},
    {"Разблокируется на седьмой день.", "Unlocks on day seven.", "Yedinci günde açılır."},
};

const HintText& HintOf(DailyRewardType day) {
    if (day < DailyRewardType::DayOneReward || day > DailyRewardType::DaySevenReward) {
        throw OutOfRangeError("dailyRewardType");
    }
    // DayOneReward has to be 1 and the days consecutive: day three is 3 and takes row 2, the third
    // one.
    return DayHints[static_cast<int>(day) - 1];
}

}  // namespace

std::string_view DailyRewardHint::GetHintByType(DailyRewardType dailyRewardType, std::string_view language) {
    if (language == Localization::English) return GetEnglishHint(dailyRewardType);
    if (language == Localization::Russian) return GetRussianHint(dailyRewardType);
    if (language == Localization::Turkish) return GetTurkishHint(dailyRewardType);
    throw NotImplementedError("language");
}

std::string_view DailyRewardHint::GetEnglishHint(DailyRewardType dailyRewardType) {
    return HintOf(dailyRewardType).EN;
}

std::string_view DailyRewardHint::GetRussianHint(DailyRewardType dailyRewardType) {
    return HintOf(dailyRewardType).RU;
}

std::string_view DailyRewardHint::GetTurkishHint(DailyRewardType dailyRewardType) {
    return HintOf(dailyRewardType).TR;
}

}  // namespace sandlark::sandbox_screen
