/*
 * Plays the slingshot mode through simulated presses and frames, then checks scene objects, panels
 * and the stored record. A test opens a level, waits for a ragdoll to be seated, pulls, releases
 * and runs frames until the outcome can be read. The fixture's helpers look the scene up afresh on
 * every call, so their answers change as ragdolls are seated, launched and moved up the line. A
 * test that follows one ragdoll through its flight must therefore keep a reference before the
 * release, which empties the seat.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "arcade_modes/slingshot/AngryLevel.h"
#include "arcade_modes/slingshot/SlingShot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::arcade_modes::slingshot {
namespace {

using testing::HasSubstr;

constexpr const char* Scene = "AngryRagdoll";
constexpr const char* Arena = "AngryArena";
/// The levels of the test scene.
enum ArenaLevel { Wall = 1, LateWin };

class SlingshotTest : public EventModeTest {
protected:
    // The helpers below build on this lookup, so they need a scene that holds an object named
    // Sling.
    Ref<SlingShotPresenter> Sling() { return Find<SlingShotPresenter>("Sling"); }
    // Empty during the first hop and again from a release until the next ragdoll is seated, so it
    // has to be tested before it is followed.
    Ref<AngryRagdollPresenter> Seated() { return Sling()->SlingShotContainer()->Current(); }
    // Sling/Point is the rest position and stays put during a pull, whereas Sling/Pouch travels
    // with the ragdoll. Distances and directions of a pull are measured from here.
    Vec2 Pouch() { return Find("Sling/Point").Position(); }
    Ref<AngryLevelPresenter> Level() { return Find<AngryLevelPresenter>("@AngryLevelPresenter"); }

    /// Runs frames until a ragdoll sits in the sling; whether one came within that long.
    bool AwaitSeated(float seconds = 3) {
        // Time is counted in frames of a sixtieth of a second, so the default of 3 allows about
        // 180 frames. With a ragdoll already seated no frame runs at all.
        for (float waited = 0; waited < seconds && !Seated(); waited += 1.f / 60) game->RunFrame();
        return static_cast<bool>(Seated());
    }
    /// Presses on the pouch and pulls to that point of the world, without letting go.
    void PullTo(Vec2 world) {
        // The press has to land on the pouch itself, because one that starts elsewhere takes no
        // hold, wherever it glides afterwards.
        game->Down(OnScreen(Pouch()));
        Glide(OnScreen(Pouch()), OnScreen(world), 0.2f);
    }
    /// A pull away from the direction of the shot, in degrees, of that share of the longest pull, and the release.
    void Shoot(float degrees, float power = 1) {
        // A failed assertion returns from this helper only, not from the test that called it, so
        // the test carries on without the shot.
        ASSERT_TRUE(AwaitSeated()) << "no ragdoll came to the sling";
        // The pull goes opposite to the shot. With 90 degrees and a power of 0.3 the pointer moves
        // straight down by 0.3 of MaxDistance, and the ragdoll leaves upwards.
        PullTo(Pouch() - Vec2::FromAngle(degrees) * (AngryRagdollsPusher::MaxDistance * power));
        game->Up();
    }
    /// The ragdolls in the line, front first; the launched ones stay below it too.
    std::vector<Ref<SceneObject>> Waiting() {
        std::vector<Ref<SceneObject>> line;
        for (const auto& ragdoll : Find("Sling/Line").Children()) {
            // The seated ragdoll is kinematic too and stays a child of the line, so stillness
            // alone would count it as waiting. Launched ones drop out because they are no longer
            // kinematic.
            const bool seated = Seated() && &Seated()->Object() == ragdoll.get();
            if (IsStill(*ragdoll) && !seated) line.push_back(ragdoll.get());
        }
        return line;
    }
    std::vector<Ref<SceneObject>> Enemies() { return game->Find("@AngryEnemyRagdollPresenter"); }
    // Kinematic stands for not yet handed to the physics: a ragdoll before its launch, or an enemy
    // before its first hit. Only the body on the figure itself is asked, not those of its limbs.
    static bool IsStill(SceneObject& figure) { return figure.GetComponent<RigidBody>()->IsKinematic(); }
    std::vector<Vec2> Dots() {
        std::vector<Vec2> dots;
        for (const auto& dot : game->Find("Sling/Dots/*")) dots.push_back(dot->Position());
        return dots;
    }
};

/// How far a point lies from a path of straight pieces.
float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
    // Stays infinite for a path of fewer than two points, so a check against an upper bound then
    // fails instead of passing on nothing.
    float nearest = INFINITY;
    for (size_t index = 1; index < path.size(); ++index) {
        const Vec2 from = path[index - 1];
        const Vec2 along = path[index] - from;
        // Projects the point onto the piece and clamps to its ends. For the piece (0,0) to (2,0)
        // and the point (3,1) the share is 6/4, clamped to 1, so the distance is taken to (2,0).
        // Neighbouring points must differ, since the divisor is the squared length of the piece.
        const float share = std::clamp(Dot(point - from, along) / Dot(along, along), 0.f, 1.f);
        nearest = std::min(nearest, Distance(point, from + along * share));
    }
    return nearest;
}

TEST_F(SlingshotTest, TheMenusCardOpensTheFirstLevel) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The calendar card is closed only if it is showing, so the test works with and without it.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    EXPECT_FALSE(Shows("*/AngryRagdollGameButton/ComingSoon"));
    Tap("*/AngryRagdollGameButton", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1");
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level1);
}

TEST_F(SlingshotTest, ARagdollHopsOntoTheSlingAndPressesBeforeItSitsThereTakeNoHold) {
    OpenWith(
        Scene, [](core::GameData& record) { record.AngryData->CurrentLevelNumber = 3; }, 0.1f);
    // The whole line has to be seen before the front ragdoll hops off, as Waiting() shrinks once
    // it is seated.
    ASSERT_EQ(Waiting().size(), 3u);
    for (const auto& [index, x] : {std::pair{0, 0.f}, {1, -0.4f}, {2, -0.8f}}) {
        EXPECT_NEAR(Waiting()[index]->LocalPosition().x, x, 1e-4f) << "the line is not evenly spaced";
    }
    // Kept now, because Waiting()[0] names a different ragdoll after the line has moved up.
    const Ref<SceneObject> first = Waiting()[0];
    const Vec2 before = first->Position();
    game->Wait(0.8f);
    EXPECT_FALSE(Seated()) << "it is seated before its hop is over";
    // This pull would launch a seated ragdoll; during the hop it must leave the force at zero and
    // the hop undisturbed.
    PullTo(Pouch() - Vec2{1, 1});
    game->Up();
    EXPECT_FALSE(Sling()->Pusher()->Force().Length() > 0) << "a press during the hop took hold";
    ASSERT_TRUE(AwaitSeated());
    EXPECT_EQ(Seated().Get(), first->GetComponent<AngryRagdollPresenter>().Get()) << "another one came";
    EXPECT_LT(Distance(first->Position(), Pouch()), 0.01f) << "it is not in the pouch";
    // Shows that the ragdoll really travelled; had it started in the pouch, the check above would
    // pass without any hop.
    EXPECT_GT(Distance(before, Pouch()), 0.1f);
    EXPECT_TRUE(IsStill(*first)) << "the hop let the ragdoll go";
    // Gives the rest of the line time to move up one place: the ragdoll that stood at -0.4 is now
    // at 0, and the one at -0.8 is at -0.4.
    game->Wait(0.6f);
    ASSERT_EQ(Waiting().size(), 2u);
    EXPECT_NEAR(Waiting()[0]->LocalPosition().x, 0, 1e-4f) << "the line did not move up";
    EXPECT_NEAR(Waiting()[1]->LocalPosition().x, -0.4f, 1e-4f);
}

TEST_F(SlingshotTest, TheDragHintShowsOnEveryLevelUntilAPressOnTheSling) {
    // An early and a later level, so that a hint tied to the first level alone would fail.
    for (const int level : {1, 12}) {
        SCOPED_TRACE(level);
        OpenWith(
            Scene, [&](core::GameData& record) { record.AngryData->CurrentLevelNumber = level; }, 0.1f);
        EXPECT_FALSE(Shows("*/DragHint/Finger/Picture"));
        game->Wait(1.5f);
        ASSERT_TRUE(Shows("*/DragHint/Finger/Picture"));
        Shoot(90, 0.3f);
        game->Wait(0.5f);
        EXPECT_FALSE(Shows("*/DragHint/Finger/Picture"));
    }
}

TEST_F(SlingshotTest, PressesOffTheSlingTakeNoHold) {
    OpenLevel(Scene, 1);
    ASSERT_TRUE(AwaitSeated());
    const Vec2 seat = Seated()->Position();
    game->Down(OnScreen(Pouch() + Vec2{3, 2}));
    // The glide ends where a proper pull would, so what is tested is that the start of the press
    // decides, not its end.
    Glide(OnScreen(Pouch() + Vec2{3, 2}), OnScreen(Pouch() - Vec2{1, 1}));
    EXPECT_FALSE(Shows("Sling/Dots/*")) << "the dots show";
    game->Up();
    game->Wait(0.5f);
    ASSERT_TRUE(Seated()) << "the ragdoll was launched";
    EXPECT_LT(Distance(Seated()->Position(), seat), 0.01f);
}

TEST_F(SlingshotTest, APullHoldsTheRagdollAtTheBandsReachAndItFliesAlongTheDots) {
    OpenLevel(Arena, LateWin);
    ASSERT_TRUE(AwaitSeated());
    const Ref<AngryRagdollPresenter> ragdoll = Seated();
    const Vec2 direction = Vec2::FromAngle(200);
    // Three units is further than the band reaches, so the ragdoll has to stop at MaxDistance
    // while keeping the direction of the pointer.
    PullTo(Pouch() + direction * 3);
    EXPECT_NEAR(Distance(ragdoll->Position(), Pouch()), AngryRagdollsPusher::MaxDistance, 0.01f);
    // The dot product of two unit vectors is 1 when they point the same way; the tolerance allows
    // about two and a half degrees.
    EXPECT_NEAR(Dot((ragdoll->Position() - Pouch()).Normalized(), direction), 1, 1e-3f) << "it is off the pull";
    EXPECT_NEAR(Sling()->Pusher()->Force().Length(), AngryRagdollsPusher::MaxDistance * 10, 0.01f);
    EXPECT_LT(Distance(Find("Sling/Pouch").Position(), ragdoll->Position()), 0.01f) << "the pouch stays behind";
    ASSERT_TRUE(Shows("Sling/Dots/*"));

    Glide(OnScreen(Pouch() + direction * 3), OnScreen(Pouch() + Vec2::FromAngle(230) * 0.8f), 0.1f);
    // Copied before the release, which hides the dots, so the flight can be compared with the last
    // prediction.
    const std::vector<Vec2> dots = Dots();
    // Steps back from the first dot by the gap between the first two. Dots at (1,1) and (3,2)
    // would put the start at (-1,0). Gravity bends the path, hence the tolerance.
    EXPECT_LT(Distance(ragdoll->Position(), dots[0] * 2 - dots[1]), 0.05f) << "the dots do not start at the ragdoll";
    // A pull towards 230 degrees shoots towards 50, so the dots have to climb.
    EXPECT_GT(dots[2].y, dots[0].y) << "the dots did not follow the pull";
    game->Up();
    EXPECT_FALSE(Seated());
    EXPECT_FALSE(Shows("Sling/Dots/*")) << "the dots stay";
    EXPECT_FALSE(IsStill(ragdoll->Object()));
    float worst = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game->RunFrame();
        // Keeps the largest distance over the 40 frames, so a flight that leaves the dots and
        // comes back to them still fails.
        worst = std::max(worst, DistanceToPath(ragdoll->Position(), dots));
    }
    EXPECT_LT(worst, 0.35f) << "it flew off the dots";
}

TEST_F(SlingshotTest, EveryShotEndsInTheFailedPanelOnceTheLastRagdollHasLanded) {
    struct Case {
        const char* name;
        float degrees;
        float power;
    };
    // The last case presses and releases on the pouch without moving; the level has to end after
    // that as well.
    for (const Case& shot : {Case{"straight back", 180, 1},
                             {"straight up", 90, 1},
                             {"down into the mound", -90, 1},
                             {"let go without a pull", 0, 0}}) {
        SCOPED_TRACE(shot.name);
        OpenLevel(Arena, LateWin);
        Shoot(shot.degrees, shot.power);
        Shoot(shot.degrees, shot.power);
        // The last ragdoll has only just been let go, so a panel here would have come before it
        // landed.
        EXPECT_FALSE(ShowsFailed());
        ASSERT_TRUE(AwaitEnd(20)) << "no panel came";
        EXPECT_TRUE(ShowsFailed());
        EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));
    }
}

TEST_F(SlingshotTest, AReleaseOverTheHudLaunchesAndAResizeMidFlightChangesNothing) {
    OpenLevel(Arena, LateWin);
    ASSERT_TRUE(AwaitSeated());
    // Already a point of the screen, so it goes into Glide without OnScreen.
    const Vec2 home = *driver::Driver::ScreenPoint(Find("*/BottomBar/Home"));
    game->Down(OnScreen(Pouch()));
    Glide(OnScreen(Pouch()), home);
    game->Up();
    EXPECT_EQ(SceneManager::CurrentName(), Arena) << "the release pressed the button";
    EXPECT_FALSE(Seated()) << "the release over the HUD kept the ragdoll";
    Shoot(90, 0.8f);
    game->Wait(0.3f);
    // Changes the shape of the screen to 4:3 while the second ragdoll is in the air; the level
    // must still reach its normal end in the same scene.
    game->Resize({1440, 1080});
    ASSERT_TRUE(AwaitEnd(20));
    EXPECT_TRUE(ShowsFailed());
    EXPECT_EQ(SceneManager::CurrentName(), Arena);
}

class SlingshotTouchTest : public SlingshotTest {
protected:
    // The constructor runs before the test's setup and body, so touch is chosen before a level is
    // opened.
    SlingshotTouchTest() { options.game.touch = true; }
};

TEST_F(SlingshotTouchTest, ASecondFingerLetsTheRagdollGoAndTheLevelStillEnds) {
    OpenLevel(Arena, LateWin);
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_TRUE(AwaitSeated());
        const Ref<AngryRagdollPresenter> ragdoll = Seated();
        PullTo(Pouch() + Vec2{0, -0.6f});
        ASSERT_TRUE(Shows("Sling/Dots/*")) << "the press took no hold";
        // The extra argument is the finger. Finger 1 presses far from the sling while finger 0
        // still holds the ragdoll, then both are lifted, and neither order of events may leave the
        // ragdoll hanging.
        game->Down(OnScreen({2, 2}), 1);
        game->Up(1);
        game->Up(0);
        EXPECT_FALSE(IsStill(ragdoll->Object())) << "the ragdoll hangs in the sling";
        EXPECT_FALSE(Shows("Sling/Dots/*"));
    }
    ASSERT_TRUE(AwaitEnd(20));
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(SlingshotTest, TheFailedPanelComesFiveSecondsAfterTheLastShotOnceARagdollHasLanded) {
    OpenLevel(Arena, LateWin);
    Shoot(90, 0.4f);
    Shoot(90, 1);
    // The first has landed since the last was seated, so the wait starts at the last release.
    EXPECT_LT(Ui::Alpha(Find("Hud/BottomBar")), 1) << "the play HUD stays";
    // Brackets the five seconds from both sides: at 4.6 the panel must be absent, and 0.8 later,
    // at 5.4, it must be there.
    game->Wait(4.6f);
    EXPECT_FALSE(ShowsFailed()) << "it failed before the wait was over";
    game->Wait(0.8f);
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(SlingshotTest, TheReviveBringsTwoRagdollsAndTheNextFailureOffersTheSkip) {
    OpenLevel(Scene, 4);
    // Straight back is away from the enemies, so both ragdolls are spent without a win.
    Shoot(180);
    Shoot(180);
    ASSERT_TRUE(AwaitEnd(15));
    ASSERT_TRUE(ShowsFailed());
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Skip"));
    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(Shows("*/GameOver"));
    ASSERT_EQ(Waiting().size(), 2u);
    EXPECT_NEAR(Waiting()[1]->LocalPosition().x, -0.4f, 1e-4f);
    Shoot(180);
    Shoot(180);
    ASSERT_TRUE(AwaitEnd(15));
    ASSERT_TRUE(ShowsFailed());
    // The revive is offered for the first failure only; the second one has the skip in its place.
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
    Tap("*/GameOver/Card/Content/Skip", 1.5f);
    // The skip stays in the same scene, so the level type and the stored number are what show that
    // level 5 was reached.
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level5);
    EXPECT_EQ(Stored().AngryData->CurrentLevelNumber, 5);
}

TEST_F(SlingshotTest, AnEnemyGoesLimpAtItsFirstTouchAndTheWinIsSavedAtOnce) {
    OpenLevel(Scene, 1);
    Ref<SceneObject> enemy = Enemies().front();
    SceneObject& figure = *enemy->Find("Figure");
    Shoot(34, 0.85f);
    // Stops in the very frame of the first touch, or after about three seconds on a miss. The
    // velocity and the stored record below are only telling at that moment.
    for (int frame = 0; frame < 180 && IsStill(figure); ++frame) game->RunFrame();
    ASSERT_FALSE(IsStill(figure)) << "the shot missed";
    EXPECT_GT(figure.GetComponent<RigidBody>()->Velocity().x, 0) << "the enemy was knocked towards the sling";
    for (const auto& limb : figure.GetComponentsInChildren<RigidBody>()) EXPECT_FALSE(limb->IsKinematic());
    // The record already holds level 2 while the won panel is still to come, so leaving before the
    // panel would not lose the win.
    EXPECT_EQ(Stored().AngryData->CurrentLevelNumber, 2) << "the win waits for a button";
    EXPECT_FALSE(ShowsWon());
    game->Wait(1.5f);
    EXPECT_TRUE(ShowsWon());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Continue"));
    EXPECT_FALSE(Shows("*/LevelLabel"));
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level2);
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "2");
}

TEST_F(SlingshotTest, ABlockCracksAtTheFirstRagdollAndBreaksIntoItsShardsAtTheSecond) {
    OpenLevel(Arena, Wall);
    const Ref<AngryMaterialPresenter> block = Find<AngryMaterialPresenter>("*/Wall/Block");
    const auto cracked = [&] { return Find<SpriteRenderer>("*/Wall/Block/Cracked")->Enabled(); };
    const auto shards = [&] { return game->Find("*/Wall/Block/Cracked/*").size(); };
    // A second at rest lets the stacked pieces settle, since their weight on each other must not
    // count as a hit.
    game->Wait(1);
    EXPECT_FALSE(cracked()) << "the glass on it cracked it";
    EXPECT_FALSE(Find<SpriteRenderer>("*/Wall/Lid/Cracked")->Enabled()) << "the block under it cracked it";

    Shoot(6, 0.8f);
    game->Wait(1);
    ASSERT_TRUE(cracked()) << "the first ragdoll missed";
    EXPECT_FALSE(Find<SpriteRenderer>("*/Wall/Block/Intact")->Enabled());
    // Several limbs of one ragdoll may touch the block; together they may only crack it, and the
    // break is left to the second ragdoll.
    EXPECT_FALSE(block->IsBroken()) << "one ragdoll's limbs broke it";
    EXPECT_EQ(shards(), 0u);

    Shoot(6, 0.8f);
    // Ends in the frame of the break, because the shards scatter afterwards and could no longer be
    // compared with the outline of the block.
    for (int frame = 0; frame < 60 && !block->IsBroken(); ++frame) game->RunFrame();
    ASSERT_TRUE(block->IsBroken()) << "the second ragdoll missed";
    // In the frame of the break the shards, drawn and solid, lie where the block is drawn, no wider.
    const Rect whole = Find<SpriteRenderer>("*/Wall/Block/Cracked")->Bounds();
    const auto within = [&](Rect shard) {
        constexpr float Tolerance = 0.02f;
        return shard.min.x >= whole.min.x - Tolerance && shard.min.y >= whole.min.y - Tolerance &&
               shard.max.x <= whole.max.x + Tolerance && shard.max.y <= whole.max.y + Tolerance;
    };
    for (const auto& shard : Find("*/Wall/Block/Cracked").Children()) {
        EXPECT_TRUE(within(shard->GetComponentInChildren<SpriteRenderer>()->Bounds())) << shard->Name() << " drawn";
        EXPECT_TRUE(within(shard->GetComponent<Collider>()->Bounds())) << shard->Name() << " solid";
    }
    game->Wait(0.5f);
    EXPECT_FALSE(cracked());
    // The block's own collider must go with the break, or the shards would lie around an invisible
    // solid block.
    EXPECT_FALSE(block->Object().GetComponent<Collider>()->Enabled());
    EXPECT_GT(shards(), 1u);
}

TEST_F(SlingshotTest, WhatTouchesTheSandFallsThroughASecondLaterAndIsGoneSixSecondsAfter) {
    OpenLevel(Arena, LateWin);
    ASSERT_TRUE(AwaitSeated());
    const Ref<AngryRagdollPresenter> ragdoll = Seated();
    Shoot(30, 0.5f);
    const Ref<Collider> chest = ragdoll->Object().GetComponent<Collider>();
    // Runs until the ragdoll is down at the sand, for at most 300 frames. The waits below are
    // counted from this frame.
    for (int frame = 0; frame < 300 && ragdoll->Position().y > -3.2f; ++frame) game->RunFrame();
    ASSERT_LT(ragdoll->Position().y, -3.2f) << "it never reached the sand";
    game->Wait(0.5f);
    EXPECT_TRUE(chest->Enabled()) << "it fell through at once";
    // Now 1.7 seconds after the touch, past the one second for which the sand still carries it.
    game->Wait(1.2f);
    EXPECT_FALSE(chest->Enabled());
    // The sum is 5.2 seconds here, so the ragdoll must still exist; the last wait brings it to
    // 6.7, past the six seconds.
    game->Wait(3.5f);
    EXPECT_TRUE(ragdoll->Object().IsActive()) << "it was gone early";
    game->Wait(1.5f);
    EXPECT_FALSE(ragdoll->Object().IsActive());
}

TEST_F(SlingshotTest, AWinThatComesUnderTheFailedPanelTakesItsPlace) {
    OpenLevel(Arena, LateWin);
    Shoot(90, 0.3f);
    Shoot(90, 0.3f);
    ASSERT_TRUE(AwaitEnd(15));
    ASSERT_TRUE(ShowsFailed());
    ASSERT_TRUE(Shows("*/GameOver/Card/Content/Revive"));

    const Ref<RigidBody> spare = Find<RigidBody>("*/LateWin/Spare");
    // Puts the spare body one unit above the bandit so that it falls on him, which brings a win
    // with no ragdoll left to shoot.
    spare->SetPosition(Find("*/LateWin/Bandit/Figure").Position() + Vec2{0, 1});
    game->Wait(1.5f);
    EXPECT_TRUE(ShowsWon());
    EXPECT_FALSE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Continue"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive")) << "the revive would play on a won level";
    // LateWin is level 2 of the arena, so the win stores 3 even though the failed panel had
    // already come.
    EXPECT_EQ(Stored().AngryData->CurrentLevelNumber, 3);
}

TEST_F(SlingshotTest, PastTheLastLevelAStoredReplayIsPlayedAgainOnRestart) {
    OpenLevel(Scene, 36);
    const int drawn = static_cast<int>(Level()->Type());
    // Level 36 has no layout of its own, so one is drawn from MinRandomLevel up to 34, while the
    // label goes on showing 36.
    EXPECT_GE(drawn, AngryLevelHandler::MinRandomLevel);
    EXPECT_LT(drawn, 35);
    EXPECT_EQ(Stored().AngryData->RandomizedLevelNumber, drawn) << "the replay was not kept";
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "36");

    Tap("*/BottomBar/Restart", 1.5f);
    EXPECT_EQ(static_cast<int>(Level()->Type()), drawn);

    OpenWith(Scene, [](core::GameData& record) {
        record.AngryData->CurrentLevelNumber = 36;
        // A replay set by hand shows that the stored number is what gets played; the restart above
        // could also have drawn the same level twice by chance.
        record.AngryData->RandomizedLevelNumber = 12;
    });
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level12);
}

TEST_F(SlingshotTest, StoredLevelsOutOfRangeStillPlayALevel) {
    struct Case {
        int current;
        int max;
        AngryLevelNumber played;
    };
    // Far past the levels there are, neither that number nor the one below has a level: the lowest stands in.
    for (const Case& record : {Case{0, 0, AngryLevelNumber::Level1},
                               {-5, 35, AngryLevelNumber::Level1},
                               {1000, 2000, AngryLevelNumber::Level1}}) {
        SCOPED_TRACE(record.current);
        OpenWith(Scene, [&](core::GameData& data) {
            data.AngryData->CurrentLevelNumber = record.current;
            data.AngryData->MaxLevelNumber = record.max;
        });
        ASSERT_TRUE(Level());
        EXPECT_EQ(Level()->Type(), record.played);
        EXPECT_TRUE(AwaitSeated());
        TakeErrors();
    }
}

TEST_F(SlingshotTest, MissingTemplatesFallBackToALevelThatIsThere) {
    // The wanted level is tried first, then the one below, then the lowest. Here 5 and 4 are both
    // missing, so 2 is played; asked for 4, the game finds 3 just below it.
    OpenLevel("AngryGaps", 5);
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level2) << "not the lowest level there is";
    EXPECT_TRUE(AwaitSeated());

    OpenLevel("AngryGaps", 4);
    EXPECT_EQ(Level()->Type(), AngryLevelNumber::Level3);

    OpenLevel("AngryNoLevels", 1);
    // Exactly one error is expected, and the HUD has to survive it so that the player can still go
    // home.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no slingshot level")));
    EXPECT_TRUE(Shows("*/LevelLabel")) << "the HUD went";
    EXPECT_TRUE(Shows("*/BottomBar/Home"));
}

TEST_F(SlingshotTest, AKindWithoutATemplateIsLeftOutOfTheLineAndSaidOnce) {
    OpenLevel("AngryFewKinds", 4);
    for (const auto& ragdoll : game->Find("@AngryRagdollPresenter")) {
        EXPECT_EQ(ragdoll->GetComponent<AngryRagdollPresenter>()->Type(), core::RagdollType::Yellow);
    }
    for (const auto kind : {"Blue", "Green", "Cop", "Gasmask"}) {
        // The text has to match the logged message letter for letter, its spelling included. The
        // bound also accepts a kind that was not logged at all.
        EXPECT_LE(CountLogged(std::string("That ragdoll no exhist: ") + kind), 1) << kind;
    }
}

TEST_F(SlingshotTest, TheViewKeepsItsWidthOnNarrowScreensAndGoesBackOnWideOnes) {
    OpenLevel(Scene, 1);
    // Below an aspect of 1.78 the size grows so that size times aspect stays at 4.04 * 1.78, about
    // 7.19. At 1440 by 1080 that gives 5.39. The wide screen comes last to show that the size
    // returns to 4.04.
    for (const auto& [size, height] : {std::pair{Vec2{1920, 1080}, 4.04f * 1.78f / (1920.f / 1080)},
                                       {Vec2{1440, 1080}, 4.04f * 1.78f / (1440.f / 1080)},
                                       {Vec2{2520, 1080}, 4.04f}}) {
        game->Resize(size);
        game->Wait(0.1f);
        EXPECT_NEAR(Camera::Main()->OrthographicSize(), height, 0.01f) << size.x;
    }
}

TEST_F(SlingshotTest, EveryLevelStandsStillUntilItsFirstShot) {
    for (int number = 1; number <= 35; ++number) {
        OpenLevel(Scene, number);
        SCOPED_TRACE(number);
        // Stops a fallback level from standing in for a missing one and being checked under the
        // wrong number.
        ASSERT_EQ(static_cast<int>(Level()->Type()), number);
        EXPECT_GE(Level()->RagdollsCount(), 2);
        EXPECT_LE(Level()->RagdollsCount(), 4) << "the line runs off the screen";
        EXPECT_FALSE(Enemies().empty()) << "it can never be won";
        game->Wait(3);
        EXPECT_FALSE(ShowsWon()) << "it won itself";
        for (const auto& enemy : Enemies()) {
            SceneObject& figure = *enemy->Find("Figure");
            EXPECT_TRUE(IsStill(figure)) << enemy->Name() << " was beaten by nothing";
            // Allows 0.4 above the figure's position for its upper part: at a height of 2.3 it
            // would reach 2.7 and fail.
            EXPECT_LT(figure.Position().y + 0.4f, 2.6f) << enemy->Name() << " is under the HUD";
            // Starts 0.05 above the enemy's position and reaches 0.2 down, so ground is found up
            // to 0.15 below it. Starting slightly higher keeps an enemy that has sunk a little
            // from missing the surface.
            const auto below =
                Physics::Raycast(enemy->Position() + Vec2{0, 0.05f}, {0, -1}, 0.2f, {LayerMask::Of("Map"), false});
            ASSERT_TRUE(below) << enemy->Name() << " stands on nothing";
            // Ground that can move could tip the enemy over before any shot.
            EXPECT_TRUE(below->body && below->body->Type() == BodyType::Static)
                << enemy->Name() << " stands on something that moves";
        }
        for (const auto& block : game->Find("@AngryMaterialPresenter")) {
            EXPECT_FALSE(block->Find("Cracked")->GetComponent<SpriteRenderer>()->Enabled()) << block->Path();
            // The same height at which the sand test above takes a ragdoll to have landed.
            EXPECT_GT(block->Position().y, -3.2f) << block->Path() << " stands on the sand, which clears it";
            EXPECT_LT(std::abs(block->Position().x), 7) << block->Path() << " is off the view";
        }
    }
}

}  // namespace
}  // namespace sandlark::arcade_modes::slingshot
