/*
 * Plays the PixelServices scene, in which wallet, locks, shop, ads, calendar, online chain, offers
 * and playtime run side by side, and checks them through shown texts, stored preferences and the
 * analytics log. Open sets the starting state by writing the preferences and platform settings to
 * disk and then starting the game on them. Waiting moves the timers on. Revisit loads the scene
 * again within the same run, while Quit followed by Start begins a new run on what was stored, so
 * the two tell apart what lives in memory and what lasts.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "arcade_modes/pixel_action/PlaytimeMetric.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Date.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiRect.h"
#include "tests/support/PlayTest.h"

namespace sandlark {
namespace {

using testing::ElementsAre;

constexpr const char* Coins = "Services/Wallet/Coins/ValueText";
constexpr const char* Gems = "Services/Wallet/Gems/ValueText";
constexpr const char* Countdown = "Services/AdCountdown";
constexpr const char* Bonus = "Services/BonusMessage";
// Ends in a slash so that a cell's path can be added to it. These constants are plain char
// pointers, so one side of each + has to be a std::string.
constexpr const char* Cells = "Services/Calendar/Card/Content/Cells/";

/// The pixel phase's services over the canyon, as tests/assets/scenes/PixelServices.json lays them out.
class PixelServicesTest : public PlayTest {
protected:
    /// Starts the scene on these stored preferences and platform settings.
    void Open(const std::string& preferences = "{}", const std::string& settings = "{}") {
        // The running game ends before the files are written, so nothing it stores on leaving can
        // replace them. Each stream is a temporary that closes at the end of its statement, so
        // both files are complete when Start reads them. Opening them also empties them, so the
        // "{}" defaults wipe what an earlier Open left. Settings in `options`, such as offline,
        // have to be made before this call.
        Quit();
        std::ofstream(Data("preferences.json")) << preferences;
        std::ofstream(Data("PlatformSettings.json")) << settings;
        Start("PixelServices");
    }

    /// Loads the scene again in the same run.
    void Revisit() {
        SceneManager::Load("PixelServices");
        game->Wait(0.1f);
    }

    std::string Data(const std::string& file) const { return options.game.dataDirectory + "/" + file; }

    // The default of -1 tells a key that was never written from one that was stored as 0.
    static int Stored(const char* key) { return Preferences::GetInt(key, -1); }

    /// The lines of analytics.log in which `key` is `value`.
    std::vector<Value> Reports(std::string_view value, std::string_view key = "event") {
        std::vector<Value> reports;
        std::ifstream file(Data("analytics.log"));
        for (std::string line; std::getline(file, line);) {
            const Value report = Value::Parse(line, "analytics.log");
            if (const Value* found = report.Find(key); found && found->AsText() == value) reports.push_back(report);
        }
        return reports;
    }

    /// Waits until the match shows, for at most `seconds`, and tells how long that took.
    float WaitFor(std::string_view pattern, float seconds) {
        // Looks first and then waits, in steps of 0.1 s, so the time returned can be up to one
        // step late; callers allow 0.15 for that. Running out of time marks the test as failed but
        // does not end it.
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (Shows(pattern)) return waited;
            game->Wait(0.1f);
        }
        ADD_FAILURE() << pattern << " never showed";
        return seconds;
    }

    /// Watches the interstitial that is up to its end and closes it.
    void WatchAd() {
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Shows("AdScreen"));
        EXPECT_FALSE(Shows("AdScreen/Card/Close"));
        // The close button appears after about three seconds, so the check before this wait finds
        // it missing and the tap after it finds it there.
        game->Wait(3.1f);
        Tap("AdScreen/Card/Close");
    }
};

TEST_F(PixelServicesTest, ALockThatCannotBePaidSendsToTheShopAndOneThatCanOpensForGood) {
    // 99 coins are one short of the Cop's price of 100, while 5 gems are just enough for the
    // Bandit.
    Open(R"({"CoinWallet": 99, "GemWallet": 5, "ButtonOpened3": 1})");
    EXPECT_TRUE(Shows("Services/Choice/Characters/Astronaut/Figure")) << "the calendar's character came before";
    EXPECT_EQ(TextOf(Coins), "99");
    EXPECT_EQ(TextOf(Gems), "5");

    Tap("Services/Choice/Characters/Cop/Lock");
    EXPECT_TRUE(Shows("Services/PurchaseWindow"));
    EXPECT_EQ(TextOf("Services/PurchaseWindow/*/Price/Amount"), "100");
    EXPECT_TRUE(Shows("Services/PurchaseWindow/*/Price/Coin"));
    EXPECT_FALSE(Shows("Services/PurchaseWindow/*/Price/Gem"));
    EXPECT_TRUE(Shows("Services/PurchaseWindow/*/Characters/Skin1"));
    // With too little money, Buy closes the window and opens the shop instead. Nothing is taken:
    // the coins stay at 99 and the lock stays on.
    Tap("Services/PurchaseWindow/*/Buy");
    EXPECT_FALSE(Shows("Services/PurchaseWindow"));
    EXPECT_TRUE(Shows("Services/Shop"));
    EXPECT_FALSE(Find<Control>("Services/Wallet/ShopButton")->Interactable());
    EXPECT_EQ(TextOf(Coins), "99");
    Tap("Services/Shop/Card/Close");
    EXPECT_FALSE(Shows("Services/Shop"));
    EXPECT_TRUE(Shows("Services/Choice/Characters/Cop/Lock"));

    Tap("Services/Choice/Characters/Bandit/Lock");
    EXPECT_TRUE(Shows("Services/PurchaseWindow/*/Price/Gem"));
    EXPECT_FALSE(Shows("Services/PurchaseWindow/*/Characters/Skin1"));
    Tap("Services/PurchaseWindow/*/Buy");
    EXPECT_FALSE(Shows("Services/PurchaseWindow"));
    EXPECT_FALSE(Shows("Services/Shop"));
    EXPECT_FALSE(Shows("Services/Choice/Characters/Bandit/Lock"));
    EXPECT_EQ(TextOf(Gems), "0");

    // A new run reads only what was stored, so this shows that the purchase, the emptied gem
    // wallet and the untouched coins all reached the disk.
    Quit();
    Start("PixelServices");
    EXPECT_FALSE(Shows("Services/Choice/Characters/Bandit/Lock"));
    EXPECT_TRUE(Shows("Services/Choice/Characters/Cop/Lock"));
    EXPECT_EQ(TextOf(Coins), "99");
    EXPECT_EQ(TextOf(Gems), "0");
}

TEST_F(PixelServicesTest, WithTheServersValuesTheBannerShowsThePanelsMoveAndAnAdComesEveryNinetySeconds) {
    Open();
    game->Wait(1);
    EXPECT_TRUE(Shows("Banner/Strip"));
    EXPECT_TRUE(Near(Find<UiRect>("Services/BottomBar")->Offset(), {0, 156}));

    // Brings the time to 1 + 88.5 = 89.5 s, half a second before the countdown is due.
    game->Wait(88.5f);
    EXPECT_FALSE(Shows(Countdown));
    const float countdownAt = 89.5f + WaitFor(Countdown, 2);
    EXPECT_NEAR(countdownAt, 90, 0.15f);
    EXPECT_EQ(TextOf(Countdown + std::string("/Content/Count")), "Ad in\n2...");
    // Two real seconds of warning, whatever the pace of the game.
    Time::SetScale(0.25f);
    // Waiting here is in real seconds. At a quarter of the pace, a countdown in game time would
    // need 2 / 0.25 = 8 s and miss the limit of 3.
    EXPECT_NEAR(WaitFor("AdScreen", 3), 2, 0.15f);
    const double shownAt = Time::RealNow();
    Time::SetScale(1);
    EXPECT_FALSE(Shows(Countdown));
    WatchAd();
    // The message comes first and the gem later: the wallet still shows 0 here and is paid by the
    // time the message has gone.
    EXPECT_TRUE(Shows(Bonus));
    EXPECT_EQ(TextOf(Bonus + std::string("/Content/Amount")), "+1");
    EXPECT_EQ(TextOf(Gems), "0");
    game->Wait(3);
    EXPECT_FALSE(Shows(Bonus));
    EXPECT_EQ(TextOf(Gems), "1");

    const auto impressions = Reports("ad_impression");
    ASSERT_EQ(impressions.size(), 2u) << "the banner's and the interstitial's";
    std::vector<std::string> names;
    // ElementsAre compares the order as well as the names, so the parameters have to be written in
    // this sequence.
    for (const Value::Member& parameter : impressions[1]["parameters"].AsObject()) names.push_back(parameter.key);
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"));
    EXPECT_EQ(impressions[0]["parameters"]["ad_format"].AsText(), "BANNER");
    EXPECT_EQ(impressions[1]["parameters"]["ad_format"].AsText(), "INTER");
    EXPECT_EQ(impressions[1]["parameters"]["ad_source"].AsText(), "Local");
    EXPECT_EQ(impressions[1]["parameters"]["ad_unit_name"].AsText(), "YOUR_INTERSTITIAL_AD_UNIT_ID");
    EXPECT_EQ(impressions[1]["parameters"]["value"].AsFloat(), 0);
    EXPECT_EQ(impressions[1]["parameters"]["currency"].AsText(), "USD");
    const auto revenues = Reports("attribution", "service");
    ASSERT_EQ(revenues.size(), 2u);
    EXPECT_EQ(revenues[1]["network"].AsText(), "Local");
    EXPECT_EQ(revenues[1]["currency"].AsText(), "USD");
    EXPECT_EQ(Reports("reports", "service").front()["keyed"].AsBool(), false) << "the build has no key";

    // The next cooldown counts from the end of the countdown.
    const double adShown = shownAt;
    // Some 86 of the 90 s have now gone: 3.1 watching the ad, 3 for the bonus, 80 here and
    // whatever the taps took.
    game->Wait(80);
    EXPECT_FALSE(Shows(Countdown));
    WaitFor(Countdown, 15);
    EXPECT_NEAR(Time::RealNow() - adShown, 90, 0.2);
}

TEST_F(PixelServicesTest, TheGiftAfterAnAdIsTheServersCount) {
    struct Case {
        const char* count;
        bool shown;
        const char* gems;
    };
    // Only a positive count gives a gift. For 0 and -2 neither the message nor a gem may appear,
    // and a negative count must not take gems away.
    for (const Case& test : {Case{"3", true, "3"}, Case{"0", false, "0"}, Case{"-2", false, "0"}}) {
        SCOPED_TRACE(test.count);
        // The count is kept as text because it goes in twice: bare into the JSON, as in
        // "interCountReward": 3}}, and after a plus sign in the expected message.
        Open("{}", std::string(R"({"remoteValues": {"interFirstDelay": 5, "interCooldown": 5, "interCountReward": )") +
                       test.count + "}}");
        // The first delay of 5 s and the two seconds of warning make about 7, which is within the
        // limit of 9.
        WaitFor("AdScreen", 9);
        WatchAd();
        EXPECT_EQ(Shows(Bonus), test.shown);
        if (test.shown) {
            EXPECT_EQ(TextOf(Bonus + std::string("/Content/Amount")), std::string("+") + test.count);
        }
        game->Wait(3);
        EXPECT_FALSE(Shows(Bonus));
        EXPECT_EQ(TextOf(Gems), test.gems);
    }
}

TEST_F(PixelServicesTest, OfflineTheBuiltInValuesPaceTheAdsOnceTheNetworkIsBack) {
    options.offline = true;
    Open();
    game->Wait(1);
    EXPECT_EQ(CountLogged("FetchAsync failed: Offline"), 1);
    EXPECT_FALSE(Shows("Banner/Strip"));
    // Without a banner the bar sits at 24; in the online test the banner's strip pushes it to 156.
    EXPECT_TRUE(Near(Find<UiRect>("Services/BottomBar")->Offset(), {0, 24}));

    game->Wait(69);
    EXPECT_FALSE(Shows(Countdown)) << "no ad has loaded";
    game->SetNetwork(true);
    // The loads have backed off to 32 s; the next cooldown after one has loaded ends at 120 s.
    game->Wait(48);
    EXPECT_FALSE(Shows(Countdown));
    // 1 + 69 + 48 = 118 s have passed, so the countdown has to show about 2 s into this wait.
    EXPECT_NEAR(118 + WaitFor(Countdown, 4), 120, 0.2f);
    EXPECT_FALSE(Shows("Banner/Strip"));
    WaitFor("AdScreen", 3);
    WatchAd();
    game->Wait(3.1f);
    EXPECT_EQ(TextOf(Gems), "1");
}

TEST_F(PixelServicesTest, TheCalendarOpensOneCellADayByTheServersDate) {
    Open();
    Tap("Services/CalendarButton");
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Timer")));
    EXPECT_EQ(TextOf(Cells + std::string("Day1/Timer")), "00:30");
    EXPECT_FALSE(Shows(Cells + std::string("Day1/Lock")));
    EXPECT_EQ(TextOf(Cells + std::string("Day2/Lock/DayLabel")), "Tomorrow");
    // A label tells the distance from the current cell: 14 - 1 = 13 days. A distance of one reads
    // as "Tomorrow" instead of a number.
    EXPECT_EQ(TextOf(Cells + std::string("Day14/Lock/DayLabel")), "In 13 days");
    EXPECT_FALSE(Shows("Services/CalendarButton/Hand"));

    game->Wait(30);
    // The hand points at the calendar only while a reward is ready to claim, so it is missing
    // before the timer ends and again after the claim.
    EXPECT_TRUE(Shows("Services/CalendarButton/Hand"));
    Tap(Cells + std::string("Day1/Claim"));
    EXPECT_EQ(TextOf(Coins), "50");
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Got")));
    EXPECT_FALSE(Shows("Services/CalendarButton/Hand"));
    EXPECT_EQ(Stored("CurrentRewarDay"), 1);

    // The same day: the claimed cell stays the current one.
    Revisit();
    Tap("Services/CalendarButton");
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Got")));
    EXPECT_FALSE(Shows(Cells + std::string("Day1/Timer")));
    EXPECT_FALSE(Shows(Cells + std::string("Day2/Timer")));
    EXPECT_EQ(TextOf(Cells + std::string("Day2/Lock/DayLabel")), "Tomorrow");

    // The next day the next cell counts down, and for longer.
    game->SetClock(Date::Parse("2026-02-01T09:00:00Z").UnixTime());
    Revisit();
    Tap("Services/CalendarButton");
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Got")));
    EXPECT_EQ(TextOf(Cells + std::string("Day2/Timer")), "00:40");
    EXPECT_EQ(TextOf(Cells + std::string("Day3/Lock/DayLabel")), "Tomorrow");
    game->Wait(40);
    Tap(Cells + std::string("Day2/Claim"));
    // The second cell pays 75 on top of the first one's 50.
    EXPECT_EQ(TextOf(Coins), "125");
}

TEST_F(PixelServicesTest, TheCalendarsDaysReadInEachLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> labels;
    };
    for (const Case& test :
         {Case{"English", {"Tomorrow", "In 2 days", "In 4 days", "In 5 days", "In 13 days"}},
          Case{"Russian", {"Завтра", "Осталось 2 дня", "Осталось 4 дня", "Осталось 5 дней", "Осталось 13 дней"}},
          Case{"Turkish", {"Yarın", "Kalan: 2 gün", "Kalan: 4 gün", "Kalan: 5 gün", "Kalan: 13 gün"}}}) {
        SCOPED_TRACE(test.language);
        Open(std::string(R"({"Language": ")") + test.language + "\"}");
        game->Wait(0.1f);
        std::vector<std::string> labels;
        // With the first cell current, a cell's distance is its number less one: Day3 reads 2,
        // Day5 reads 4, Day14 reads 13.
        for (const char* day : {"Day2", "Day3", "Day5", "Day6", "Day14"}) {
            labels.push_back(TextOf(Cells + std::string(day) + "/Lock/DayLabel"));
        }
        EXPECT_EQ(labels, test.labels);
        EXPECT_EQ(Localization::CurrentLanguage(), test.language);
    }
}

TEST_F(PixelServicesTest, WithoutTheServersDateTheCalendarWaitsAndGoesOnOnceOnline) {
    options.offline = true;
    Open();
    Tap("Services/CalendarButton");
    EXPECT_TRUE(Shows("Services/Calendar/Card/NoInternet"));
    EXPECT_FALSE(Shows(Cells + std::string("Day1/Timer")));
    game->Wait(12);
    EXPECT_TRUE(Shows("Services/Calendar/Card/NoInternet"));

    game->SetNetwork(true);
    // Just over the 5 s between two tries, so one try falls within this wait whenever the network
    // came back.
    game->Wait(5.1f);
    // The single line covers the 12 s offline too, so waiting without a network does not write it.
    EXPECT_EQ(CountLogged("Пробуем снова получить время с сервера..."), 1);
    EXPECT_FALSE(Shows("Services/Calendar/Card/NoInternet"));
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Timer")));

    // Lost mid-count, it holds its second until the network is back.
    game->Wait(4.8f);
    game->SetNetwork(false);
    game->Wait(5.1f);
    EXPECT_TRUE(Shows("Services/Calendar/Card/NoInternet"));
    // The text is taken only once the lost network has been noticed, because the timer may run on
    // until then.
    const std::string held = TextOf(Cells + std::string("Day1/Timer"));
    game->Wait(12);
    EXPECT_EQ(TextOf(Cells + std::string("Day1/Timer")), held);
    game->SetNetwork(true);
    game->Wait(5.1f);
    EXPECT_FALSE(Shows("Services/Calendar/Card/NoInternet"));
    // A little over one second, as the text changes only with whole seconds.
    game->Wait(1.05f);
    EXPECT_NE(TextOf(Cells + std::string("Day1/Timer")), held);
}

TEST_F(PixelServicesTest, StoredPlacesThatDoNotExistReadAsTheFirst) {
    // The calendar has 14 cells, so these are a place below the first, the one just past the last
    // and the greatest int.
    for (const char* place : {"-3", "15", "2147483647"}) {
        SCOPED_TRACE(place);
        // One value goes into both the calendar's and the online chain's place. The stored date is
        // the current day, so the chain's daily restart does not step in, and a timer near 00:59
        // has to come from rejecting the bad place.
        Open(std::string(R"({"CurrentRewarDay": )") + place + R"(, "IndexRewar": )" + place +
             R"(, "Year": 2026, "Month": 1, "Day": 31})");
        Tap("Services/CalendarButton");
        EXPECT_TRUE(Shows(Cells + std::string("Day1/Timer")));
        EXPECT_EQ(TextOf(Cells + std::string("Day2/Lock/DayLabel")), "Tomorrow");
        EXPECT_EQ(TextOf("Services/BottomBar/Online/Timer"), "00:59");
    }
    // 14 is a valid count meaning that all the cells are claimed, so the calendar's button goes
    // away.
    Open(R"({"CurrentRewarDay": 14})");
    game->Wait(0.1f);
    EXPECT_FALSE(Shows("Services/CalendarButton"));
}

TEST_F(PixelServicesTest, TheOnlineChainPaysStepByStepAndStartsAgain) {
    // No interstitial comes in the way.
    Open("{}", R"({"remoteValues": {"interFirstDelay": 100000}})");
    int coins = 0;
    // The sixth pair repeats the first: after the five steps the chain begins again at 60 s for 10
    // coins. Only the first entry names the pair type; the others take it from there.
    for (const auto& [seconds, pay] : {std::pair{60, 10}, {120, 20}, {180, 30}, {300, 50}, {600, 100}, {60, 10}}) {
        EXPECT_FALSE(Find<Control>("Services/BottomBar/Online")->Interactable());
        // A tap before the time is up must pay nothing, so the wallet still shows the old sum.
        Tap("Services/BottomBar/Online");
        EXPECT_EQ(TextOf(Coins), std::to_string(coins));
        game->Wait(static_cast<float>(seconds));
        EXPECT_EQ(TextOf("Services/BottomBar/Online/Get"), "+" + std::to_string(pay));
        Tap("Services/BottomBar/Online");
        // The expectation itself adds the pay to the sum, and it is evaluated once: 10, 30, 60,
        // 110, 210, 220.
        EXPECT_EQ(TextOf(Coins), std::to_string(coins += pay));
    }
    // Five claims brought the place round to 0 and the sixth moved it to 1.
    EXPECT_EQ(Stored("IndexRewar"), 1);

    // A new local day starts the chain again.
    Open(R"({"IndexRewar": 3, "Year": 2026, "Month": 1, "Day": 30})");
    EXPECT_EQ(TextOf("Services/BottomBar/Online/Timer"), "00:59");
    EXPECT_EQ(Stored("IndexRewar"), 0);
}

TEST_F(PixelServicesTest, OffersTwoFiveTenAndTwentyAreGems) {
    // These are the numbers of offers already shown, so the offer under test is one further: 1
    // gives the second, a gem, and 2 gives the third, coins. The values lie on and next to the gem
    // offers.
    for (const int before : {0, 1, 2, 4, 9, 19, 20}) {
        SCOPED_TRACE(before + 1);
        Open(R"({"CountShow": )" + std::to_string(before) + "}");
        game->Wait(45.2f);
        const bool gem = before + 1 == 2 || before + 1 == 5 || before + 1 == 10 || before + 1 == 20;
        EXPECT_EQ(Shows("Services/BottomBar/Offers/GemOffer"), gem);
        EXPECT_EQ(Shows("Services/BottomBar/Offers/CoinOffer"), !gem);
        // The offer counts as soon as it is shown; nobody has tapped it here.
        EXPECT_EQ(Stored("CountShow"), before + 1);
        // An offer that is left alone withdraws within these 12 s.
        game->Wait(12);
        EXPECT_FALSE(Shows("Services/BottomBar/Offers/GemOffer"));
        EXPECT_FALSE(Shows("Services/BottomBar/Offers/CoinOffer"));
    }
}

TEST_F(PixelServicesTest, AnOfferPaysItsAmountTimesTheMultiplierForAWatchedAdAndNothingForASkippedOne) {
    struct Case {
        const char* multiplier;
        const char* shown;
        int paid;
    };
    // The amount before multiplying is 25, so 3 gives 75. A negative multiplier is held at 0, and
    // 25 times 1e12 is held at the greatest int, in the label as well as in the wallet.
    for (const Case& test : {Case{"3", "+75", 75}, Case{"-4", "+0", 0}, Case{"1e12", "+2147483647", INT_MAX}}) {
        SCOPED_TRACE(test.multiplier);
        // Two offers already shown make the next ones the third and the fourth, both coins. The
        // first interstitial is put off to 600 s so that it does not mix with the offer's own ad.
        Open(R"({"CountShow": 2})",
             std::string(R"({"remoteValues": {"interFirstDelay": 600, "rewardWheelX": )") + test.multiplier + "}}");
        game->Wait(45.2f);
        EXPECT_EQ(TextOf("Services/BottomBar/Offers/CoinOffer/Amount"), test.shown);
        Tap("Services/BottomBar/Offers/CoinOffer");
        EXPECT_FALSE(Shows("Services/BottomBar/Offers/CoinOffer"));
        ASSERT_TRUE(Shows("AdScreen/Card/Skip"));
        Tap("AdScreen/Card/Skip");
        EXPECT_FALSE(Shows("AdScreen"));
        EXPECT_EQ(TextOf(Coins), "0");

        // Skipping used up the offer, so the second half of the test has to wait for a new one.
        game->Wait(45);
        Tap("Services/BottomBar/Offers/CoinOffer");
        // After 5.1 s the ad has run its length, and Skip has given way to Close.
        game->Wait(5.1f);
        EXPECT_FALSE(Shows("AdScreen/Card/Skip"));
        Tap("AdScreen/Card/Close");
        EXPECT_EQ(TextOf(Coins), std::to_string(test.paid));
    }
}

TEST_F(PixelServicesTest, PlayTimeCountsInGrowingStepsForAllAndForTheModeInPlay) {
    Open(R"({"AllPlaytimeMetric": 175, "SandboxPlaytimeMetric": 40})");
    game->Wait(10.05f);
    EXPECT_EQ(Stored("AllPlaytimeMetric"), 185);
    EXPECT_EQ(Stored("ActionPlaytimeMetric"), 10);
    // From here the seconds go to the other mode: Sandbox grows from 40 to 70 and Action stays at
    // 10, while the total runs on from 185 to 215.
    Find<arcade_modes::pixel_action::PlaytimeMetric>("Services/Playtime")->ChangedMode("Sandbox");
    game->Wait(30);
    EXPECT_EQ(Stored("AllPlaytimeMetric"), 215);
    EXPECT_EQ(Stored("ActionPlaytimeMetric"), 10);
    EXPECT_EQ(Stored("SandboxPlaytimeMetric"), 70);

    std::vector<std::string> bodies;
    for (const Value& report : Reports("mode_playtime")) bodies.push_back(report["body"].ToJson());
    // Looks only for these four among the reports, because others may be written on the way and
    // their order does not matter.
    EXPECT_THAT(bodies,
                testing::IsSupersetOf(
                    {R"({"mode":"All","playtime_seconds":185})", R"({"mode":"Action","playtime_seconds":10})",
                     R"({"mode":"Sandbox","playtime_seconds":50})", R"({"mode":"All","playtime_seconds":215})"}));
}

TEST_F(PixelServicesTest, ASecondVisitKeepsEverythingAndCallsNothingOfTheFirst) {
    Open(R"({"GemWallet": 5})");
    Tap("Services/Choice/Characters/Bandit/Lock");
    Tap("Services/PurchaseWindow/*/Buy");
    // Just past the first cell's 30 s, so that its reward can be claimed before the second visit.
    game->Wait(30.2f);
    Tap("Services/CalendarButton");
    Tap(Cells + std::string("Day1/Claim"));
    Tap("Services/Calendar/Card/Close");
    EXPECT_EQ(Stored("AllPlaytimeMetric"), 30);

    Revisit();
    EXPECT_EQ(TextOf(Coins), "50");
    EXPECT_EQ(TextOf(Gems), "0");
    EXPECT_FALSE(Shows("Services/Choice/Characters/Bandit/Lock"));
    Tap("Services/CalendarButton");
    EXPECT_TRUE(Shows(Cells + std::string("Day1/Got")));
    Tap("Services/Calendar/Card/Close");

    // The new visit begins its 90 s afresh; the 30 s of the first one do not count towards it.
    WaitFor(Countdown, 92);
    WaitFor("AdScreen", 3);
    WatchAd();
    game->Wait(3.1f);
    // Were the first visit's services still listening, the same ad would pay twice and the wallet
    // would show 2.
    EXPECT_EQ(TextOf(Gems), "1") << "one bonus, from this visit's ads alone";
    EXPECT_GT(Stored("AllPlaytimeMetric"), 100) << "the count goes on from what the first visit stored";
}

}  // namespace
}  // namespace sandlark
