/*
 * Checks how a level's outcome is decided, and what it does to the saved level numbers and to the
 * level that is loaded next. The first test feeds win and fail conditions to a bare
 * LevelCompleteSystem without opening a scene. The others open ShootRagdoll, reach an outcome, tap
 * a button on the result card and compare three things: the level being played, the stored record
 * and the label. Stored numbers are often read before time runs on, because they must be saved
 * before the scene changes.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "tests/event_modes/level_flow/FrameTest.h"

namespace sandlark::event_modes {
namespace {

using namespace core;
using testing::AnyOf;
using testing::IsEmpty;

class OutcomeTest : public FrameTest {
protected:
    std::string LevelLabel() { return Find<Text>("Hud/LevelLabel/Number")->Content(); }
};

// Each case gets fresh conditions and a fresh system, and its steps are played in order while the
// callbacks append a letter for each report.
TEST_F(OutcomeTest, TheFirstOutcomeReachedDecidesUntilTheyAreReset) {
    struct Case {
        /// w and f: the win or the fail is reached; r: `ResetComplete`; k: `ResetKeepingWin`.
        std::string steps;
        /// W and F: the won and failed reports.
        std::string reports;
    };
    // In "fwr" the win comes while the fail holds, and a plain reset drops it, so only F is
    // reported. In "fwk" the same win is kept and reported by the reset itself, giving FW; in
    // "fwkf" that win then decides, so the later fail is ignored. With no win to keep, as in "fkw"
    // and "fkf", the reset simply opens the way for the next outcome.
    for (const Case& test :
         {Case{"wf", "W"}, Case{"fw", "F"}, Case{"ww", "W"}, Case{"ff", "F"}, Case{"frf", "FF"}, Case{"frw", "FW"},
          Case{"fwr", "F"}, Case{"fwk", "FW"}, Case{"fwkf", "FW"}, Case{"fkw", "FW"}, Case{"fkf", "FF"}}) {
        LevelCompleteCondition win;
        LevelCompleteCondition fail;
        std::string reports;
        // Declared after the two conditions and the string, so it is destroyed before the things
        // it was given.
        LevelCompleteSystem system(
            win, fail, [&] { reports += 'W'; }, [&] { reports += 'F'; });
        for (const char step : test.steps) {
            if (step == 'w') win.SetComplete();
            if (step == 'f') fail.SetComplete();
            if (step == 'r') system.ResetComplete();
            if (step == 'k') system.ResetKeepingWin();
        }
        EXPECT_EQ(reports, test.reports) << test.steps;
    }
}

// A record is spoiled before the scene opens. The mode must then start without logging an error,
// and the numbers it mended must already be stored.
TEST_F(OutcomeTest, ABrokenLevelRecordIsMendedSoThatTheModeStartsOnALevelThatItHas) {
    struct Case {
        std::string name;
        std::function<void(std::optional<DefaultData>&)> spoil;
        // The number expected in the record and on the label, which may lie past the last level.
        int current;
        /// The levels of the scene are 1 to 3; 0 for a replay of 1 or 2.
        int level;
    };
    // Makes a function that writes the given numbers over the record. It captures them by value,
    // because it runs long after this call has returned. A replay of 0 means that none has been
    // drawn.
    const auto numbers = [](int current, int maximum, int replay = 0) {
        return [=](std::optional<DefaultData>& mode) {
            EventLevelData& levels = mode->EventLevelData.emplace();
            levels.CurrentLevelNumber = current;
            levels.MaxLevelNumber = maximum;
            levels.RandomizedLevelNumber = replay;
        };
    };
    // The maximum always ends as 3. With (5, 10) it is lowered from 10, the current number stays
    // 5, and since 5 is past 3 a replay of 1 or 2 is drawn. With (2, 0) the current number goes
    // back to 1, although level 2 exists. A stored replay of 9 or -1 names no level, so a new one
    // is drawn.
    const Case cases[] = {
        {"no record of the mode", [](std::optional<DefaultData>& mode) { mode.reset(); }, 1, 1},
        {"no level numbers", [](std::optional<DefaultData>& mode) { mode->EventLevelData.reset(); }, 1, 1},
        {"current level 0", numbers(0, 10), 1, 1},
        {"current level below 0", numbers(-4, 10), 1, 1},
        {"maximum 0", numbers(2, 0), 1, 1},
        {"maximum below 0", numbers(2, -3), 1, 1},
        {"maximum above the levels", numbers(2, 10), 2, 2},
        {"current level past the lowered maximum", numbers(5, 10), 5, 0},
        {"replay number past the maximum", numbers(4, 3, 9), 4, 0},
        {"replay number below 1", numbers(4, 3, -1), 4, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Open("ShootRagdoll", [&](GameData& record) { test.spoil(record.ShootData); });
        ASSERT_THAT(TakeErrors(), IsEmpty());
        const int played = Level().number;
        const EventLevelData levels = *Stored().ShootData->EventLevelData;
        EXPECT_EQ(levels.CurrentLevelNumber, test.current);
        EXPECT_EQ(levels.MaxLevelNumber, 3);
        if (test.level > 0) {
            EXPECT_EQ(played, test.level);
        } else {
            EXPECT_THAT(played, AnyOf(1, 2));
            EXPECT_EQ(levels.RandomizedLevelNumber, played) << "the replay must be kept for a restart";
        }
        EXPECT_EQ(LevelLabel(), std::to_string(test.current));
    }
}

// A fail leaves the stored number alone, so Restart loads level 2 again. A win moves it on to 3.
TEST_F(OutcomeTest, RestartPlaysTheLevelAgainAndContinueTheNextOne) {
    OpenAt("ShootRagdoll", 2);
    Fail();
    Tap("Hud/GameOver/Card/Content/Restart");
    RunFor(1);
    EXPECT_EQ(Level().number, 2);
    EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 2);

    Win();
    Tap("Hud/GameOver/Card/Content/Continue");
    EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 3) << "saved before the scene goes";
    RunFor(1);
    EXPECT_EQ(Level().number, 3);
    EXPECT_EQ(LevelLabel(), "3");
}

TEST_F(OutcomeTest, AReviveGoesOnInPlaceAndASkipCountsTheLevel) {
    OpenAt("ShootRagdoll", 1);
    // The reference tells whether the scene was replaced: it turns false once its level is
    // destroyed, so it stays true across a revive and is false after a skip.
    const Ref<FrameLevel> level = Level();
    Fail();
    Tap("Hud/GameOver/Card/Content/Revive");
    RunFor(1);
    EXPECT_TRUE(level) << "a revive loads no scene";
    EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 1);

    Fail();
    Tap("Hud/GameOver/Card/Content/Skip");
    // Read straight after the tap, before any time runs, so the skip has to be stored before the
    // next level loads.
    EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 2);
    RunFor(1);
    EXPECT_FALSE(level);
    EXPECT_EQ(Level().number, 2);
}

// Current number 4 has no level of its own, so level 1 or 2 stands in while the label goes on
// counting. The last level, 3, is not among the replays.
TEST_F(OutcomeTest, PastTheLastLevelEarlierLevelsComeBackAtRandom) {
    OpenAt("ShootRagdoll", 4, 3);
    const int replay = Level().number;
    EXPECT_THAT(replay, AnyOf(1, 2));
    EXPECT_EQ(LevelLabel(), "4");

    Fail();
    Tap("Hud/GameOver/Card/Content/Restart");
    RunFor(1);
    // This holds because the drawn number is stored; a fresh draw at each load could change the
    // level under the player.
    EXPECT_EQ(Level().number, replay) << "a restart plays the same replay";

    Win();
    Tap("Hud/GameOver/Card/Content/Continue");
    const EventLevelData done = *Stored().ShootData->EventLevelData;
    EXPECT_EQ(done.CurrentLevelNumber, 5);
    // A win clears the stored replay, and the load that follows draws a new one and stores it in
    // turn.
    EXPECT_EQ(done.RandomizedLevelNumber, 0) << "the next load draws anew";
    RunFor(1);
    EXPECT_THAT(Level().number, AnyOf(1, 2));
    EXPECT_EQ(Stored().ShootData->EventLevelData->RandomizedLevelNumber, Level().number);
}

}  // namespace
}  // namespace sandlark::event_modes
