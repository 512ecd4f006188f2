/*
 * Plays the spear-throwing modes from outside: opens a scene, drives the pointer and the clock,
 * then checks what is shown, heard, hurt or stored. The fixture turns pulls given in world units
 * into pointer moves, and works out from the live throwing fields which pull hits a chosen enemy.
 * Many cases run in arenas, which are numbered levels of one scene, and wait on conditions frame
 * by frame. Component fields are reached by their string names, so renaming one breaks the cases
 * that read it. The last case measures the layout of levels 1 to 20 in both modes instead of
 * playing them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "event_modes/spear/Enemies.h"
#include "event_modes/spear/EnemyPlatforms.h"
#include "event_modes/spear/ThrowSpearLevel.h"
#include "event_modes/spear/ThrowSpearPlayerRoot.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::spear {
namespace {

// Gives a reference into the live component, so a write through it changes the running game, as
// the respite case does with the raider's randomCountRange. A dotted name such as
// "trajectory.pushForce" reaches into a nested object.
template <class T, class Owner>
T& FieldOf(Owner& owner, std::string_view name) {
    T* field = Fields::Of(owner).template Find<T>(name);
    // Stops the case with the missing name in the message, where going on would dereference a null
    // pointer.
    if (!field) throw std::logic_error("no field " + std::string(name));
    return *field;
}

/// The levels of the test scene.
enum Arena { Duel = 1, Parade, Quiet, Brute, Lift, Pad, LateWin, Pair, Post };

// Shared ground for the cases. The lookups run anew on each call, so they stay right after another
// arena is opened; a reference kept from an earlier arena does not carry over.
class SpearTest : public EventModeTest {
protected:
    // The arena's value is passed on as the level number, so the order of the enum has to match
    // the levels of the scene: Duel is 1, Quiet is 3 and Post is 9.
    void OpenArena(Arena level) { OpenLevel("SpearArena", level); }

    ThrowSpearPlayerRoot& Player() { return *Find<ThrowSpearPlayerRoot>("@ThrowSpearPlayerRoot"); }
    EventHealth& PlayerHealth() { return FieldOf<EventHealth>(Player(), "health"); }
    Vec2 Hand() { return Find("*/Player/Model/StartPoint").Position(); }
    Vec2 Chest() { return Find("*/Player/Model/Torso/Chest").Position(); }
    EnemyRoot& Enemy(std::string_view name) { return *Find<EnemyRoot>("*/Enemies/" + std::string(name)); }
    bool IsAlive(std::string_view enemy) { return Enemy(enemy).Health.IsAlive(); }
    Vec2 ChestOf(std::string_view enemy) {
        return Find("*/Enemies/" + std::string(enemy) + "/*Torso/Chest").Position();
    }

    /// Presses on the figure and pulls the pointer to the hand and `pull` beyond it, in units of the world.
    void Aim(Vec2 pull) {
        // The press has to land on the figure or no aim begins, but the pull counts from the hand:
        // {-1, 0} ends one unit to the left of the hand wherever the press was. The pointer is
        // still down afterwards, so a caller can look at the dots, move on, or lift it to throw.
        const Vec2 press = OnScreen(Chest());
        game->Down(press);
        Glide(press, OnScreen(Hand() + pull), 0.2f);
    }
    void Throw(Vec2 pull) {
        Aim(pull);
        game->Up();
    }
    /// The pull that sends a spear from the hand through `target`: the longest, on the low arc or the high one.
    Vec2 PullThrough(Vec2 target, bool high = false) {
        // Speed of a spear thrown with the longest pull. The arc worked out below fits only that
        // speed, so the pull returned must be long enough to reach the limit.
        const float speed =
            ThrowSpearTrajectoryDecorator::MaxDistance * FieldOf<float>(Player(), "trajectory.pushForce");
        const float gravity = Physics::Gravity().Length() * FieldOf<float>(Player(), "trajectory.gravityDevider");
        const Vec2 way = target - Hand();
        // How far the spear falls below a level throw by the time it has covered way.x. A throw of
        // slope s passes at height way.x * s - drop * (1 + s * s), and setting that equal to way.y
        // gives a quadratic in s.
        const float drop = gravity * way.x * way.x / (2 * speed * speed);
        // A target out of reach makes the value under the root negative and the result NaN, so
        // callers must pick one that a full throw can reach.
        const float root = std::sqrt(way.x * way.x - 4 * drop * (drop + way.y));
        // The two roots are the two arcs. With way {6, 0} and drop 1 the root is about 5.66, which
        // gives slope 0.17 for the low arc and 5.83 for the high one, with its much longer flight.
        const float slope = (way.x + (high ? root : -root)) / (2 * drop);
        // The spear leaves opposite to the pull, hence the minus. The direction {1, slope} points
        // right, so this works for targets to the right of the hand.
        return -Vec2{1, slope}.Normalized() * 1.5f;
    }
    void ThrowAt(std::string_view enemy, bool high = false) { Throw(PullThrough(ChestOf(enemy), high)); }

    bool DotsShow() { return Find("*/Player/Dots").IsActive(); }
    std::vector<Vec2> Dots() {
        std::vector<Vec2> dots;
        // Copies the positions, so a path read while aiming can still be compared with the flight
        // after the dots are hidden.
        for (const auto& dot : Find("*/Player/Dots").Children()) dots.push_back(dot->Position());
        return dots;
    }
    /// Flying, stuck or fallen.
    std::vector<Ref<SceneObject>> Spears() { return game->Find("@ThrowSpearProjectile"); }
    /// The player's spears still in the air: the enemies' fly to the left.
    size_t SpearsFlyingRight() {
        // A spear in the air hangs under "Spears" and gets another parent where it sticks, such as
        // "Ground" or "Post". The cosine tells the side it points to: 30 degrees gives 0.87 and
        // counts, 150 degrees gives -0.87 and does not.
        return std::ranges::count_if(Spears(), [](const Ref<SceneObject>& spear) {
            return spear->Parent()->Name() == "Spears" && std::cos(Radians(spear->Rotation())) > 0;
        });
    }
    /// Runs frames until `done`, at most that long; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // Counts 60 frames to a second, so 2 seconds are at most 120 frames. The condition is
        // asked before each frame, so one that already holds costs no game time.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            game->RunFrame();
        }
        // Asks once more, because the last frame run may be the one that brought it.
        return done();
    }
    // A full value is not enough, since the bar is also hidden while the failed panel is up; both
    // have to hold.
    bool BarShowsFull() { return Find<Slider>("*/PlayHud/Health/Bar")->Value() == 1 && Shows("*/PlayHud/Health/Bar"); }
};

TEST_F(SpearTest, TheMenusCardsOpenBothModesAtTheirOwnFirstLevel) {
    for (const char* scene : {"SpearThrow", "Halloween"}) {
        OpenWith("MainMenu", [](core::GameData&) {});
        // The calendar card may lie over the menu and would take the tap meant for the event's
        // card.
        if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
        Tap(std::string("*/EventsView/") + scene, 1.5f);
        EXPECT_EQ(SceneManager::CurrentName(), scene);
        EXPECT_EQ(Find("@ThrowSpearLevel").Name(), "Level01") << scene;
        EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1") << scene;
    }
}

TEST_F(SpearTest, TheFirstLevelsHintSlidesBackFromThePlayerAlsoAfterAnEarlyPressAndGoesAtALaterOne) {
    OpenWith(
        "SpearThrow", [](core::GameData&) {}, 0.3f);
    // Has to come before the hint appears, which is why the scene was opened with such a short
    // wait.
    TapAt(OnScreen({0, -2}));
    ASSERT_TRUE(RunUntil([&] { return Ui::Alpha(Find("*/DragHint")) > 0; }, 1))
        << "a press before the hint showed put it off for good";
    // Taken on the first frame on which the hint can be seen, before the finger has slid away from
    // the player.
    const Vec2 start = Ui::ScreenPoint(Find("*/DragHint/Finger"));
    const Vec2 player = OnScreen(Find("*/Player/TutorialPoint").Position());
    EXPECT_LT(Distance(start, player), 10) << "the finger does not start on the player";
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/DragHint/Finger/Picture"));
    EXPECT_LT(Ui::ScreenPoint(Find("*/DragHint/Finger")).x, start.x - 30) << "the finger does not pull back";

    // The same tap as before, now with the hint in view, so this one must dismiss it.
    TapAt(OnScreen({0, -2}));
    game->Wait(0.5f);
    EXPECT_FALSE(Shows("*/DragHint/Finger/Picture"));
}

TEST_F(SpearTest, TheHintsFingerKeepsClearOfTheButtonsOnEveryShapeOfScreen) {
    for (const Vec2 window : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}}) {
        // Set before the level opens, so that the whole layout is built for this window. The three
        // shapes are 4:3, 16:9 and 21:9.
        options.game.size = window;
        OpenLevel("SpearThrow", 1);
        // Waits for the hint to show, so that the frames checked next cover the slide and not the
        // time before it.
        ASSERT_TRUE(RunUntil([&] { return Ui::Alpha(Find("*/DragHint")) > 0; }, 2));
        // One slide of the finger, and the start of the next.
        for (int frame = 0; frame < 75; ++frame) {
            const Rect finger = Ui::ScreenRect(Find("*/DragHint/Finger/Picture"));
            for (const char* button : {"*/BottomBar/Home", "*/BottomBar/Restart"}) {
                ASSERT_FALSE(finger.Overlaps(Ui::ScreenRect(Find(button))))
                    << window.x << "x" << window.y << ": the finger slides under " << button;
            }
            game->RunFrame();
        }
    }
}

TEST_F(SpearTest, ALaterLevelHasNoHint) {
    OpenLevel("SpearThrow", 2);
    game->Wait(1);
    EXPECT_FALSE(Shows("*/DragHint/Finger/Picture"));
}

TEST_F(SpearTest, APullBackOnTheFigureShowsTheFlightAndAPullForwardOrSteeplyDownKeepsIt) {
    OpenArena(Quiet);
    EXPECT_FALSE(DotsShow());
    Aim({-1, -0.6f});
    ASSERT_TRUE(DotsShow());
    const std::vector<Vec2> aimed = Dots();
    // Stops here on a short path, because the checks below index up to the 21st dot.
    ASSERT_GE(aimed.size(), 71u);
    EXPECT_LT(Distance(aimed.front(), Hand()), 0.6f) << "the flight starts away from the hand";
    EXPECT_GT(aimed[20].x, aimed.front().x + 3) << "a pull back does not throw forward";
    EXPECT_GT(aimed[10].y, aimed.front().y) << "a pull down does not throw up";

    // A throw goes opposite to its pull: the first two of these would send the spear backwards,
    // and the third, {-0.2, 1.2}, forwards but steeply down, by six units for each one ahead.
    for (const Vec2 pull : {Vec2{1.2f, -0.3f}, Vec2{0.2f, 1}, Vec2{-0.2f, 1.2f}}) {
        game->Move(OnScreen(Hand() + pull));
        game->Wait(0.1f);
        // Compares the positions exactly, so the old aim must be left as it was and not be worked
        // out again to nearly the same place.
        EXPECT_EQ(Dots(), aimed) << "a pull to " << pull.x << ", " << pull.y << " changed the aim";
    }
    game->Up();
    EXPECT_FALSE(DotsShow());
}

TEST_F(SpearTest, TheArmSwingsAndLetsGoAndTheSpearFollowsTheDots) {
    OpenArena(Quiet);
    Aim({-1.2f, -0.5f});
    const std::vector<Vec2> path = Dots();
    // Kept in the arm's own space, so that it can be compared after the swing even though the arm
    // has turned in between.
    const Vec2 held = Find("*/Player/**/HeldSpear").LocalPosition();
    game->Up();
    // Still inside the swing: letting go starts the arm, and the spear leaves later, within the
    // next 0.3 seconds.
    game->Wait(0.2f);
    EXPECT_TRUE(Spears().empty()) << "the spear left before the swing";
    const int throwSounds = Audio::PlayCount("Crossbow");
    ASSERT_TRUE(RunUntil([&] { return !Spears().empty(); }, 0.3f)) << "no spear left";
    EXPECT_EQ(Audio::PlayCount("Crossbow"), throwSounds + 1) << "the throw is not heard";
    const Ref<SceneObject> spear = Spears().front();
    EXPECT_LT(Distance(spear->Position(), path.front()), 0.5f);

    // Every place that it passes lies on the dots' line, until it leaves their end.
    const auto offPath = [&](Vec2 at) {
        float nearest = INFINITY;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec2 along = path[i + 1] - path[i];
            const float share = Clamp01(Dot(at - path[i], along) / along.SquaredLength());
            nearest = std::min(nearest, Distance(at, path[i] + along * share));
        }
        return nearest;
    };
    int frames = 0;
    // Ends a little above the ground, since the spear stops following the line once it lands. The
    // reference is tested as well, in case the spear is removed during the flight.
    for (; frames < 240 && spear && spear->Position().y > -3.2f; ++frames) {
        EXPECT_LT(offPath(spear->Position()), 0.15f) << "frame " << frames;
        game->RunFrame();
    }
    // Without this the loop could end at once and the path check would pass without having looked
    // at anything.
    EXPECT_GT(frames, 30);
    EXPECT_TRUE(Near(Find("*/Player/**/HeldSpear").LocalPosition(), held)) << "no new spear in the hand";
}

TEST_F(SpearTest, OnlyALetGoOfAnAimOnTheFigureThrows) {
    struct Case {
        std::string name;
        std::function<void()> play;
        size_t spears;
    };
    // Each entry plays in a freshly opened Quiet arena and gives the number of spears expected
    // afterwards. Spears() counts those of enemies too, so the arena must be one where nobody else
    // throws.
    const Case cases[] = {
        {"a pull from the sand in front of the player",
         [&] {
             Drag(OnScreen(Chest() + Vec2{1.5f, 0}), OnScreen(Hand() + Vec2{-1, -0.5f}));
         },
         0},
        {"a pull from the health bar", [&] { Drag(Ui::ScreenPoint(Find("*/PlayHud/Health")), OnScreen(Hand())); }, 0},
        {"a press on the figure in front of the hand, and a pull that points backwards",
         [&] {
             game->Down(OnScreen(Hand() + Vec2{0.4f, 0.1f}));
             game->Move(OnScreen(Hand() + Vec2{1, 0}));
             game->Up();
         },
         0},
        {"a press and let go on the figure under the hand, which is a short pull", [&] { TapAt(OnScreen(Chest())); },
         1},
        {"an aim, and then a tap on the figure",
         [&] {
             Throw({-1, -0.4f});
             // Lets the first spear leave before the next press, so that both throws are counted.
             game->Wait(0.5f);
             TapAt(OnScreen(Chest()));
         },
         2},
        {"the longest pull, and far beyond it",
         [&] {
             Throw({-6, -3});
         },
         1},
    };
    for (const Case& test : cases) {
        OpenArena(Quiet);
        test.play();
        // Long enough for the swing to end and a spear to leave; a shorter wait would find none,
        // even where a throw was made.
        game->Wait(0.6f);
        EXPECT_EQ(Spears().size(), test.spears) << test.name;
    }
}

class SpearTouchTest : public SpearTest {
protected:
    // Set in the constructor, so that it holds before any scene is opened.
    SpearTouchTest() { options.game.touch = true; }
};

TEST_F(SpearTouchTest, ASecondFingerTakesTheAimBackWithoutAThrow) {
    OpenArena(Quiet);
    Aim({-1, -0.5f});
    ASSERT_TRUE(DotsShow());
    // Finger 1, while finger 0 still holds the aim.
    game->Down(OnScreen({2, 0}), 1);
    EXPECT_FALSE(DotsShow());
    // The aiming finger is lifted last: its release must not throw either, because the aim is
    // already gone.
    game->Up(1);
    game->Up(0);
    game->Wait(0.6f);
    EXPECT_TRUE(Spears().empty());

    // The cancelled aim must leave nothing behind that blocks the next one.
    Throw({-1, -0.5f});
    game->Wait(0.6f);
    EXPECT_EQ(Spears().size(), 1u) << "a single finger throws again";
}

TEST_F(SpearTest, TheEnemiesAppearOneAfterAnother) {
    // Opens without any wait, as the first enemy would otherwise be there before the row could be
    // seen empty.
    OpenLevel("SpearArena", Parade, 0);
    const auto shown = [&] {
        std::string which;
        for (const char* enemy : {"First", "Second", "Third"})
            which += Find("*/Enemies/" + std::string(enemy)).IsActive() ? 'o' : '.';
        return which;
    };
    // One character for each enemy in order, so "oo." also proves that it was the third that had
    // not come yet.
    EXPECT_EQ(shown(), "...");
    for (const char* expected : {"o..", "oo.", "ooo"}) {
        game->Wait(1.5f);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(SpearTest, ARaiderThrowsAFewToLandInFrontOfThePlayerAndThenOneThatKillsIt) {
    OpenArena(Duel);
    const float player = Find("*/Player").Position().x;
    std::vector<float> landed;
    std::vector<Ref<SceneObject>> seen;
    while (!ShowsFailed() && landed.size() < 8) {
        // A new spear is noticed by the total growing, which relies on the landed ones staying in
        // the scene. The failed panel ends the wait too, since nothing more needs to be thrown
        // then.
        ASSERT_TRUE(RunUntil([&] { return ShowsFailed() || Spears().size() > seen.size(); }, 3))
            << "it stopped throwing";
        if (ShowsFailed()) break;
        const Ref<SceneObject> spear = Spears().back();
        seen.push_back(spear);
        // Follows this spear until it has left "Spears", by hitting something or by being removed.
        ASSERT_TRUE(RunUntil([&] { return !spear || spear->Parent()->Name() != "Spears"; }, 3));
        // Counts spears that end in the ground; the one that hits the player goes elsewhere and
        // must not be taken for a miss.
        if (spear->Parent()->Name() == "Ground") landed.push_back(spear->Position().x);
        game->Wait(0.2f);
    }
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsFailed());
    // The number of misses is drawn at random, so a range is checked. The limit of 8 in the loop
    // lies above it, so a raider that never hits fails here instead of running on.
    EXPECT_THAT(landed.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
    // The player faces right, so a positive distance is in front: near enough to threaten, yet
    // clear of the body.
    for (const float x : landed) EXPECT_THAT(x - player, testing::AllOf(testing::Gt(0.3f), testing::Lt(3.f)));
    EXPECT_LE(PlayerHealth().CurrentHealth, 0) << "one hit did not kill";
}

TEST_F(SpearTest, OneSpearKillsAnEnemyAndOnlyTheLastDeathWins) {
    OpenArena(Pair);
    // The count runs on, so the case compares against its value before the throw.
    const int hitSounds = Audio::PlayCount("Hit");
    ThrowAt("Near");
    ASSERT_TRUE(RunUntil([&] { return !IsAlive("Near"); }, 2)) << "the spear missed";
    EXPECT_EQ(Audio::PlayCount("Hit"), hitSounds + 1) << "the hit is not heard";
    // Leaves time for a win to show wrongly while the second enemy has still to appear.
    game->Wait(1);
    EXPECT_FALSE(ShowsWon()) << "won before the last enemy came";
    // An enemy not yet active cannot be aimed at, so the second throw waits for it to come.
    ASSERT_TRUE(RunUntil([&] { return Find("*/Enemies/Far").IsActive(); }, 4));
    ThrowAt("Far");
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsWon());
}

TEST_F(SpearTest, AfterTheReviveTheBarIsFullTheDeadStayDeadAndNoSpearLeavesOnTheReviveButAimingDoes) {
    OpenArena(Pair);
    ThrowAt("Near");
    ASSERT_TRUE(RunUntil([&] { return !IsAlive("Near"); }, 2));
    game->Wait(0.5f);

    // Killed in the middle of an aim.
    Aim({-1, -0.5f});
    ASSERT_TRUE(AwaitEnd(12));
    ASSERT_TRUE(ShowsFailed());
    EXPECT_FALSE(DotsShow()) << "death did not end the aim";
    EXPECT_FALSE(Shows("*/PlayHud/Health/Bar"));
    // The pointer was still down when the player died. Lifting it now must not release the old
    // aim, which the count after the revive checks.
    game->Up();
    Tap("*/GameOver/Card/Content/Revive", 0.6f);
    EXPECT_FALSE(ShowsFailed());
    EXPECT_TRUE(BarShowsFull());
    EXPECT_EQ(PlayerHealth().CurrentHealth, 10);
    // Counts flights to the right, because a spear of the enemy may be about and says nothing of
    // the player's throw.
    EXPECT_EQ(SpearsFlyingRight(), 0u) << "a spear left with the revive";
    EXPECT_FALSE(IsAlive("Near"));

    // A short lob, which lands well before the far enemy.
    Throw({-0.15f, -0.4f});
    game->Wait(0.4f);
    EXPECT_EQ(SpearsFlyingRight(), 1u) << "no aim after the revive";

    ASSERT_TRUE(AwaitEnd(12));
    EXPECT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
    // The second failure offers Skip in place of Revive, so the player is revived once in a level.
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
}

TEST_F(SpearTest, ASpearThatKillsTheLastEnemyUnderTheFailedPanelWinsAtTheRevive) {
    OpenArena(LateWin);
    // The high arc keeps the spear in the air long enough for the raider to strike first; the low
    // one would arrive too soon.
    ThrowAt("Raider", true);
    ASSERT_TRUE(AwaitEnd(4));
    ASSERT_TRUE(ShowsFailed()) << "the raider did not hit first";
    ASSERT_TRUE(RunUntil([&] { return !IsAlive("Raider"); }, 3)) << "the high throw missed";
    // The kill alone must not swap the panels. The win is held back until the player is revived.
    EXPECT_TRUE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Revive", 2);
    EXPECT_TRUE(ShowsWon());
}

TEST_F(SpearTest, APlatformCarriesItsEnemyFromStopToStopAndOneWithASingleStopStaysPut) {
    OpenArena(Lift);
    const auto model = [&](std::string_view enemy) {
        return Find("*/Enemies/" + std::string(enemy) + "/Model").Position();
    };
    const auto stop = [&](std::string_view enemy, std::string_view name) {
        return Find("*/Enemies/" + std::string(enemy) + "/Stops/" + std::string(name)).Position();
    };
    const Vec2 stuck = model("Stuck");
    std::string round, once;
    // Runs 480 frames, or 8 seconds, enough for two rounds of the platform that goes round.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        for (const char* name : {"A", "B", "C"}) {
            // Writes down a stop when the model comes within 0.15 units, and not again until
            // another stop is met. At 1.8 units a second it moves 0.03 a frame, so it cannot skip
            // past a stop unseen.
            if (Distance(model("Round"), stop("Round", name)) < 0.15f && (round.empty() || round.back() != *name))
                round += name;
            if (Distance(model("Once"), stop("Once", name)) < 0.15f && (once.empty() || once.back() != *name))
                once += name;
        }
        game->RunFrame();
    }
    // 2 + 2 + 2.8 units at 1.8 a second take 3.8 seconds a round.
    EXPECT_THAT(round, testing::StartsWith("ABCAB"));
    // An exact match: a fourth letter would mean that the platform set off again after its last
    // stop.
    EXPECT_EQ(once, "ABC");
    EXPECT_TRUE(Near(model("Once"), stop("Once", "C"), 0.001f)) << "it rests short of its last stop";
    EXPECT_TRUE(Near(model("Stuck"), stuck));
}

TEST_F(SpearTest, ATeleportingPlatformJumpsAtOnceAndThenAfterEachDelay) {
    OpenArena(Pad);
    // Names the stop the model is on, or "?" between them. The margin is tight because a jump has
    // to land on the stop and not merely near it.
    const auto at = [&](std::string_view enemy) {
        const Vec2 model = Find("*/Enemies/" + std::string(enemy) + "/Model").Position();
        for (const char* name : {"A", "B"}) {
            if (Near(model, Find("*/Enemies/" + std::string(enemy) + "/Stops/" + name).Position(), 0.01f))
                return std::string(name);
        }
        return std::string("?");
    };
    // The round one appeared half a second in, the other one at the start.
    EXPECT_EQ(at("Round"), "B");
    EXPECT_TRUE(Find<ParticleEffect>("*/Enemies/Round/Model/Deck/Flash")->IsPlaying());
    EXPECT_EQ(at("Once"), "B");
    // Now past the delay since the first jump, so the round one is back at A. The other has
    // reached its last stop and must not move again.
    game->Wait(1.7f);
    EXPECT_EQ(at("Round"), "A");
    EXPECT_EQ(at("Once"), "B");
    game->Wait(2);
    EXPECT_EQ(at("Round"), "B");
    EXPECT_EQ(at("Once"), "B");
}

TEST_F(SpearTest, ABruteInReachSwingsEverySecondAndHurtsOnceASwingAndOneOutOfReachNever) {
    OpenArena(Brute);
    const Ref<SceneObject> arm = Find("*/Enemies/Near/Model/Torso/NearArm");
    const Ref<SceneObject> farArm = Find("*/Enemies/Far/Model/Torso/NearArm");
    // Angles at rest, read before the first frame of the loop; a swing is told from them by a turn
    // of more than 5 degrees.
    const float rest = arm->Rotation();
    const float farRest = farArm->Rotation();
    int swings = 0;
    int blows = 0;
    bool swinging = false;
    float health = PlayerHealth().CurrentHealth;
    for (int frame = 0; frame < 60 * 2.2f; ++frame) {
        game->RunFrame();
        const bool moved = std::abs(DeltaAngle(arm->Rotation(), rest)) > 5;
        // Counts the start of a swing and not its length: frames that read still, moved, moved,
        // still, moved make two swings.
        swings += moved && !swinging;
        swinging = moved;
        // Counts each frame in which the health fell. A club that hurt on several frames of one
        // swing would give more blows than swings.
        blows += PlayerHealth().CurrentHealth < health;
        health = PlayerHealth().CurrentHealth;
        EXPECT_NEAR(farArm->Rotation(), farRest, 0.01f) << "one out of reach swings";
    }
    EXPECT_EQ(swings, 2) << "in the seconds after it came";
    EXPECT_EQ(blows, swings);
    // Compared outright, so no hit may have sounded in this arena before the loop.
    EXPECT_EQ(Audio::PlayCount("Hit"), blows) << "a blow is not heard";
    EXPECT_EQ(PlayerHealth().CurrentHealth, 30 - 10 * swings);
}

TEST_F(SpearTest, TheReviveGivesARespiteFromTheEnemiesAttacks) {
    // A raider that never misses throws at the fallen player under the failed panel; a brute swings on beside it.
    for (const Arena arena : {Duel, Brute}) {
        OpenArena(arena);
        // Takes the misses meant to land in front out of the raider's play, so that its first
        // throw already kills.
        if (arena == Duel) FieldOf<Vec2>(Enemy("Raider"), "randomCountRange") = {0, 0};
        ASSERT_TRUE(AwaitEnd(12) && ShowsFailed()) << arena;
        // The enemies' spears fly to the left.
        const auto armed = [&] {
            return std::ranges::count_if(Spears(), [](const Ref<SceneObject>& spear) {
                return std::cos(Radians(spear->Rotation())) < 0 &&
                       spear->GetComponent<ThrowSpearProjectile>()->IsArmed();
            });
        };
        if (arena == Duel) {
            // The spear must be in the air at the moment of the revive, or the check after it
            // would have nothing to disarm.
            ASSERT_TRUE(RunUntil([&] { return armed() > 0; }, 3)) << "no second throw";
        }
        Tap("*/GameOver/Card/Content/Revive", 0);
        // One frame is all the time the revive gets to disarm spears; a longer wait would let them
        // land and hide a failure.
        game->RunFrame();
        EXPECT_EQ(armed(), 0) << "a spear meant for the fallen player flies on";
        const float full = PlayerHealth().CurrentHealth;
        game->Wait(ThrowSpearLevel::ReviveRespite);
        EXPECT_EQ(PlayerHealth().CurrentHealth, full) << arena << ": struck before the player could aim";
    }
    // Runs on in the arena the loop opened last, so Brute has to stay the last entry of the list.
    game->Wait(1.5f);
    EXPECT_LT(PlayerHealth().CurrentHealth, 30) << "the brute did not take up its swings again";
}

TEST_F(SpearTest, AnEnemyKilledInItsSwingOrInItsThrowDoesNoMoreHarm) {
    OpenArena(Brute);
    const Ref<SceneObject> arm = Find("*/Enemies/Near/Model/Torso/NearArm");
    const float rest = arm->Rotation();
    // Waits for the arm to be visibly on its way, so that the death falls inside the swing and not
    // before it.
    ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(arm->Rotation(), rest)) > 5; }, 2));
    const float health = PlayerHealth().CurrentHealth;
    Enemy("Near").Health.TakeDamage(10);
    game->Wait(3);
    EXPECT_EQ(PlayerHealth().CurrentHealth, health) << "the dead brute's club still hurts";
    EXPECT_FALSE(Find<SpriteRenderer>("*/Enemies/Near/**/Club")->Enabled());
    EXPECT_FALSE(Find<Collider>("*/Enemies/Near/**/Club")->Enabled());

    OpenArena(Duel);
    const Ref<SceneObject> throwing = Find("*/Enemies/Raider/Model/Torso/NearArm");
    const float still = throwing->Rotation();
    // The arm has started but the spear is still in the hand: the moment at which a throw already
    // begun must be called off.
    ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(throwing->Rotation(), still)) > 5; }, 2));
    const size_t spears = Spears().size();
    Enemy("Raider").Health.TakeDamage(10);
    game->Wait(1.5f);
    EXPECT_EQ(Spears().size(), spears) << "the dead raider threw";
}

TEST_F(SpearTest, ASpearSticksInAPostThatItPassesWithinOneStepOfItsFlight) {
    OpenArena(Post);
    // A nearly level throw at full length, so the spear covers a long way in each step.
    Throw({-1.5f, -0.1f});
    ASSERT_TRUE(RunUntil([&] { return !Spears().empty() && Spears().front()->Parent()->Name() != "Spears"; }, 2));
    // A spear whose place was looked at just once a step could end up beyond the post and stick
    // somewhere else.
    EXPECT_EQ(Spears().front()->Parent()->Name(), "Post");
}

TEST_F(SpearTest, AFlightOfFewerThanTwoPointsThrowsNothing) {
    OpenArena(Quiet);
    // Calls the weapon directly, since aiming always gives a path of many points. No points or one
    // give no direction to fly in, so nothing may leave.
    ThrowSpearWeapon& weapon = FieldOf<ThrowSpearWeapon>(Player(), "throwSpearWeapon");
    weapon.Throw({}, {});
    weapon.Throw({Hand()}, {});
    game->Wait(0.5f);
    EXPECT_TRUE(Spears().empty());
}

TEST_F(SpearTest, TheSeasonalModeHasItsOwnLooksAndItsOwnLevelNumber) {
    OpenWith("Halloween", [](core::GameData& record) {
        // Two different numbers, so that reading or saving the wrong mode's record shows up.
        record.HalloweenData->EventLevelData->CurrentLevelNumber = 3;
        record.ThrowSpearData->EventLevelData->CurrentLevelNumber = 7;
    });
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "3");
    EXPECT_EQ(Find("@ThrowSpearLevel").Name(), "Level03");
    EXPECT_THAT(Find<SpriteRenderer>("*/Player/Model/Torso/Chest")->GetSprite().Name(),
                testing::StartsWith("halloween/"));
    std::vector<Ref<SceneObject>> enemies;
    // Copied before any frame runs, so the loop does not walk a list of children that the scene
    // may change meanwhile.
    for (const auto& enemy : Find("*/Enemies").Children()) enemies.push_back(*enemy);
    for (const Ref<SceneObject>& enemy : enemies) {
        ASSERT_TRUE(RunUntil([&] { return enemy->IsActive(); }, 20));
        // Killed directly and as soon as it appears, because this case is about the record and not
        // about aiming.
        enemy->GetComponent<EnemyRoot>()->Health.TakeDamage(10);
    }
    ASSERT_TRUE(AwaitEnd(3));
    ASSERT_TRUE(ShowsWon());
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    core::GameData stored = Stored();
    EXPECT_EQ(stored.HalloweenData->CurrentLevelNumber(), 4);
    // Winning here must raise the number of this mode and leave the other one alone.
    EXPECT_EQ(stored.ThrowSpearData->CurrentLevelNumber(), 7);
}

/// Where a miss of that enemy from `start` flies on to, a step short of its aim: from the last two points of its path.
std::pair<Vec2, Vec2> EndOfMiss(ThrowSpearEnemyRoot& enemy, Vec2 start, Vec2 aim) {
    const int points = FieldOf<int>(enemy, "pointsCount");
    const Curve& curve = FieldOf<Curve>(enemy, "throwCurve");
    // Point i of the path: straight from start to aim, lifted by the curve. The path has points
    // numbered 0 to pointsCount - 1, so with 10 of them the last two lie at 0.8 and 0.9 of the
    // way.
    const auto at = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        return Lerp(start, aim, t) + Vec2{0, curve.Evaluate(t)};
    };
    return {at(points - 2), at(points - 1)};
}

TEST_F(SpearTest, EveryLevelKeepsToWhatMakesItPlayable) {
    for (const char* scene : {"SpearThrow", "Halloween"}) {
        for (int level = 1; level <= 20; ++level) {
            OpenLevel(scene, level);
            const LayerMask spearsMeet = Layers::CollisionMask(Layers::Index("Spear"));
            const LayerMask foeSpearsMeet = Layers::CollisionMask(Layers::Index("FoeSpear"));
            const std::string name = std::string(scene) + " " + std::to_string(level);
            ThrowSpearPlayerRoot& player = Player();
            EXPECT_GE(FieldOf<ThrowSpearTrajectoryDecorator>(player, "trajectory").Points().size(), 71u) << name;

            const auto spearOf = [&](Component& thrower) -> ThrowSpearProjectile& {
                return *FieldOf<Ref<ThrowSpearProjectile>>(thrower, "throwSpearWeapon.projectilePrefab");
            };
            const auto keepsItsSpearsApart = [&](Component& thrower, std::string_view torso) {
                // Spears hung under the turning torso would be swung about in flight by the arm's
                // next throw.
                const SceneObject& spears = *FieldOf<Ref<SceneObject>>(thrower, "throwSpearWeapon.projectileContainer");
                const SceneObject& turned = *thrower.Object().Find(torso);
                EXPECT_FALSE(spears.IsWithin(turned)) << name << ": spears turn with " << thrower.Object().Name();
                EXPECT_GE(FieldOf<float>(spearOf(thrower), "movementSpeed"), 8) << name;
            };
            keepsItsSpearsApart(player, "Model/Torso");

            // Where the player stands and can be hit.
            Rect body{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
            for (const auto& user : FieldOf<EventHealth>(player, "health").CollisionIgnoreList()) {
                const Rect box = user.As<Component>()->Object().GetComponent<Collider>()->Bounds();
                body = {{std::min(body.min.x, box.min.x), std::min(body.min.y, box.min.y)},
                        {std::max(body.max.x, box.max.x), std::max(body.max.y, box.max.y)}};
            }

            std::vector<Ref<SceneObject>> enemies;
            for (const auto& enemy : Find("*/Enemies").Children()) enemies.push_back(*enemy);
            EXPECT_FALSE(enemies.empty()) << name << " can never be won";
            for (const Ref<SceneObject>& object : enemies) {
                const std::string who = name + " " + object->Name();
                // The places where it throws or swings from.
                const SceneObject& model = *object->Find("Model");
                // An enemy without a platform acts from where it stands; one with a platform has
                // to be fair and within the rules at each of its stops.
                std::vector<Vec2> places{model.Position()};
                if (const auto platform = object->GetComponent<EnemyPlatform>()) {
                    const auto& stops = FieldOf<std::vector<Ref<SceneObject>>>(*platform, "PointsList");
                    EXPECT_GE(stops.size(), 2u) << who << ": its platform stays put";
                    places.clear();
                    for (const auto& stop : stops) places.push_back(stop->Position());
                }
                if (const auto moving = object->GetComponent<MovingPlatform>()) {
                    // The field holds units a frame: 0.03 is 1.8 units a second.
                    EXPECT_THAT(FieldOf<float>(*moving, "moveSpeed") * 60,
                                testing::AllOf(testing::Ge(0.6f), testing::Le(3)))
                        << who << ": units a second";
                }
                // Height of the head above the model's origin, so that it can be added to each
                // stop without moving the enemy there.
                const float head =
                    object->Find("Model/Torso/Head")->GetComponent<Collider>()->Bounds().max.y - model.Position().y;
                for (const Vec2 place : places) {
                    // Five units or more from the middle leave the HUD clear. With head 1.7, a
                    // stop at {4, 1} reaches 2.7 and fails, while {6, 1} passes.
                    EXPECT_TRUE(std::abs(place.x) > 5 || place.y + head < 2.6f) << who << ": under the HUD";
                }

                if (const auto thrower = object->GetComponent<ThrowSpearEnemyRoot>()) {
                    keepsItsSpearsApart(*thrower, "Model/Torso");
                    EXPECT_FALSE(foeSpearsMeet.Contains(Layers::Index("SpearFoe"))) << who;
                    // Kept as an offset from the model, so it can be added to any stop.
                    const Vec2 start = object->Find("Model/StartPoint")->Position() - model.Position();
                    // The near end of the range is the hardest case: the miss that comes closest
                    // to the player.
                    const float nearest = FieldOf<Vec2>(*thrower, "targetMissRange").x;
                    for (const Vec2 place : places) {
                        // A miss aims a unit above the player, in front of it, and flies on past.
                        const Vec2 aim = Find("*/Player").Position() + Vec2{nearest, 1};
                        const auto [before, last] = EndOfMiss(*thrower, place + start, aim);
                        const Vec2 way = (last - before).Normalized();
                        // The spear must be on its way down, or the line below would never meet
                        // the ground; this also keeps the division away from zero.
                        ASSERT_LT(way.y, 0) << who << " throws its misses upwards at the end";
                        const float ground = -3.5f;
                        // Carries the last step on in a straight line to the ground. From {3, -2}
                        // heading {-0.6, -0.8} it has 1.5 units to fall, moves 1.125 to the left
                        // and lands at 1.875, which must lie to the right of the player's body.
                        const float landing = last.x + way.x * (ground - last.y) / way.y;
                        EXPECT_GT(landing, body.max.x) << who << ": a miss flies on into the player";
                    }
                }
                if (const auto brute = object->GetComponent<MeleeEnemyRoot>()) {
                    const SceneObject& club = *object->Find("Model/Torso/NearArm/Elbow/Club");
                    const LayerMask clubMeets = Layers::CollisionMask(club.Layer());
                    EXPECT_FALSE(clubMeets.Contains(model.Find("Hip")->Layer())) << who << ": the club hurts enemies";
                    EXPECT_TRUE(clubMeets.Contains(player.Object().Find("Model/Hip")->Layer())) << who;
                    // Its reach is measured from the club to the player's feet.
                    float nearest = INFINITY;
                    // One stop within reach is enough, so the nearest one counts.
                    for (const Vec2 place : places) {
                        const Vec2 clubAt = place + club.Position() - model.Position();
                        nearest = std::min(nearest, Distance(clubAt, player.Object().Position()));
                    }
                    EXPECT_LE(nearest, FieldOf<float>(*brute, "attackRange")) << who << " never comes within reach";
                }
            }

            // Only what a spear may stick in lies on the layers that spears meet.
            for (const auto& object : game->Find("@Collider")) {
                // Goes through the components one by one, because an object may carry several
                // colliders and any trigger among them could catch a spear.
                for (const auto& component : object->Components()) {
                    const auto collider = dynamic_cast<Collider*>(component.get());
                    if (!collider || !collider->IsTrigger() || object->GetComponent<ThrowSpearProjectile>() ||
                        object->GetComponent<MeleeWeapon>())
                        continue;
                    EXPECT_FALSE(spearsMeet.Contains(object->Layer()) || foeSpearsMeet.Contains(object->Layer()))
                        << name << ": spears stick in the zone " << object->Path();
                }
            }
        }
    }
}

}  // namespace
}  // namespace sandlark::event_modes::spear
