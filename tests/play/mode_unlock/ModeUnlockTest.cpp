/*
 * Checks when the flight, platformer and sandbox modes open, on a scene hosted by ModeUnlockRoot.
 * The clock is set by the test, so a countdown of minutes is passed by restarting at a later
 * moment or moving the clock on. Open prepares a record and starts the scene; Restart starts it
 * again on what was saved, which shows what outlasts a session. The later tests play real flights
 * and a recorded level to reach their conditions.
 */
#include <gmock/gmock.h>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Date.h"
#include "engine/ui/Ui.h"
#include "tests/play/flappy/FlappyPilot.h"
#include "tests/play/mode_unlock/ModeUnlockRoot.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::arcade_modes::mode_unlock {
namespace {

constexpr char Scene[] = "ModeUnlocks";
/// When each game of a test starts unless it says otherwise.
const Date Launch = Date::Parse("2026-01-31T12:00:00Z");

class ModeUnlockTest : public EventModeTest {
protected:
    // The root type and the clock are options of the game, so both are set before a test starts
    // it.
    ModeUnlockTest() {
        options.registerTypes = [](TypeRegistry& types) { types.Add<ModeUnlockRoot>(); };
        options.clock = Launch.UnixTime();
    }

    void Open(const std::function<void(core::GameData&)>& change = [](core::GameData&) {}) {
        OpenWith(Scene, change, 0.1f);
    }
    /// Quits and starts the game again at that moment, on the same data.
    void Restart(Date at) {
        // The clock is set first, because the root compares the stored date with it while the
        // scene starts.
        options.clock = at.UnixTime();
        Start(Scene);
        game->Wait(0.1f);
    }

    /// Whether the card can be pressed, and how it says that it is locked.
    bool IsOpen(const std::string& card) { return Ui::IsInteractable(Find("*/Modes/" + card + "/Card")); }
    bool ShowsLock(const std::string& card) { return Shows("*/Modes/" + card + "/Locked"); }
    // An empty text stands for a hidden timer.
    std::string Timer() { return Shows("*/Flappy/Timer") ? TextOf("*/Flappy/Timer") : ""; }
};

TEST_F(ModeUnlockTest, TheFlightCountsDownFromItsFirstLockedShowingAcrossARestartAndOpensOnTime) {
    Open();
    EXPECT_FALSE(IsOpen("Flappy"));
    EXPECT_TRUE(ShowsLock("Flappy"));
    EXPECT_EQ(Timer(), "00:05:00");
    // The first showing stores its own moment as the start of the countdown.
    EXPECT_EQ(Stored().UnlockingGameModeData->DateTime, "2026-01-31T12:00:00Z");
    game->Wait(2);
    EXPECT_EQ(Timer(), "00:04:58");

    // Four of the five minutes have passed since the stored start, so one is left.
    Restart(Launch + 4 * Date::SecondsPerMinute);
    EXPECT_EQ(Timer(), "00:01:00") << "the countdown goes on from its stored start";
    EXPECT_FALSE(Shows("*/FlappyWindow") || IsOpen("Flappy"));
    EXPECT_EQ(Stored().UnlockingGameModeData->DateTime, "2026-01-31T12:00:00Z");

    // The clock jumps, as it does after a device sleeps; the next look at it opens the card.
    game->SetClock((Launch + 5 * Date::SecondsPerMinute + 1).UnixTime());
    // The card looks at the clock about once a second, so a little more than that is enough.
    game->Wait(1.1f);
    EXPECT_TRUE(IsOpen("Flappy"));
    EXPECT_FALSE(ShowsLock("Flappy") || Shows("*/Flappy/Timer"));
    EXPECT_TRUE(Stored().UnlockingGameModeData->FlappyModeUnlocked);

    // The card itself opened the mode during the last session, so the window has nothing left to
    // offer.
    Restart(Launch + Date::SecondsPerHour);
    EXPECT_TRUE(IsOpen("Flappy"));
    EXPECT_FALSE(Shows("*/FlappyWindow")) << "the mode was open already";
}

TEST_F(ModeUnlockTest, OnceItsTimeHasPassedTheSlingshotOffersTheFlightWhichLeadsThereOrBackToItsGameOver) {
    const auto sixMinutesAgo = [](core::GameData& record) {
        // Six minutes before launch is more than the five needed, so the flight is due as soon as
        // the scene starts.
        record.UnlockingGameModeData->DateTime = "2026-01-31T11:54:00Z";
    };
    Open(sixMinutesAgo);
    game->Wait(0.5f);
    ASSERT_TRUE(Shows("*/FlappyWindow"));
    // The offer alone unlocks the mode and saves it, before the player has answered.
    EXPECT_TRUE(Stored().UnlockingGameModeData->FlappyModeUnlocked);
    EXPECT_TRUE(IsOpen("Flappy"));
    Tap("*/FlappyWindow/*/ReturnButton");
    EXPECT_FALSE(Shows("*/FlappyWindow"));
    EXPECT_TRUE(Shows("*/GameOver"));
    // The clock has not moved, so it is the saved unlock that keeps the window away.
    Restart(Launch);
    EXPECT_FALSE(Shows("*/FlappyWindow")) << "it is offered once";

    Open(sixMinutesAgo);
    game->Wait(0.5f);
    Tap("*/FlappyWindow/*/SwitchGameButton", 0.1f);
    EXPECT_TRUE(Shows("*/LoadingWindow"));
    game->Wait(1);
    EXPECT_EQ(SceneManager::CurrentName(), "FlappyRagdoll");
}

TEST_F(ModeUnlockTest, AStoredStartThatIsEmptyOrUnreadableCountsFromNowAndIsStoredInTheEnginesFormat) {
    // Read as the zero date, the texts that are not in the engine's format would open the flight at once.
    for (const char* stored : {"", "31.01.2026 11:00:00", "1/31/2026 11:00:00 AM", "2026-02-30T11:00:00Z", "soon"}) {
        // Names the stored text in a failure. The list has an empty text, two other date formats,
        // a day that February does not have, and a plain word.
        SCOPED_TRACE(stored);
        Open([&](core::GameData& record) { record.UnlockingGameModeData->DateTime = stored; });
        EXPECT_FALSE(Shows("*/FlappyWindow") || IsOpen("Flappy"));
        EXPECT_EQ(Timer(), "00:05:00");
        // The unreadable text is replaced by the launch time, so the next start counts on from
        // there.
        EXPECT_EQ(Stored().UnlockingGameModeData->DateTime, Launch.ToText());
    }
    // One in the engine's format counts from when it says.
    Open([](core::GameData& record) { record.UnlockingGameModeData->DateTime = "2026-01-31T11:58:00Z"; });
    // From 11:58 the five minutes end at 12:03, three minutes after the launch.
    EXPECT_EQ(Timer(), "00:03:00");
    Open([](core::GameData& record) { record.UnlockingGameModeData->DateTime = "2026-01-31T11:54:00Z"; });
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/FlappyWindow") && IsOpen("Flappy"));
}

TEST_F(ModeUnlockTest, TheBestScoreOfARunOpensTheFlightAtOnceAndThePlatformerAtItsThreshold) {
    Open();
    EXPECT_FALSE(IsOpen("Platformer"));
    EXPECT_EQ(TextOf("*/Platformer/Locked"), "Score 2 in Flight");
    Localization::SetCurrentLanguage(Localization::Russian);
    // Gives the card a moment to write its text again in the new language.
    game->Wait(0.1f);
    EXPECT_EQ(TextOf("*/Platformer/Locked"), "Наберите в «Полёте» очков: 2");
    Localization::SetCurrentLanguage(Localization::English);

    // A run in the flight that scores one, then leaves: enough for the flight, not for the platformer.
    const auto fly = [&](int score) {
        SceneManager::Load("FlappyRagdoll");
        game->Wait(1);
        Tap("*/Choice/Kinds/Default", 0.7f);
        flappy::FlappyPilot pilot(*game);
        // Stops as soon as the score is reached. The limit of 2400 steps ends a flight that never
        // gets there, and the check below then fails.
        for (int frame = 0; frame < 40 * 60 && TextOf("*/Score/Number") != std::to_string(score); ++frame) pilot.Step();
        ASSERT_EQ(TextOf("*/Score/Number"), std::to_string(score));
        Tap("*/BottomBar/Home", 1);
    };
    fly(1);
    // No time has passed on the clock, so it is the score that opened the flight. One point is
    // still below the two that the platformer asks for.
    Restart(Launch);
    EXPECT_TRUE(IsOpen("Flappy"));
    EXPECT_FALSE(ShowsLock("Flappy") || Shows("*/Flappy/Timer"));
    EXPECT_FALSE(IsOpen("Platformer") || Shows("*/PlatformerWindow"));

    fly(2);
    Restart(Launch);
    game->Wait(0.5f);
    ASSERT_TRUE(Shows("*/PlatformerWindow"));
    EXPECT_TRUE(IsOpen("Platformer"));
    EXPECT_FALSE(ShowsLock("Platformer"));
    // As with the flight, showing the offer already saves the unlock.
    EXPECT_TRUE(Stored().UnlockingGameModeData->PlatformerModeUnlocked);
    EXPECT_EQ(Shows("*/PlatformerWindow/*/SwitchGameButton"), SceneManager::Exists("RagdollPlatformer"))
        << "it offers only a mode that is there";
    Tap("*/PlatformerWindow/*/ReturnButton");
    EXPECT_FALSE(Shows("*/PlatformerWindow"));
    EXPECT_TRUE(Shows("*/GameOver"));

    // The best score is still high enough, but the saved unlock keeps the window from opening
    // again.
    Restart(Launch);
    EXPECT_FALSE(Shows("*/PlatformerWindow"));
    EXPECT_TRUE(IsOpen("Platformer"));
}

TEST_F(ModeUnlockTest, TheSandboxIsAlwaysOpenAndPassingTheSlingshotsLevelLeadsThere) {
    Open();
    EXPECT_TRUE(IsOpen("Sandbox")) << "even before the slingshot's level is passed";
    EXPECT_FALSE(ShowsLock("Sandbox") || Shows("*/SandboxHint"));
    EXPECT_TRUE(Shows("*/Navigation/Home"));

    OpenLevel("AngryRagdoll", 1);
    // A recorded win on level 1 moves the current level to 2, which is past the threshold for the
    // hint.
    Replay(ReplayDirectory() / "AngryRagdoll" / "01.txt");
    ASSERT_EQ(Stored().AngryData->CurrentLevelNumber, 2);
    Restart(Launch);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/SandboxHint"));
    // The hint takes the place of the home button, which was there before the level was passed.
    EXPECT_FALSE(Shows("*/Navigation/Home"));
    Tap("*/SandboxHint/SandboxModeButton", 0.1f);
    EXPECT_TRUE(Shows("*/LoadingWindow"));
    game->Wait(1);
    EXPECT_EQ(SceneManager::CurrentName(), "Sandbox");
}

}  // namespace
}  // namespace sandlark::arcade_modes::mode_unlock
