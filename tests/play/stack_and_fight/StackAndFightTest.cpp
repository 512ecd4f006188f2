/*
 * Plays whole boards through key, mouse and touch input and checks the position, pose, power text
 * and end screens that follow. A test opens a board or a level, presses or swipes, lets game time
 * pass and then reads the scene. The helpers look the character up again at each call, so they
 * hold nothing over from a board opened before. Checks made in the middle of a slide, a push or a
 * fall depend on the seconds waited since the press, so these waits and the timing of the mode
 * have to change together.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "event_modes/stack_and_fight/Interactables.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::stack_and_fight {
namespace {

using testing::HasSubstr;

// Boards of the enum below are opened by number in this scene, while the tests of numbered levels
// use the other one.
constexpr char Arena[] = "StackAndFightArena";
constexpr char Scene[] = "StackAndFight";
/// The boards of the test scene.
enum Board { Square = 1, Runway, Duel, Throne, Tie, Ceiling, ShortPush, NoRoom, Finish, Adrift };

class StackAndFightTest : public EventModeTest {
protected:
    void Open(Board board) { OpenLevel(Arena, board); }

    Ref<Player> Hero() { return Find<Player>("@Player"); }
    Vec2 Where() { return Hero()->Object().Position(); }
    // The power is read as the text on the label, so the tests compare strings such as "4" and not
    // numbers.
    std::string Power() { return TextOf("*/Hero/Power/Value"); }
    std::string_view Pose() { return Find<Animator>("*/Hero/View")->State(); }

    void Press(const char* key) {
        game->Key(key, true);
        game->Key(key, false);
    }
    /// Presses and lets go that far from the middle of the screen, in screen pixels.
    void Swipe(Vec2 travel) {
        // Starting from the middle leaves room for a swipe of 300 pixels in either direction on a
        // 1920 by 1080 screen, where half the height is 540. A positive y leads up.
        const Vec2 from = Device::ScreenSize() / 2;
        Drag(from, from + travel, 0.1f);
    }
    /// Until the character has come to rest.
    void Settle() { game->Wait(1.2f); }
};

TEST_F(StackAndFightTest, KeysAndSwipesOfTheMouseOrAFingerSlideTheCharacterUntilTheNextCellIsMissing) {
    struct Case {
        const char* input;
        bool touch;
        /// A key, or else a swipe.
        const char* key;
        Vec2 travel;
        Vec2 end;
    };
    // The character starts at (-1.5, -1.5), so each of these ends lies two units away along one
    // axis, with the other coordinate unchanged.
    const Vec2 right{0.5f, -1.5f}, up{-1.5f, 0.5f};
    const Case cases[] = {
        {"the right arrow", false, "Right", {}, right},
        {"D", false, "D", {}, right},
        {"the up arrow", false, "Up", {}, up},
        {"W", false, "W", {}, up},
        {"a mouse swipe to the right", false, nullptr, {300, 40}, right},
        {"a mouse swipe up", false, nullptr, {-40, 300}, up},
        {"a swipe of a finger to the right", true, nullptr, {300, -40}, right},
        {"a swipe of a finger up", true, nullptr, {40, 300}, up},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.input);
        // The option is set before the board opens. Opening the board anew for each case also puts
        // the character back on its first cell.
        options.game.touch = test.touch;
        Open(Square);
        test.key ? Press(test.key) : Swipe(test.travel);
        game->Wait(0.1f);
        EXPECT_EQ(Pose(), "AttackRun") << "it runs";
        Settle();
        EXPECT_TRUE(Near(Where(), test.end));
        EXPECT_EQ(Pose(), "Idle");
    }
}

TEST_F(StackAndFightTest, TheOtherKeysLeadBackAndAClosedWayDoesNothing) {
    Open(Square);
    // The cases run on one board without reopening it, so their order matters: each end is the
    // start of the next case. Left and S are closed ways out of the first corner; D, W, A and Down
    // then lead once round the square and back to it.
    for (const auto& [key, end] : std::vector<std::pair<const char*, Vec2>>{{"Left", {-1.5f, -1.5f}},
                                                                            {"S", {-1.5f, -1.5f}},
                                                                            {"D", {0.5f, -1.5f}},
                                                                            {"W", {0.5f, 0.5f}},
                                                                            {"A", {-1.5f, 0.5f}},
                                                                            {"Down", {-1.5f, -1.5f}}}) {
        SCOPED_TRACE(key);
        const Vec2 start = Where();
        Press(key);
        game->Wait(0.05f);
        // An expected end equal to the start means a closed way, and the pose must not change even
        // for a moment. For Left both are (-1.5, -1.5), so Idle is expected; for D the end is
        // (0.5, -1.5), so it must be running.
        EXPECT_EQ(Pose(), start == end ? "Idle" : "AttackRun");
        Settle();
        EXPECT_TRUE(Near(Where(), end));
    }
}

TEST_F(StackAndFightTest, ASwipeCountsOnlyPastAHundredPixelsOfTheLayoutWhateverTheScreen) {
    struct Case {
        Vec2 screen;
        Vec2 travel;
        Vec2 end;
    };
    const Vec2 stays{-1.5f, -1.5f}, right{0.5f, -1.5f}, up{-1.5f, 0.5f};
    // The limit scales with the screen: at 960 by 540 one layout pixel is half a screen pixel, so
    // 50 counts as 100 and stays, while 51 counts as 102 and moves. At 2520 by 1080 the limit is
    // still 100, so the extra width does not stretch it. A swipe of (90, 90) counts although
    // neither axis passes 100, its length being about 127. Equal parts go right; (89, 91) goes up
    // because y is larger.
    const Case cases[] = {
        {{1920, 1080}, {100, 0}, stays}, {{1920, 1080}, {101, 0}, right}, {{960, 540}, {50, 0}, stays},
        {{960, 540}, {51, 0}, right},    {{2520, 1080}, {0, 100}, stays}, {{2520, 1080}, {0, 101}, up},
        {{1920, 1080}, {90, 90}, right}, {{1920, 1080}, {89, 91}, up},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y << " by " << test.travel.x << ", "
                                        << test.travel.y);
        options.game.size = test.screen;
        Open(Square);
        Swipe(test.travel);
        Settle();
        EXPECT_TRUE(Near(Where(), test.end));
    }
}

TEST_F(StackAndFightTest, APressDuringASlideWaitsForItsEndForUpToAThirdOfASecond) {
    struct Case {
        const char* what;
        /// After the press of Right, which sets off a slide of 0.7 s.
        std::vector<std::pair<float, const char*>> presses;
        Vec2 end;
    };
    // With a slide of 0.7 s, a press at 0.5 s comes 0.2 s before the end and is kept, while one at
    // 0.1 s comes 0.6 s before it and is dropped. In the last case both presses are recent enough,
    // and the later one replaces the earlier, so the character goes up and not back to the left.
    const Case cases[] = {
        {"a press shortly before the end", {{0.5f, "Up"}}, {3.5f, 0.5f}},
        {"a press long before the end", {{0.1f, "Up"}}, {3.5f, -1.5f}},
        {"the later of two presses", {{0.45f, "Left"}, {0.5f, "Up"}}, {3.5f, 0.5f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Open(Runway);
        Press("Right");
        float waited = 0;
        for (const auto& [at, key] : test.presses) {
            // The times count from the press of Right, so only the difference is waited: 0.45 s
            // and then 0.05 s for the last case.
            game->Wait(at - waited);
            waited = at;
            Press(key);
            // The waiting press must neither stop nor turn the slide under way: x is still short
            // of the end and y has not changed.
            EXPECT_LT(Where().x, 3.5f) << "still sliding";
            EXPECT_FLOAT_EQ(Where().y, -1.5f) << "along its way";
        }
        game->Wait(2);
        EXPECT_TRUE(Near(Where(), test.end));
    }
}

TEST_F(StackAndFightTest, HoldingAKeyDoesNotMoveAgain) {
    Open(Square);
    game->Key("Right", true);
    Settle();
    EXPECT_TRUE(Near(Where(), {0.5f, -1.5f}));
    // Right is still down here, so a key that is being held must not block the press of another.
    game->Key("Up", true);
    Settle();
    game->Key("Right", false);
    game->Key("Up", false);
    EXPECT_TRUE(Near(Where(), {0.5f, 0.5f}));
}

// The steps build on each other. The character's 2 and the goon's 2 make 4, which is less than the
// wall's 9, so it is pushed back, but enough for the wall of 3, which breaks and lets the slide go
// on. Without the goon first, a power of 2 would not break that wall.
TEST_F(StackAndFightTest, LevelOneTakesInTheGoonBouncesOffTheStrongWallBreaksTheWeakOneAndBeatsTheBoss) {
    OpenLevel(Scene, 1);
    EXPECT_EQ(Power(), "2");
    Press("Right");
    game->Wait(0.35f);
    EXPECT_EQ(Power(), "4") << "the goon's 2 added";
    EXPECT_TRUE(Find<Enemy>("*/Goon1")->IsDead());
    EXPECT_FALSE(Shows("*/Goon1/Power"));
    game->Wait(0.3f);
    EXPECT_EQ(Pose(), "PushbackStart") << "the wall of 9 is too strong";
    Settle();
    EXPECT_TRUE(Near(Where(), {-1.5f, -2.5f})) << "three cells back from the wall";
    EXPECT_EQ(Pose(), "Idle");

    Press("W");
    game->Wait(0.4f);
    EXPECT_FALSE(Find("*/Wall1").IsActive()) << "the wall of 3 broke";
    EXPECT_TRUE(Find<ParticleEffect>("Dust")->IsPlaying()) << "into dust, which it left behind";
    Settle();
    EXPECT_TRUE(Near(Where(), {-1.5f, -0.5f})) << "on through the wall's cell, to the top";

    Press("Right");
    // A fatal assertion ends the test here if the level does not end in time, so the checks below
    // are not made on a level still running.
    ASSERT_TRUE(AwaitEnd(5));
    EXPECT_TRUE(ShowsWon());
    EXPECT_TRUE(Find<Enemy>("*/Boss")->IsDead());
}

TEST_F(StackAndFightTest, AFightIsWonOnATieAndPowerStopsAtAThousand) {
    // On a tie both sides have the same power, so the 20 is 10 plus the goon's 10. On Ceiling the
    // sum stops at 1000.
    for (const auto& [board, power] : std::vector<std::pair<Board, const char*>>{{Tie, "20"}, {Ceiling, "1000"}}) {
        SCOPED_TRACE(power);
        Open(board);
        Press("Right");
        Settle();
        EXPECT_EQ(Power(), power);
        EXPECT_TRUE(Near(Where(), {0.5f, -0.5f})) << "on through the beaten goon, to the end of the row";
        EXPECT_FALSE(ShowsFailed());
    }
}

// ShortPush leaves the character fewer cells than a full push needs, and NoRoom leaves none, so
// there it ends at the place where it hit the wall.
TEST_F(StackAndFightTest, AWallPushesBackAsFarAsThereAreCellsAndThePushTakesHalfASecondEvenWithNone) {
    for (const auto& [board, end] :
         std::vector<std::pair<Board, Vec2>>{{ShortPush, {-1.5f, -0.5f}}, {NoRoom, {-0.5f, -0.5f}}}) {
        // The enum is printed as its number, so a failure names 7 for ShortPush or 8 for NoRoom.
        SCOPED_TRACE(board);
        Open(board);
        Press("Right");
        // The push must be under way at 0.45 s and over at 0.75 s. As it lasts half a second, the
        // character has to reach the wall within about 0.25 s of the press.
        game->Wait(0.45f);
        EXPECT_EQ(Pose(), "PushbackStart");
        game->Wait(0.3f);
        EXPECT_EQ(Pose(), "Idle");
        EXPECT_TRUE(Near(Where(), end));
        EXPECT_TRUE(Find("*/Wall").IsActive());
    }
}

TEST_F(StackAndFightTest, LosingAFightFailsTheLevelAndTheReviveBringsTheCharacterBackWhereTheSlideBegan) {
    Open(Duel);
    // Moving down one cell first makes the start of the fatal slide, (-2.5, -0.5), differ from the
    // start of the level, (-2.5, 0.5). Otherwise the check after the revive could not tell the two
    // apart.
    Press("Down");
    Settle();
    Press("Right");
    game->Wait(0.5f);
    EXPECT_TRUE(Hero()->IsDead());
    EXPECT_EQ(Pose(), "Die");
    EXPECT_FALSE(Shows("*/Hero/Power"));
    EXPECT_FALSE(ShowsFailed()) << "the fall shows first";
    ASSERT_TRUE(AwaitEnd(2));
    ASSERT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));

    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(ShowsFailed());
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_TRUE(Near(Where(), {-2.5f, -0.5f})) << "where the fatal slide began, not where the level did";
    EXPECT_EQ(Pose(), "Idle");
    EXPECT_TRUE(Shows("*/Hero/Power"));
    EXPECT_EQ(Power(), "3");
    EXPECT_FALSE(Find<Enemy>("*/Goon")->IsDead()) << "the goon that won stays";

    Press("Up");
    Settle();
    EXPECT_TRUE(Near(Where(), {-2.5f, 0.5f})) << "it moves";
    // Going up and down again returns the character to the goon's row, so that the next slide to
    // the right meets the same goon.
    Press("Down");
    Settle();
    Press("Right");
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsFailed()) << "the goon fights again";
    // The revive is offered once in a level: after the second defeat the card shows Skip in its
    // place.
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
}

TEST_F(StackAndFightTest, LosingToTheBossFailsTheLevelAndTheReviveDoesNotWinIt) {
    Open(Throne);
    Press("Right");
    ASSERT_TRUE(AwaitEnd(3));
    ASSERT_TRUE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Revive", 2);
    EXPECT_FALSE(ShowsWon()) << "the boss's own win is no win";
    EXPECT_FALSE(ShowsFailed());
    // The boss must still be there to fight after the revive, and this second defeat ends the
    // level as a loss.
    Press("Right");
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
}

TEST_F(StackAndFightTest, RunningIntoTheFinishWinsTheLevelAndThePushBackCarriesTheFallenCharacterOverAGoonUntouched) {
    Open(Finish);
    Press("Right");
    // The order of the checks follows the sequence: the character is down by 0.3 s, has been
    // carried back by 0.9 s, and the win shows later. Its death here does not count as a defeat.
    game->Wait(0.3f);
    EXPECT_TRUE(Hero()->IsDead()) << "the gate stands; the character falls";
    game->Wait(0.6f);
    EXPECT_TRUE(Near(Where(), {-2.5f, -0.5f})) << "pushed back three cells, onto the goon's";
    EXPECT_FALSE(Find<Enemy>("*/Goon")->IsDead());
    // A fight on the goon's cell would have killed the goon or added its power, so an unchanged 1
    // shows that the push starts none.
    EXPECT_EQ(Power(), "1");
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsWon());
}

TEST_F(StackAndFightTest, TheBarsRestartPlaysTheBoardAgainAtOnceWithoutSaving) {
    OpenLevel(Scene, 2);
    Press("Right");
    Settle();
    // The character must have left its first cell, or finding it there after the restart would
    // prove nothing.
    ASSERT_FALSE(Near(Where(), {-1.5f, -2.5f}));
    const std::string saved = Stored().SavedDateTime;
    const int saves = CountLogged("Local save success!");
    game->Tap("*/BottomBar/Replay");
    // The window is read straight after the tap and the position one frame later, so even a short
    // fade or a slow reload would show.
    EXPECT_EQ(Find<CanvasGroup>("*/LoadingWindow")->Alpha(), 0) << "no fade";
    game->RunFrame();
    EXPECT_TRUE(Near(Where(), {-1.5f, -2.5f}));
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "2");
    EXPECT_EQ(CountLogged("Local save success!"), saves);
    EXPECT_FALSE(Shows("*/BottomBar/Restart")) << "the bar has one restart";
}

TEST_F(StackAndFightTest, HidingTheHudHoldsTheBoardStillUntilTheLevelHasEnded) {
    Open(Duel);
    Tap("*/Switcher/HideButton");
    EXPECT_EQ(Time::Scale(), 0);
    // The press is made while time stands still. It is not lost: a second later the character has
    // not moved, and the slide runs once the HUD is back.
    Press("Down");
    game->Wait(1);
    EXPECT_TRUE(Near(Where(), {-2.5f, 0.5f}));
    Tap("*/Switcher/ShowButton");
    Settle();
    EXPECT_TRUE(Near(Where(), {-2.5f, -0.5f})) << "the slide goes on";

    Press("Right");
    ASSERT_TRUE(AwaitEnd(3));
    Tap("*/GameOver/Card/Content/Revive");
    Tap("*/Switcher/HideButton");
    // Once the level has ended, hiding the HUD no longer stops time, and the revive does not bring
    // that back.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StackAndFightTest, ABoardWhereTheCharacterStandsOnNoCellFailsAtLoadNamingIt) {
    Start("Blank");
    const std::string error = ErrorOf<AssetError>([&] { OpenLevel(Arena, Adrift); });
    // The board was passed as the number 10, so its name in the error has to come from the board
    // itself.
    EXPECT_THAT(error, HasSubstr("Adrift"));
    EXPECT_THAT(error, HasSubstr("no cell"));
}

TEST_F(StackAndFightTest, TheMenuCardOpensTheMode) {
    OpenLevel(Scene, 3);
    Tap("*/BottomBar/Home", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), "MainMenu");
    // The calendar may cover the menu's cards, so it is closed if it is up before the card is
    // tapped.
    if (Shows("Hud/Calendar")) Tap("*/Calendar/Card/Close");
    EXPECT_FALSE(Shows("*/EventsView/StackAndFight/ComingSoon"));
    Tap("*/EventsView/StackAndFight", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    // Level 3 was open when the player left for the menu, and the card leads back to it.
    EXPECT_EQ(Find("@StackAndFightLevel").Name(), "Level03");
}

}  // namespace
}  // namespace sandlark::event_modes::stack_and_fight
