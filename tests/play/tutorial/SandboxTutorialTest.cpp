/*
 * Plays the sandbox's tutorial by drags, taps and waiting, and checks it from two sides: what the
 * screen shows, and which steps have reached the stored preferences. Visit starts the scene anew,
 * so a second Visit within a test finds what the first one left stored. That is how the tests tell
 * a finished tutorial, which does not come back, from an interrupted one, which resumes.
 */
#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "tests/support/SandboxTest.h"

namespace sandlark {
namespace {

class SandboxTutorialTest : public SandboxTest {
protected:
    void Visit() {
        Start("Sandbox");
        game->Wait(0.6f);
    }

    /// The stored flags of the first six steps, and then that of the whole tutorial.
    static std::string StoredSteps() {
        // Reads the preference into a fresh record instead of asking the running game, so a step
        // that was reached but not saved shows as '-'. With the first step alone saved the result
        // is "x-----".
        core::GameData record;
        Fields::Of(record).Read(Value::Parse(Preferences::GetString("GameData"), "GameData"), {.lenient = true});
        const core::SandboxData& data = *record.SandboxData;
        std::string steps;
        for (const bool done :
             {data.FirstStep, data.SecondStep, data.ThirdStep, data.FourthStep, data.FifthStep, data.SixthStep}) {
            steps += done ? 'x' : '-';
        }
        return data.TutorialDone ? steps + " done" : steps;
    }

    Vec2 Fingertip() { return Find("*/TutorHand").Position(); }
    bool PointsAt(std::string_view pattern) { return Ui::ScreenRect(Find(pattern)).Contains(Fingertip()); }
    bool CanLeave() { return Ui::IsInteractable(Find("*/Toolbar/Home")); }

    void ExpectOver() {
        for (const char* part : {"*/TutorWindow", "*/TutorHand/Picture", "*/SkipTutorial"}) {
            EXPECT_FALSE(Shows(part)) << part;
        }
        EXPECT_TRUE(CanLeave());
    }
};

TEST_F(SandboxTutorialTest, LeadsANewPlayerToTheEndOnce) {
    Visit();
    EXPECT_TRUE(Shows("*/DragOutText"));
    EXPECT_TRUE(Shows("*/RagdollsMenu/*/Default"));
    EXPECT_TRUE(PointsAt("*/RagdollsMenu/*/Default"));
    EXPECT_FALSE(CanLeave());

    Drag(Fingertip(), Find("*/DropPoint").Position());
    game->Wait(3);
    ASSERT_EQ(Placed().size(), 1);
    EXPECT_TRUE(Shows("*/TapText"));

    TapAt(Fingertip());
    game->Wait(1.1f);
    EXPECT_TRUE(Shows("*/ActionsText"));
    EXPECT_TRUE(PointsAt("*/RagdollActions"));

    game->Wait(14);
    EXPECT_TRUE(Shows("*/CompleteText"));
    // The whole is marked done while the flags of the last three steps stay unset, so neither can
    // be worked out from the other.
    EXPECT_EQ(StoredSteps(), "xxx--- done");
    game->Wait(3);
    ExpectOver();

    Visit();
    EXPECT_TRUE(game->Find("@SandboxTutorial").empty());
    EXPECT_TRUE(CanLeave());
}

TEST_F(SandboxTutorialTest, OpeningTheSettingsHidesItsTextUntilItsNextStep) {
    Visit();
    Tap("*/OpenSettings");
    EXPECT_TRUE(Shows("*/SettingWindow/*/Continue"));
    EXPECT_FALSE(Shows("*/DragOutText"));

    Tap("*/SettingWindow/*/Continue");
    game->Wait(1);
    EXPECT_FALSE(Shows("*/DragOutText"));
    Drag(Find("*/RagdollsMenu/*/Default").Position(), Find("*/DropPoint").Position());
    game->Wait(3);
    ASSERT_EQ(Placed().size(), 1);
    EXPECT_TRUE(Shows("*/TapText"));
}

TEST_F(SandboxTutorialTest, SkipsItselfForAPlayerWhoDoesNothing) {
    Visit();
    // With the 0.6 seconds of Visit this makes 9.6, and the next wait 10.6; the tutorial gives up
    // between the two.
    game->Wait(9);
    EXPECT_TRUE(Shows("*/DragOutText"));
    game->Wait(1);
    ExpectOver();
    // Skipping sets five flags and not the sixth; the skip button in the next test leaves the same
    // record.
    EXPECT_EQ(StoredSteps(), "xxxxx- done");
}

TEST_F(SandboxTutorialTest, ResumesWhereThePlayerQuitAndCanBeSkipped) {
    Visit();
    Spawn("Default", {0, -2}, 1);
    Visit();
    EXPECT_EQ(StoredSteps(), "x-----");
    EXPECT_FALSE(Shows("*/DragOutText"));

    // The text returns with the second object, and as that is a box, the hand then points at the
    // actions for structures, not at those for ragdolls.
    const Ref<core::Entity> box = Spawn("Box", {0, -2}, 2);
    EXPECT_TRUE(Shows("*/TapText"));
    Select(box);
    game->Wait(1);
    EXPECT_TRUE(PointsAt("*/StructActions"));

    Tap("*/SkipTutorial");
    ExpectOver();
    EXPECT_EQ(StoredSteps(), "xxxxx- done");
}

}  // namespace
}  // namespace sandlark
