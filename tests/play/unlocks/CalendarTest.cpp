/*
 * Moves the clock between launches and reads the seven-day calendar back as a string of seven
 * letters, which is compared as a whole, so a change to a day that was not meant shows up too.
 * Launches within a test share the stored record, and the claims of one are the starting point of
 * the next. Later tests tamper with that record, or with the built window, and expect the calendar
 * to come up usable.
 */
#include "engine/storage/Date.h"
#include "engine/ui/Image.h"
#include "tests/play/unlocks/UnlocksFixture.h"

namespace sandlark::sandbox_screen {
namespace {

using namespace core;

class CalendarTest : public UnlocksTest {
protected:
    static std::string Day(int number) { return "Hud/Calendar/*/Day" + std::to_string(number); }

    void LaunchAt(std::string_view time) {
        // The clock goes into the options before the launch, so the game already starts at that
        // time.
        options.clock = Date::Parse(time).UnixTime();
        Launch();
    }

    /// A letter for each day as it is shown: "x" claimed, "!" on offer, "-" to come.
    std::string Days() {
        std::string days;
        for (int number = 1; number <= 7; ++number) {
            const bool claimed = Find<Image>(Day(number) + "/ClaimedImage")->Enabled();
            // Being on offer is asked first: a day that can be tapped reads '!' whatever its
            // claimed picture says.
            days += Find<Button>(Day(number))->Interactable() ? '!' : claimed ? 'x' : '-';
        }
        return days;
    }
};

TEST_F(CalendarTest, IsClaimedOverSevenDaysAndNeverStartsOver) {
    // Carried from day to day: on the third it is "xx!----" before the tap and "xxx----" after it.
    std::string expected = "-------";
    for (int day = 1; day <= 7; ++day) {
        LaunchAt("2026-03-0" + std::to_string(day) + "T12:00:00Z");
        expected[day - 1] = '!';
        ASSERT_EQ(Days(), expected);
        EXPECT_TRUE(Shows(Day(day) + "/ClaimTag"));
        Tap(Day(day), 0.1f);
        expected[day - 1] = 'x';
        EXPECT_FALSE(Shows(Day(day) + "/ClaimTag"));
        EXPECT_EQ(Find(Day(day)).LocalScale(), Vec2(1, 1));
        // The next day is tapped too early, and the unchanged string proves that nothing was
        // claimed. The seventh has no next day.
        if (day < 7) Tap(Day(day + 1), 0);
        EXPECT_EQ(Days(), expected);
    }
    LaunchAt("2026-04-01T12:00:00Z");
    EXPECT_EQ(Days(), "xxxxxxx");
    EXPECT_FALSE(Shows("Hud/Calendar"));
}

TEST_F(CalendarTest, OffersTheNextDayOnlyOnALaterDate) {
    LaunchAt("2026-03-10T23:59:00Z");
    Tap(Day(1));
    // What counts is a later date, not the time that has passed: 50 seconds on it is still the
    // same day, a clock set back offers nothing, and midnight, one minute after the claim, is
    // enough.
    for (const auto& [time, days] : {std::pair{"2026-03-10T23:59:50Z", "x------"},
                                     {"2026-03-02T12:00:00Z", "x------"},
                                     {"2026-03-11T00:00:00Z", "x!-----"}}) {
        LaunchAt(time);
        EXPECT_EQ(Days(), days) << time;
    }
}

TEST_F(CalendarTest, HidesTheMenusButtonsWhileOpenAndOpensAgainFromItsButton) {
    Launch();
    EXPECT_FALSE(Shows("*/OpenCalendar") || Shows("*/OpenRoulette"));
    Tap("Hud/Calendar/Card/Close");
    EXPECT_FALSE(Shows("Hud/Calendar"));
    EXPECT_TRUE(Shows("*/OpenRoulette"));
    Tap("*/OpenCalendar");
    EXPECT_TRUE(Shows("Hud/Calendar"));
}

TEST_F(CalendarTest, AWindowBuiltAgainAfterAResetClaimsOneDayWithOneSave) {
    Launch();
    Tap(Day(1));
    const Ref<DailyRewardRoot> calendar = Find<DailyRewardRoot>("Hud/Calendar");
    calendar->ResetDailyReward();
    // The window is built twice more on purpose. Were its buttons' handlers to pile up, the one
    // tap below would save more than once or claim more than one day.
    calendar->UpdateSaveData();
    calendar->UpdateSaveData();
    const int saves = CountLogged("Local save success!");
    Tap(Day(2));
    EXPECT_EQ(Days(), "xx-----");
    EXPECT_EQ(CountLogged("Local save success!"), saves + 1);
}

TEST_F(CalendarTest, MendsADamagedRecord) {
    using Stored = std::optional<DailyRewardData>;
    // Each case spoils a record in which the first two days were claimed today; left alone it
    // would read "xx-----". An unreadable date keeps the claims but frees the next day, a wrong
    // length costs nothing, and a blank entry or no record at all starts the calendar over.
    const struct {
        const char* damage;
        void (*apply)(Stored&);
        const char* days;
    } cases[] = {
        {"unreadable date", [](Stored& stored) { stored->LastClaimData = "31/02/2026 noon"; }, "xx!----"},
        {"too short", [](Stored& stored) { stored->DailyRewardItemDataList.resize(3); }, "xx-----"},
        {"too long",
         [](Stored& stored) {
             stored->DailyRewardItemDataList.resize(9, DailyRewardItemData(DailyRewardType::DayOneReward));
         },
         "xx-----"},
        {"older version", [](Stored& stored) { stored->DailyRewardItemDataList[4] = {}; }, "!------"},
        {"missing", [](Stored& stored) { stored.reset(); }, "!------"},
    };
    Launch();
    for (const auto& [damage, apply, days] : cases) {
        // Fetched anew for each case, since the launch at the end of the last one restarted the
        // game. The emplace then replaces whatever the last damage left.
        Stored& stored = Root().Record().DailyRewardData;
        stored.emplace().LastClaimData = Date::Now().ToText();
        stored->DailyRewardItemDataList[0].IsClaimed = stored->DailyRewardItemDataList[1].IsClaimed = true;
        apply(stored);
        // Saved before the launch, so that the new start has to read the damaged record.
        Root().Save();
        Launch();
        EXPECT_EQ(Days(), days) << damage;
        EXPECT_EQ(Root().Record().DailyRewardData->DailyRewardItemDataList.size(), 7u) << damage;
    }
}

TEST_F(CalendarTest, ShrinksOnAVeryWideScreen) {
    Launch();
    // This screen is about 2.17 times as wide as it is high and leaves the card at full size; the
    // next one is 3 times as wide.
    game->Resize({2340, 1080});
    game->Wait(0.2f);
    EXPECT_EQ(Find("Hud/Calendar/Card").LocalScale().x, 1);
    game->Resize({2400, 800});
    game->Wait(0.2f);
    EXPECT_NEAR(Find("Hud/Calendar/Card").LocalScale().x, 0.8667f, 0.001f);
}

}  // namespace
}  // namespace sandlark::sandbox_screen
