#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/localization/Localization.h"
#include "engine/platform/LanguageCodes.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Date.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

using testing::ElementsAre;

/// Stands for a component that subscribes and then may be gone.
struct Listener : Tracked {};

class PlatformTest : public EngineTest {
protected:
    /// Lays these settings over the shipped ones for the next start.
    void WriteSettings(const std::string& json) {
        // The stream would not create a missing directory; it would just fail to open and the
        // settings would be lost silently.
        std::filesystem::create_directories(options.dataDirectory);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a restart reads it.
        std::ofstream(options.dataDirectory + "/PlatformSettings.json") << json;
    }

    /// Runs frames until the task is done, for at most a second.
    void Await(const PlatformTask& task) {
        for (int frame = 0; frame < 60 && !task.IsDone(); ++frame) RunFrames();
        // A failed assertion leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(task.IsDone());
    }
};

TEST_F(PlatformTest, RemoteValuesComeFromTheServerOnlineAndFromTheDefaultsUntilThenOrOffline) {
    WriteSettings(R"({"remoteValues": {"interCooldown": 20, "huge": 1e30, "sunk": -1e30, "flag": true}})");
    // Settings are read at the start, so the values written above count only after this.
    Restart();
    IRemoteConfig& config = Platform::RemoteConfig();
    const PlatformTask defaults = config.SetDefaults({{"interCooldown", 90}, {"onlyHere", 7}});
    EXPECT_FALSE(defaults.IsDone()) << "an answer never comes inside the call";
    Await(defaults);
    EXPECT_EQ(config.GetValue("interCooldown").LongValue(), 90);

    const PlatformTask fetch = config.Fetch(0);
    // The server's 20 is already fetched here, but 90 stays in force until the values are
    // activated.
    Await(fetch);
    EXPECT_FALSE(fetch.Failed());
    EXPECT_EQ(config.GetValue("interCooldown").LongValue(), 90) << "fetched values wait to be activated";
    Await(config.Activate());
    EXPECT_EQ(config.GetValue("interCooldown").LongValue(), 20);
    // The server does not send this key, so activation must keep the default and not drop the
    // whole set.
    EXPECT_EQ(config.GetValue("onlyHere").LongValue(), 7);
    // 1e30 is far beyond the 64-bit range, and converting it directly would be undefined, so the
    // value is clamped to the nearest end.
    EXPECT_EQ(config.GetValue("huge").LongValue(), INT64_MAX);
    EXPECT_EQ(config.GetValue("sunk").LongValue(), INT64_MIN);
    EXPECT_TRUE(config.GetValue("flag").BooleanValue());
    EXPECT_EQ(config.GetValue("missing").LongValue(), 0);

    options.online = false;
    Restart();
    // The restart drops the values of the earlier run, so the defaults are set again and the
    // service is asked for afresh.
    Await(Platform::RemoteConfig().SetDefaults({{"interCooldown", 90}}));
    const PlatformTask offline = Platform::RemoteConfig().Fetch(0);
    Await(offline);
    // A task that failed is done as well, so being done says nothing about success.
    EXPECT_TRUE(offline.Failed());
    EXPECT_EQ(offline.Error(), "Offline");
    EXPECT_EQ(Platform::RemoteConfig().GetValue("interCooldown").LongValue(), 90);
}

TEST_F(PlatformTest, AdsLoadAfterHalfASecondOnlyOnlineAndWithFill) {
    struct Case {
        bool online;
        bool fill;
        std::string failure;
    };
    // An empty failure text stands for a case that loads; otherwise the text is the message
    // expected from the failed load.
    for (const Case& test : {Case{true, true, ""}, Case{false, true, "Offline"}, Case{true, false, "No fill"}}) {
        SCOPED_TRACE(test.failure);
        WriteSettings(test.fill ? "{}" : R"({"adFill": false})");
        options.online = test.online;
        Restart();
        IAdMediation& ads = Platform::Ads();
        Listener listener;
        std::vector<std::string> heard;
        ads.InterstitialLoaded.Add(&listener, [&](const std::string& unit, const AdInfo& info) {
            heard.push_back(unit + " loaded from " + info.networkName);
        });
        ads.InterstitialLoadFailed.Add(&listener, [&](const std::string& unit, const AdError& error) {
            heard.push_back(unit + " " + error.message);
        });
        ads.LoadInterstitial("unit");
        // The two runs fall on either side of the half second: nothing is heard at 0.4, and the
        // answer is there at 0.6. Failures have to wait as long as successes.
        RunFor(0.4f);
        EXPECT_TRUE(heard.empty());
        RunFor(0.2f);
        EXPECT_THAT(heard, ElementsAre(test.failure.empty() ? "unit loaded from Local" : "unit " + test.failure));
        EXPECT_EQ(ads.IsInterstitialReady("unit"), test.failure.empty());
    }
}

TEST_F(PlatformTest, AHandlerEndsWithItsOwner) {
    IAdMediation& ads = Platform::Ads();
    int calls = 0;
    {
        Listener gone;
        ads.Initialized.Add(&gone, [&] { ++calls; });
        // The owner is alive during the call and gone before the answer comes, so the handler must
        // be dropped with it. An answer inside the call would be counted and fail the test.
        ads.Initialize();
    }
    auto web = std::make_unique<Listener>();
    Platform::Web().Head("https://example.org/", 3, web.get(), [&](const WebResponse&) { ++calls; });
    web.reset();
    // Longer than the request's timeout of 3 seconds, so even a late failure would have arrived by
    // now.
    RunFor(4);
    EXPECT_EQ(calls, 0);
}

TEST_F(PlatformTest, AServerDateIsTheEngineClockOnTheNextFrameOrATimeoutOffline) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        options.online = online;
        Restart();
        Listener listener;
        std::optional<WebResponse> answer;
        const double asked = Time::RealNow();
        double answered = 0;
        int64_t clock = 0;
        Platform::Web().Head("https://example.org/", 3, &listener, [&](WebResponse response) {
            answer = std::move(response);
            answered = Time::RealNow();
            clock = Time::UnixTime();
        });
        EXPECT_FALSE(answer);
        // Just past the timeout of 3 seconds, so one wait covers both the quick answer and the
        // timeout.
        RunFor(3.1f);
        ASSERT_TRUE(answer);
        if (online) {
            EXPECT_TRUE(answer->Succeeded());
            EXPECT_LT(answered - asked, 0.05);
            // The clock was read inside the handler, in the same moment as the answer, so the two
            // agree to the second.
            EXPECT_EQ(HttpDate::Parse(answer->Header("date")), clock);
        } else {
            EXPECT_FALSE(answer->Succeeded());
            // The small allowance covers rounding in the summed frame times.
            EXPECT_GE(answered - asked, 3 - 1e-3);
        }
    }
}

TEST(HttpDateTest, ReadsWholeWebDatesOnly) {
    const int64_t moment = Date::Parse("2026-12-29T15:43:02Z").UnixTime();
    EXPECT_EQ(HttpDate::Format(moment), "Tue, 29 Dec 2026 15:43:02 GMT");
    EXPECT_EQ(HttpDate::Parse("Tue, 29 Dec 2026 15:43:02 GMT"), moment);
    EXPECT_EQ(HttpDate::Format(Date::Parse("2024-02-29T00:00:00Z").UnixTime()), "Thu, 29 Feb 2024 00:00:00 GMT");
    // An unreadable date gives an empty result, so the earliest date must come back as a real
    // value and not be mistaken for a failure.
    EXPECT_EQ(HttpDate::Parse(HttpDate::Format(Date().UnixTime())), Date().UnixTime())
        << "the first moment is a date too";
    // Most of these differ from a good date in one detail: the zone, a day that February lacks,
    // the spelling of the month, hour 25 or a doubled space. A lenient reader would let some of
    // them through.
    for (const char* unreadable : {"", "yesterday", "Tue, 29 Dec 2026 15:43:02 CET", "Tue, 30 Feb 2026 15:43:02 GMT",
                                   "Tue, 29 Dez 2026 15:43:02 GMT", "Tue, 29 Dec 2026 25:43:02 GMT",
                                   "Tue,  29 Dec 2026 15:43:02 GMT", "2026-12-29T15:43:02Z"}) {
        EXPECT_EQ(HttpDate::Parse(unreadable), std::nullopt) << unreadable;
    }
}

TEST_F(PlatformTest, TheStoreSavesAtOnceAndSpeaksOfTheGamesLanguage) {
    Platform::Store().SetInt("CoinWallet", 5, true);
    // No frame runs in between, so the value has to be on disk by the time the call returns.
    std::ifstream file(Device::DataDirectory() + "/preferences.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"CoinWallet\":5"), std::string::npos) << text;

    Localization::SetCurrentLanguage(Localization::Turkish);
    EXPECT_EQ(Platform::Store().Language(), "Turkish");
}

TEST_F(PlatformTest, LanguageCodesFallBackToEnglishAndLeaveADetectedLanguageUnchosen) {
    EXPECT_EQ(LanguageCodes::CodeOf("Russian"), "ru");
    EXPECT_EQ(LanguageCodes::CodeOf("French"), "fr");
    // Languages outside the supported set turn into English, both from name to code and from code
    // to name.
    EXPECT_EQ(LanguageCodes::CodeOf("Japanese"), "en");
    EXPECT_EQ(LanguageCodes::LanguageOf("tr"), "Turkish");
    EXPECT_EQ(LanguageCodes::LanguageOf("de"), "English");

    Localization::SetLocale("ru_RU.UTF-8");
    ASSERT_EQ(Localization::CurrentLanguage(), "Russian");
    // Passes the detected language back as a game would at its start. If that counted as the
    // player's choice, the change of locale below would have no effect and the language would stay
    // Russian.
    LanguageCodes::Use(LanguageCodes::CodeOf(Platform::Store().Language()));
    Localization::SetLocale("tr_TR.UTF-8");
    EXPECT_EQ(Localization::CurrentLanguage(), "Turkish") << "the detected language was made a choice";
}

}  // namespace
}  // namespace sandlark
