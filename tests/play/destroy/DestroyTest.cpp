/*
 * Plays the destroy mode as a player would: pointer input and waits go in through `game`, and the
 * results are read from scene objects, the stored record, the log and the count of sounds played.
 * Many of the tests open the small "DestroyArena" scene at a numbered level, while others use the
 * "DestroyRagdoll" scene. Objects are looked up by path patterns, so renaming something in a scene
 * breaks the lookups here. The lengths of the waits are part of what is tested, since hiding, the
 * field, locks and the end of a level are all checked against time.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "event_modes/destroy/DestroyRagdollEnemy.h"
#include "event_modes/destroy/DestroyRagdollItemsDestructor.h"
#include "tests/support/SandboxTest.h"
#include "world/explosives/Explosion.h"

namespace sandlark::event_modes::destroy {
namespace {

/// The levels of the test scene.
enum Arena { Open = 1, Pair, Armed, Frail, Patient };

// The helpers that take a figure's name look it up afresh at each call, so they stay right after a
// level has been opened again. The default "Dummy" suits the levels with one unarmed figure;
// others need "Left", "Right" or "Gunman".
class DestroyTest : public SandboxTest {
protected:
    // The enumerator turns into the level's number, so the order of `Arena` has to match the order
    // of the levels in the scene, counted from 1.
    void OpenArena(Arena level) { OpenLevel("DestroyArena", level); }

    Ref<DestroyRagdollEnemy> Figure(std::string_view name = "Dummy") {
        return Find<DestroyRagdollEnemy>("Root/*/" + std::string(name));
    }
    float HealthOf(std::string_view name = "Dummy") { return Figure(name)->Health()->Value(); }
    float BarOf(std::string_view name = "Dummy") {
        // The bar holds a share while `HealthOf` gives points, so at a full health of 100 a figure
        // with 80 points has a bar of 0.8.
        return Find<HealthView>("Root/*/" + std::string(name) + "/Body/Bar")->Value();
    }
    /// How far below the place where it shows.
    float DepthOf(std::string_view name = "Dummy") {
        // A sunk figure's body has a negative local y, and the sign is turned so that deeper means
        // larger: 0 is fully up and about 2.2 is fully down.
        return -Find("Root/*/" + std::string(name) + "/Body").LocalPosition().y;
    }

    /// Takes the thing by its grip, draws it back to `from`, swings it fast through to `to` and lets go there.
    void Swing(Ref<core::Entity> thing, Vec2 from, Vec2 to) {
        // The grip is read once, before the thing moves, since the press and the start of the
        // first glide must be at the same point.
        const Vec2 grip = GripOf(thing);
        game->Down(grip);
        Glide(grip, OnScreen(from), 0.2f);
        // The speed makes the blow: from x = -0.2 to x = 3 in 0.1 s the pointer moves at 32 units
        // a second, far faster than in the draw back.
        Glide(OnScreen(from), OnScreen(to), 0.1f);
        // The thing is held a moment longer at the end of the stroke. Tests that count seconds
        // from the hit have to add this 0.1 s.
        game->Wait(0.1f);
        game->Up();
    }
    /// A machete, dragged out of the side-bar to the left of the figure, and the side-bar shut.
    Ref<core::Entity> Machete() {
        const Ref<core::Entity> machete = Spawn("Machete", {-1, -2}, 1);
        SetSideBarOpen(false);
        return machete;
    }
};

TEST_F(DestroyTest, TheMenusCardOpensTheFirstLevelWithTheSideBarsLocksAndTheirHints) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The calendar may lie over the menu, depending on the record, and is closed only when it is
    // there.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/EventsView/DestroyRagdoll", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), "DestroyRagdoll");
    EXPECT_EQ(Find("@DestroyRagdollLevel").Name(), "Level01");

    SetSideBarOpen(true);
    EXPECT_TRUE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled());
    EXPECT_FALSE(Spawn("Mine", {0, -2.5f}));
    // The tile is dragged by hand here because the hint that the refusal brings up is what
    // matters, not whether something was placed.
    Drag(ReachTile("TitanToilet"), OnScreen({0, -2}), 0.1f);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("Hud/UnlockHint"));
    EXPECT_EQ(TextOf("Hud/UnlockHint"), "Pass 10 levels in TITAN FLUSHMOB");

    // A tile that an advert opens.
    TapAt(ReachTile("Missile"));
    game->Wait(0.5f);
    ASSERT_TRUE(Shows("Hud/RewardPrompt"));
    Tap("*/WatchButton");
    // One advert has to show in three places: the lock's picture goes, the stored record names the
    // item, and the tile then places a missile.
    EXPECT_FALSE(Find<Image>("*/Pages/*/Content/Missile/BlockedImage")->Enabled());
    EXPECT_THAT(Stored().SandboxData->UnblockItems, testing::Contains("Missile"));
    EXPECT_TRUE(Spawn("Missile", {0, -2.5f}));
}

// The daily reward's part of the record may be absent. The level must still open, and the mine's
// lock must still be on rather than be taken as run out.
TEST_F(DestroyTest, ARecordWithoutTheCalendarOpensTheLevelWithItsLocks) {
    OpenWith("DestroyRagdoll", [](core::GameData& record) { record.DailyRewardData.reset(); });
    EXPECT_EQ(Find("@DestroyRagdollLevel").Name(), "Level01");
    SetSideBarOpen(true);
    EXPECT_TRUE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled());
}

TEST_F(DestroyTest, ABladeSwungIntoTheFigureEasesItsBarDown) {
    OpenArena(Open);
    Swing(Machete(), {-0.2f, -2.4f}, {3, -2.5f});
    // Health falls at once and the bar follows. With 80 points left the bar must still be above
    // 0.81 here, and exactly 0.8 half a second later.
    game->Wait(0.1f);
    const float health = HealthOf();
    EXPECT_LT(health, 100);
    EXPECT_GT(BarOf(), health / 100 + 0.01f) << "the bar is still on its way down";
    game->Wait(0.5f);
    EXPECT_FLOAT_EQ(BarOf(), health / 100);
}

TEST_F(DestroyTest, AHitOfAQuarterOfItsHealthHidesTheFigureForThreeSecondsInWhichHitsDoNothing) {
    OpenArena(Frail);
    const Ref<core::Entity> machete = Machete();
    Swing(machete, {-0.2f, -2.4f}, {3, -2.5f});
    game->Wait(0.6f);
    const float health = HealthOf();
    ASSERT_LT(health, 40);
    // A dead figure sinks to the same 2.2, so the depth below proves hiding only while the figure
    // is known to be alive.
    ASSERT_GT(health, 0);
    EXPECT_NEAR(DepthOf(), 2.2f, 0.01f) << "hidden";

    // A bomb dropped on its hole blows up within reach of every limb.
    const Ref<world::Explosion> bomb = Spawn("Bomb", {1.5f, -1})->Object().GetComponent<world::Explosion>();
    game->Wait(0.8f);
    // Without this an unchanged health could simply mean that the bomb had not gone off yet.
    ASSERT_TRUE(bomb->Exploded());
    EXPECT_EQ(HealthOf(), health);
    // The waits of 0.6, 0.8 and 1.5 s and the 0.1 s at the end of `Swing` make 3.0 s since the
    // stroke, besides what spawning the bomb takes.
    game->Wait(1.5f);
    EXPECT_LT(DepthOf(), 0.05f) << "shown again";
}

TEST_F(DestroyTest, AWhileAfterAHitTheMenusCloseAndAFieldGrowsThatTakesThePlayersThingsButTheFiguresGun) {
    OpenArena(Armed);
    const Ref<core::Entity> box = Spawn("Box", {-2, -3}, 0.5f);
    const Ref<core::Entity> machete = Machete();
    // The reference is taken before the sweep, so that at the end it can tell whether this very
    // gun still exists.
    const Ref<SceneObject> gun = Find("Root/*/Gunman/**/Pistol");
    Swing(machete, {-0.2f, -2.4f}, {3, -2.5f});
    ASSERT_LT(HealthOf("Gunman"), 100);
    ASSERT_TRUE(OpenActionMenu()) << "the machete's, which was pressed";

    const Ref<DestroyRagdollItemsDestructor> sweep = Find<DestroyRagdollItemsDestructor>("Root/*/Gunman/Field");
    // With the 0.1 s at the end of `Swing` this is about 1.6 s after the hit, when nothing may
    // have begun. Half a second later the field must be growing, so its start is pinned between
    // the two.
    game->Wait(1.5f);
    EXPECT_TRUE(OpenActionMenu()) << "not yet";
    // The field's collider is on only during the sweep. It is checked before, during and after,
    // since a collider left on would go on taking things.
    EXPECT_FALSE(Find<Collider>("Root/*/Gunman/Field")->Enabled());
    game->Wait(0.5f);
    EXPECT_FALSE(OpenActionMenu());
    EXPECT_TRUE(Find<Collider>("Root/*/Gunman/Field")->Enabled());
    EXPECT_GT(Find("Root/*/Gunman/Field/Picture").LocalScale().x, 1) << "the field grows";
    game->Wait(0.3f);
    // At this point the box is switched off but still exists, or the reference could not be
    // followed. Further down both references must have gone empty.
    EXPECT_FALSE(box->Object().IsActive()) << "the field took it as it passed";
    game->Wait(0.8f);
    EXPECT_FALSE(sweep->IsPending());
    EXPECT_FALSE(Find<Collider>("Root/*/Gunman/Field")->Enabled());
    EXPECT_TRUE(Placed().empty());
    EXPECT_FALSE(box || machete);
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->IsActive());
}

TEST_F(DestroyTest, AThingHeldSelectedFollowedOrBeingPlacedWhenTheFieldComesLeavesNothingStuck) {
    for (const std::string way : {"held", "a ragdoll held", "selected and followed", "being placed"}) {
        SCOPED_TRACE(way);
        OpenArena(Open);
        // The variable is called `box` in every round, but in the second it is a ragdoll.
        const Ref<core::Entity> box = Spawn(way == "a ragdoll held" ? "Default" : "Box", {-2, -3}, 0.5f);
        const Ref<core::Entity> machete = Machete();
        if (way == "selected and followed") {
            Select(box);
            PressAction("CameraFollow");
        }
        Swing(machete, {-0.2f, -2.4f}, {3, -2.5f});
        ASSERT_LT(HealthOf(), 100);

        // Kept hold of through the sweep, with the pointer moving all the while.
        const Vec2 from = way == "being placed" ? ReachTile("Box") : GripOf(box);
        game->Down(from);
        // The sweep of the test above is over about 3.1 s after the swing, so a glide of 3.2 s
        // holds the pointer down from before the field appears until after it has gone.
        Glide(from, OnScreen({-1, -1}), 3.2f);
        game->Up();
        game->Wait(0.5f);
        EXPECT_TRUE(Placed().empty());
        EXPECT_FALSE(OpenActionMenu());
        SetSideBarOpen(false);

        // A drag of 30 pixels to the left should move the camera to the right. It would not if the
        // lost thing still owned the pointer or the camera still followed it.
        const float before = Camera::Main()->Position().x;
        Drag({1000, 700}, {970, 700}, 0.1f);
        game->Wait(0.5f);
        EXPECT_GT(Camera::Main()->Position().x, before + 0.1f) << "the camera is free";

        // A new box goes through placing, dragging and selecting in turn, each of which the thing
        // that was swept away could have left blocked.
        const Ref<core::Entity> next = Spawn("Box", {-2, -3}, 0.5f);
        SetSideBarOpen(false);
        ASSERT_TRUE(next);
        Drag(GripOf(next), OnScreen({-1, -1}), 0.3f);
        EXPECT_GT(next->Object().Position().y, -2) << "it can be dragged";
        game->Wait(1);
        Select(next);
        EXPECT_TRUE(OpenActionMenu());
    }
}

TEST_F(DestroyTest, ABigEnoughBlastKillsAFigureAtFullHealthWhichLosesItsHeadSlidesAwayAndWins) {
    OpenArena(Open);
    Spawn("Bomb", {0.8f, 0.5f});
    game->Wait(1.5f);
    EXPECT_TRUE(Figure()->Health()->IsDead());
    EXPECT_FALSE(Find("Root/*/Dummy/**/Head").IsActive());
    // A figure hiding from a hit is at 2.2 within 0.6 s. A dead one must still be on its way here,
    // so the two movements cannot share one speed.
    EXPECT_GT(DepthOf(), 0.2f);
    EXPECT_LT(DepthOf(), 1.5f) << "it slides away slowly";
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsWon());
    game->Wait(1.5f);
    EXPECT_NEAR(DepthOf(), 2.2f, 0.01f);
    // The level is already won. The long wait gives a late failure the time to appear, on the
    // screen or in the log.
    game->Wait(20);
    EXPECT_FALSE(ShowsFailed());
    EXPECT_EQ(CountLogged("There is no fail!"), 0);
}

TEST_F(DestroyTest, OfTwoFiguresTheSecondToDieWinsTheLevel) {
    OpenArena(Pair);
    Spawn("Bomb", {-0.7f, 0.5f});
    game->Wait(4);
    ASSERT_TRUE(Figure("Left")->Health()->IsDead());
    EXPECT_EQ(HealthOf("Right"), 100) << "out of reach";
    // The left figure's death alone must not end the level, so this wait is expected to run out.
    EXPECT_FALSE(AwaitEnd(2));
    Spawn("Bomb", {3.3f, 0.5f});
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsWon());
}

TEST_F(DestroyTest, TheFiguresGunFiresAtARagdollInReachUntilTheFigureDiesAndGoesWithIt) {
    OpenArena(Armed);
    Spawn("Default", {-0.8f, -2.5f}, 2);
    // The count runs on from earlier plays, so only the difference between two readings says that
    // the gun fired.
    const int shots = Audio::PlayCount("Pistol");
    game->Wait(2);
    EXPECT_GT(Audio::PlayCount("Pistol"), shots);
    EXPECT_EQ(HealthOf("Gunman"), 100) << "its shots pass it by";

    // Beyond the ragdoll's reach, so that it lives on within the gun's.
    Spawn("Bomb", {3.4f, 0.5f}, 1.2f);
    ASSERT_TRUE(Figure("Gunman")->Health()->IsDead());
    const int last = Audio::PlayCount("Pistol");
    // In the two seconds measured above the gun fired at least once, so a gun still firing would
    // show in three.
    game->Wait(3);
    EXPECT_EQ(Audio::PlayCount("Pistol"), last);
    game->Wait(0.5f);
    EXPECT_FALSE(Find("Root/*/Gunman/**/Pistol").IsActive()) << "its gun stays out where it sank";
}

TEST_F(DestroyTest, ATileLockedForAMinuteOpensAfterItAlsoWhileTheGameIsPaused) {
    OpenLevel("DestroyRagdoll", 1);
    // The menu's own button is tapped before and after the press, so that the menu is shut again
    // when the lambda returns.
    const auto togglePause = [this] {
        Tap("*/TimeMenu/OpenButton");
        Tap("*/PlayPauseButton", 0);
        Tap("*/TimeMenu/OpenButton");
    };
    togglePause();
    // The game's clock now stands still. The lock has to run out all the same, so it cannot be
    // counted in scaled time.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Spawn("Mine", {0, -2.5f}));
    // The taps and the refused attempt have used some of the minute too. After 55 more seconds the
    // lock must still hold, and 4 seconds later it must be gone.
    game->Wait(55);
    EXPECT_TRUE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled());
    game->Wait(4);
    EXPECT_FALSE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled());
    SetSideBarOpen(false);
    togglePause();
    EXPECT_TRUE(Spawn("Mine", {0, -2.5f}));
}

TEST_F(DestroyTest, AtTheRagdollLimitMoreAreRefusedAsInTheSandbox) {
    OpenLevel("DestroyRagdoll", 1);
    TapAt(ReachTile("Default"));
    // Eleven taps lie 0.8 apart in rows of six: indices 0 to 5 run from x = -2.4 to x = 1.6 at the
    // lower height, and index 6 starts again at -2.4 in the upper row.
    for (int index = 0; index < 11; ++index) TapAt(OnScreen({-2.4f + 0.8f * (index % 6), index < 6 ? -2.7f : 0.3f}));
    EXPECT_FALSE(Spawn("Blue", {0, -1}));
    EXPECT_EQ(Placed().size(), 10u);
    // One entry is for the eleventh tap and the other for the blue ragdoll.
    EXPECT_EQ(CountLogged("Limit"), 2);
}

TEST_F(DestroyTest, ATinyWindowPlaysOnWithoutAnError) {
    OpenArena(Open);
    for (const Vec2 size : {Vec2{160, 90}, Vec2{90, 160}, Vec2{2, 2}}) {
        game->Resize(size);
        game->Wait(0.5f);
        TapAt(size / 2);
        // In the window of 2 by 2 both ends of the drag are {1, 1}, so a press and release without
        // any movement is covered as well.
        Drag({1, 1}, size - Vec2{1, 1}, 0.2f);
    }
    game->Resize({1920, 1080});
    // The bomb is placed at full size, where the tiles can be reached. The window then shrinks
    // while it is live, and the level must still end.
    Spawn("Bomb", {0.8f, 0.5f});
    game->Resize({120, 80});
    EXPECT_TRUE(AwaitEnd(5));
}

TEST_F(DestroyTest, AMissingRecordStartsAtTheFirstLevelAndOnePastTheLastDrawsOneThatIsKept) {
    OpenWith("DestroyArena", [](core::GameData& record) { record.DestroyData.reset(); });
    EXPECT_EQ(Find("@DestroyRagdollLevel").Name(), "Open");
    core::GameData stored = Stored();
    ASSERT_TRUE(stored.DestroyData);
    EXPECT_EQ(stored.DestroyData->CurrentLevelNumber(), 1);
    EXPECT_EQ(stored.DestroyData->EventLevelData->MaxLevelNumber, 5) << "as many as the arena has";

    // The arena has five levels, so 6 is the first number without one of its own, and a level from
    // 1 to 5 is drawn in its place.
    OpenLevel("DestroyArena", 6);
    const int drawn = Stored().DestroyData->EventLevelData->RandomizedLevelNumber;
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 5);
    const std::string name = Find("@DestroyRagdollLevel").Name();
    // The scene is loaded again without touching the record. The same level has to come from the
    // stored number and not from a second draw.
    SceneManager::Load("DestroyArena");
    game->Wait(1);
    EXPECT_EQ(Find("@DestroyRagdollLevel").Name(), name);
    EXPECT_EQ(Stored().DestroyData->EventLevelData->RandomizedLevelNumber, drawn);
}

TEST_F(DestroyTest, ARunningSawThatTheFigureStandsOnWearsItDownEveryStep) {
    std::vector<float> losses;
    // Each round opens the level anew. The first, with the saw standing still, measures what its
    // mere weight and bumps cost, and the second is judged against it.
    for (const bool running : {false, true}) {
        OpenWith("DestroyArena", [](core::GameData& record) {
            record.DestroyData->EventLevelData->CurrentLevelNumber = Patient;
            record.SandboxData->UnblockItems.push_back("Chainsaw");
        });
        // Let go under its feet, it lies on the sand with the figure's legs on it.
        const Ref<core::Entity> saw = Spawn("Chainsaw", {1.4f, -3.2f}, 1);
        SetSideBarOpen(false);
        const float before = HealthOf();
        if (running) {
            // By its blade, clear of the figure's legs.
            TapAt(OnScreen(saw->Object().ToWorld({0.5f, 0})));
            game->Wait(0.35f);
            PressAction("Active");
        }
        game->Wait(1);
        losses.push_back(before - HealthOf());
    }
    EXPECT_LT(losses[0], 3) << "a saw that stands still only bumps";
    // The margin is 12 points: if the still saw cost 2, the running one has to cost more than 14.
    EXPECT_GT(losses[1], losses[0] + 0.3f * 40) << "a running one takes its bite at each step";
}

TEST_F(DestroyTest, ReachingTheEleventhLevelUnlocksTheCharacterThatTheModeEarns) {
    OpenLevel("DestroyRagdoll", 11);
    EXPECT_TRUE(Shows("Hud/Achievement"));
    EXPECT_THAT(Stored().SandboxData->UnblockItems, testing::Contains("TitanToilet"));
    // Level 10 means that nine have been passed, one short of the ten that the tile's hint asks
    // for.
    OpenLevel("DestroyRagdoll", 10);
    EXPECT_FALSE(Shows("Hud/Achievement"));
}

TEST_F(DestroyTest, EveryLevelShowsItsFiguresAndTheirBarsClearOfTheHudInEveryShape) {
    const auto onScreen = [](Rect world) { return Rect{OnScreen(world.min), OnScreen(world.max)}; };
    for (int level = 1; level <= 20; ++level) {
        OpenWith("DestroyRagdoll", [level](core::GameData& record) {
            record.DestroyData->EventLevelData->CurrentLevelNumber = level;
            // The character that level 11 earns is granted beforehand, so it is not newly unlocked
            // in the levels from there on.
            record.SandboxData->UnblockItems.push_back("TitanToilet");
        });
        // Three shapes, from 4:3 through 16:9 to 21:9, make 60 layouts with the twenty levels.
        for (const Vec2 shape : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
            game->Resize(shape);
            game->Wait(0.1f);
            std::vector<Ref<SceneObject>> hud;
            for (const char* pattern : {"Hud/LevelLabel", "Hud/PlayHud/Strip", "Hud/Corner/*", "*/Toolbar/*",
                                        "Hud/BottomBar/*", "*/TimeMenu/OpenButton"}) {
                std::ranges::copy(game->Find(pattern), std::back_inserter(hud));
            }
            const auto figures = game->Find("@DestroyRagdollEnemy");
            // With no figures the loop below would check nothing and the test would pass.
            ASSERT_FALSE(figures.empty());
            for (const Ref<SceneObject>& figure : figures) {
                const Rect bar = onScreen(figure->Find("Body/Bar/Back")->GetComponent<SpriteRenderer>()->Bounds());
                const Rect head = onScreen(figure->Find("Body/Figure/Head")->GetComponent<SpriteRenderer>()->Bounds());
                const std::string where = "level " + std::to_string(level) + " at " + std::to_string(int(shape.x));
                for (const Rect& part : {bar, head}) {
                    EXPECT_TRUE(Rect({}, shape).Contains(part.min) && Rect({}, shape).Contains(part.max)) << where;
                    for (const Ref<SceneObject>& piece : hud) {
                        EXPECT_FALSE(part.Overlaps(Ui::ScreenRect(*piece))) << where << " under " << piece->Path();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sandlark::event_modes::destroy
