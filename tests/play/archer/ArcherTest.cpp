/*
 * Plays the archer mode through simulated input and checks what the player would see, what is left
 * in the scene and what is saved. Most tests open a level of a small arena scene, draw a stroke
 * from the thrower's hand, let game time pass and then look at knives, enemies, remaining throws
 * and the end panel. Others walk through the real levels to check their data, the hint and the
 * unlock. A stroke only starts a flight, so a test has to wait before it judges the result or
 * throws again.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "event_modes/archer/ArcherEnemy.h"
#include "event_modes/archer/ArcherObstacles.h"
#include "event_modes/archer/ArcherProjectile.h"
#include "event_modes/archer/ThrowableWeapon.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::archer {
namespace {

/// The levels of the test scene.
enum ArenaLevel { Open = 1, Late, Wood, Steel, Vase, Barrels, Shove, Armoured };

class ArcherTest : public EventModeTest {
protected:
    // The enum value is passed on as the level number, so the order of ArenaLevel has to match the
    // levels in the ArcherArena scene.
    void OpenArena(ArenaLevel level) { OpenLevel("ArcherArena", level); }

    /// Where a stroke must begin.
    Vec2 Hand() { return Find("*/Thrower/Grip").Position(); }
    /// Presses at the first point of the world and drags through the others, a tenth of a unit a frame, then
    /// releases.
    void Draw(const std::vector<Vec2>& points, bool release = true) {
        // The pointer is brought to the first point before it is pressed, so the press does not
        // happen at a place left over from an earlier stroke.
        game->Move(OnScreen(points.front()));
        game->Down(OnScreen(points.front()));
        for (size_t index = 1; index < points.size(); ++index) {
            const Vec2 from = points[index - 1];
            // The count is cut to a whole number, so steps can be slightly longer than a tenth: a
            // leg of 0.37 takes 3 steps of about 0.123. The minimum of 1 keeps a leg of no length
            // from dividing by zero. A single point skips the loop and makes a plain tap.
            const int steps = std::max(1, static_cast<int>(Distance(from, points[index]) / 0.1f));
            for (int step = 1; step <= steps; ++step) {
                game->Move(OnScreen(Lerp(from, points[index], static_cast<float>(step) / steps)));
            }
        }
        // With release set to false the pointer stays down, and the caller has to lift or cancel
        // it.
        if (release) game->Up();
    }
    /// A stroke from the hand.
    void Throw(std::vector<Vec2> points) {
        // The hand is looked up for every throw, because its place on the screen and in the world
        // depends on the level that is open.
        points.insert(points.begin(), Hand());
        Draw(points);
    }
    /// Straight at a point, ending there.
    void ThrowAt(Vec2 target) { Throw({target}); }

    std::vector<Ref<SceneObject>> Knives() { return game->Find("@ArcherProjectile"); }
    // Gives the last knife found, or null when there is none, so callers check the number of
    // knives before they use it.
    Ref<ArcherProjectile> Knife() {
        const auto knives = Knives();
        return knives.empty() ? nullptr : knives.back()->GetComponent<ArcherProjectile>();
    }
    int LinePoints() { return Find<LineRenderer>("Path")->PositionCount(); }
    int ThrowsLeft() { return Find<ThrowableWeapon>("*/Thrower")->ThrowsLeft(); }
    bool IsDead(std::string_view enemy) { return Find<ArcherEnemy>(enemy)->IsDead(); }
    float UpperArm() { return Find("*/Thrower/Shoulder").LocalRotation(); }
    std::string LevelName() { return Find("@ArcherRagdollLevel").Name(); }
    /// Waits until the thrower can draw again, or for at most that long.
    void AwaitThrow(float seconds = 5) {
        // The count drops when a throw is finished, not when the stroke is released, which makes a
        // change in it the sign to wait for. It is read at the start, so this has to be called
        // right after the release; if the throw has already been counted, the whole time runs out.
        // Running out is not reported, so callers check ThrowsLeft themselves.
        const int left = ThrowsLeft();
        for (float waited = 0; waited < seconds && ThrowsLeft() == left; waited += 0.1f) game->Wait(0.1f);
    }
};

TEST_F(ArcherTest, TheMenusCardOpensTheArcherMode) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The calendar card does not have to be open; when it is, it is closed first so that the
    // event's card can be tapped.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/EventsView/ArcherRagdoll", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "ArcherRagdoll");
    EXPECT_EQ(LevelName(), "Level01");
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1");
}

// Reaches a field by its registered name. A missing name or a wrong type throws with the name in
// the message, so that a renamed field shows up as such and not as a null access.
template <class T, class Owner>
T& FieldOf(Owner& owner, std::string_view name) {
    T* field = Fields::Of(owner).template Find<T>(name);
    if (!field) throw std::logic_error("no field " + std::string(name));
    return *field;
}

TEST_F(ArcherTest, EveryLevelKeepsClearOfTheTrapsInItsData) {
    for (int level = 1; level <= 20; ++level) {
        OpenLevel("ArcherRagdoll", level);
        const std::string name = LevelName();
        const auto weapon = Find<ThrowableWeapon>("*/Thrower");
        // The speed is read from the template that the weapon throws, so no knife has to be in
        // flight. The upper limit below depends on the fixed step: at a step of 0.02 seconds it
        // would be 0.2 / 0.02 = 10 units a second.
        const auto knife = FieldOf<Ref<ArcherProjectile>>(*weapon, "projectileTemplate");
        const float speed = FieldOf<float>(*knife, "movementSpeed");
        // It takes at most one point a step, and the points lie at least 0.2 apart.
        EXPECT_TRUE(speed >= 6 && speed <= 0.2f / Time::FixedDelta) << name << ": the knife flies at " << speed;
        EXPECT_FALSE(Find("*/Knives").IsWithin(Find("*/Thrower/Shoulder"))) << name << ": knives swing with the arm";
        EXPECT_GE(weapon->ThrowsLeft(), 1) << name;

        const auto enemies = game->Find("@ArcherEnemy");
        EXPECT_FALSE(enemies.empty()) << name << " can never be won";
        // The observer's count is compared with the enemies actually found: one that it does not
        // watch would make the two differ.
        EXPECT_EQ(Find<ArcherEnemyObserver>("@ArcherEnemyObserver")->EnemiesRemain(), static_cast<int>(enemies.size()))
            << name << ": the observer does not watch every enemy";
        for (const auto& enemy : enemies) {
            // This one is an assertion, as an enemy without a collider can't be hit at all and the
            // level's other checks would say little.
            ASSERT_TRUE(enemy->GetComponent<Collider>()) << name << ": knives miss " << enemy->Name();
            const Vec2 feet = enemy->Position();
            // Below its feet, it sinks into the sand or into the block that it stands on.
            for (const float depth : {0.3f, 1.9f}) {
                // Two depths stand for the dead body's extent. With the feet at -3.3 the points
                // lie at -3.6 and -5.2, both under the sand line of -3.5. With the feet at -1 they
                // lie at -1.3 and -2.9, so both must be inside an obstacle.
                const Vec2 sunk = feet - Vec2{0, depth};
                const bool hidden =
                    sunk.y < -3.5f || std::ranges::any_of(Physics::OverlapPoint(sunk), [](const auto& it) {
                        return static_cast<bool>(it->Object().template GetComponent<ArcherObstacle>());
                    });
                EXPECT_TRUE(hidden) << name << ": " << enemy->Name() << " stays in sight when it dies";
            }
        }
    }
}

TEST_F(ArcherTest, NoShapeOfScreenPutsTheInterfaceOverTheHand) {
    for (const Vec2 window : {Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2520, 1080}, Vec2{356, 200}}) {
        // The size is an option for starting the game, so it is set before the level is opened.
        options.game.size = window;
        OpenLevel("ArcherRagdoll", 2);
        const Vec2 hand = Hand();
        // The collider's radius is in the thrower's own units and is scaled to world units, so
        // that the points tested lie on the rim of the area where a stroke can begin.
        const float radius = Find<CircleCollider>("*/Thrower/Grip")->Radius() * Find("*/Thrower").LocalScale().x;
        for (const float degrees : {0.f, 90.f, 180.f, 270.f}) {
            for (const float reach : {0.f, radius}) {
                const Vec2 point = OnScreen(hand + Vec2::FromAngle(degrees) * reach);
                // The text after the check is evaluated only when the check fails, so front() is
                // not called on an empty list.
                EXPECT_TRUE(Ui::Pick(point).empty())
                    << window.x << "x" << window.y << ": " << Ui::Pick(point).front()->Name() << " lies over the hand";
            }
        }
    }
}

TEST_F(ArcherTest, TheEleventhLevelUnlocksTheModesCharacter) {
    // Opening the level is enough; it need not be won. Levels 10 and 11 are the two sides of the
    // border, and level 20 shows that the unlock holds later on.
    for (const auto& [level, unlocked] : {std::pair{10, false}, {11, true}, {20, true}}) {
        OpenLevel("ArcherRagdoll", level);
        const std::vector<std::string> items = Stored().SandboxData->UnblockItems;
        // The count must be exactly 1, so an entry added twice fails as well.
        EXPECT_EQ(std::ranges::count(items, "TVWoman"), unlocked ? 1 : 0) << "level " << level;
        EXPECT_EQ(Shows("Hud/Achievement/SandboxModeButton"), unlocked) << "level " << level;
    }
}

TEST_F(ArcherTest, TheFirstLevelShowsTheHintUntilHalfASecondAfterATap) {
    OpenLevel("ArcherRagdoll", 1);
    // Six seconds without input show that the hint does not go away by time alone.
    game->Wait(6);
    ASSERT_TRUE(Shows("Tutorial/Finger")) << "the hint went without a tap";
    EXPECT_TRUE(Shows("Tutorial/Circle"));
    EXPECT_LT(Distance(Find("Tutorial/Circle").Position(), Hand()), 0.2f) << "the circle is not on the hand";
    const Vec2 finger = Find("Tutorial/Finger").Position();
    game->Wait(0.4f);
    EXPECT_GT(Distance(Find("Tutorial/Finger").Position(), finger), 0.1f) << "the finger stands still";

    TapAt(OnScreen({4, 1}));
    game->Wait(0.3f);
    EXPECT_TRUE(Shows("Tutorial/Finger"));
    // The second tap starts the half second again. The next look comes at least 0.7 seconds after
    // the first tap but about 0.4 after the second, so the finger must still be there; 0.2 later
    // it must be gone.
    TapAt(OnScreen({4, 1}));
    game->Wait(0.4f);
    EXPECT_TRUE(Shows("Tutorial/Finger")) << "it went half a second after the first tap, not the last";
    game->Wait(0.2f);
    EXPECT_FALSE(Shows("Tutorial/Finger"));
    EXPECT_FALSE(Shows("Tutorial/Circle"));

    OpenLevel("ArcherRagdoll", 2);
    EXPECT_FALSE(Shows("Tutorial/Finger"));
    EXPECT_FALSE(Shows("Tutorial/Circle"));
}

TEST_F(ArcherTest, HidingTheHudHidesTheHintAndNothingIsDrawnTillItShowsAgain) {
    OpenLevel("ArcherRagdoll", 1);
    Tap("*/Corner/Switcher/HideButton", 0.1f);
    EXPECT_FALSE(Shows("Tutorial/Finger"));
    Tap("*/Corner/Switcher/ShowButton", 0.1f);
    EXPECT_TRUE(Shows("Tutorial/Finger")) << "the hint stays hidden";
    // The 0.1 seconds waited after the last tap and these 0.5 take it past the hint's half second.
    game->Wait(0.5f);
    EXPECT_FALSE(Shows("Tutorial/Finger")) << "the taps on the switch were not taps";

    // The same kind of stroke is made with the HUD hidden and then with it shown, so the lack of a
    // knife in the first part can't be blamed on the aim.
    Tap("*/Corner/Switcher/HideButton");
    Draw({Hand(), {-2, -1}, {3, -2.6f}});
    game->Wait(1.5f);
    EXPECT_TRUE(Knives().empty());
    EXPECT_EQ(LinePoints(), 0);
    Tap("*/Corner/Switcher/ShowButton");
    ThrowAt({3, -2.6f});
    game->Wait(1.5f);
    EXPECT_TRUE(IsDead("*/Bandit"));
}

TEST_F(ArcherTest, AStrokeFromTheHandDrawsALineAndItsReleaseThrowsAKnifeAlongItAndOn) {
    OpenArena(Open);
    const float rest = UpperArm();
    const Vec2 end{-2, 0};
    // The stroke is held, so the line and the wound-up arm can be seen before a knife exists.
    Draw({Hand(), {-4, -1}, end}, false);
    EXPECT_GE(LinePoints(), 10);
    EXPECT_NE(UpperArm(), rest) << "the arm did not wind up";
    EXPECT_TRUE(Knives().empty());
    game->Up();
    game->Wait(0.3f);
    ASSERT_EQ(Knives().size(), 1u);
    EXPECT_FALSE(Find<SpriteRenderer>("*/Thrower/Shoulder/Elbow/Knife")->Enabled()) << "the knife stays in the hand";

    const Ref<ArcherProjectile> knife = Knife();
    bool passedBend = false;
    // Frames are run one by one because the bend is passed within a moment that a longer wait
    // would skip. The limit of 120 keeps a knife that never arrives from hanging the test.
    for (int frame = 0; frame < 120 && !knife->ReachedLastPoint(); ++frame) {
        game->RunFrame();
        // One frame within 0.25 of the bend is enough, and |= keeps it once seen.
        passedBend |= Distance(knife->Object().Position(), {-4, -1}) < 0.25f;
    }
    EXPECT_TRUE(passedBend) << "it cut the corner";
    ASSERT_TRUE(knife->ReachedLastPoint());
    EXPECT_EQ(LinePoints(), 0) << "the line stays after the flight";
    EXPECT_EQ(ThrowsLeft(), 1);
    EXPECT_TRUE(Find<SpriteRenderer>("*/Thrower/Shoulder/Elbow/Knife")->Enabled()) << "no knife for the next throw";
    game->Wait(0.5f);
    const Vec2 heading = (knife->Object().Position() - end).Normalized();
    // The last leg runs from (-4, -1) to (-2, 0), a direction of about (0.89, 0.45). A dot product
    // above 0.99 allows the flight after the end to differ from it by about 8 degrees.
    EXPECT_GT(Dot(heading, (end - Vec2{-4, -1}).Normalized()), 0.99f) << "it turned after the last point";
    EXPECT_GT(Distance(knife->Object().Position(), end), 3);
    EXPECT_NEAR(UpperArm(), rest, 1) << "the arm did not come back";
}

TEST_F(ArcherTest, AnEnemyOnTheLineDiesAndTheWonPanelFollows) {
    OpenArena(Open);
    // An enemy's position is at its feet, so the aim is raised by 0.9 to meet the body.
    ThrowAt(Find("*/Bandit").Position() + Vec2{0, 0.9f});
    game->Wait(1.5f);
    EXPECT_TRUE(IsDead("*/Bandit"));
    // Only the Figure child goes down to the hide point, so the enemy object itself can still be
    // found and asked.
    EXPECT_LT(Distance(Find("*/Bandit/Figure").Position(), Find("*/Bandit/HidePoint").Position()), 0.01f)
        << "the dead one stands";
    EXPECT_LT(Ui::Alpha(Find("*/PlayHud")), 1) << "the play HUD stays";
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsWon());
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "ArcherRagdoll");
    EXPECT_EQ(Stored().ArcherData->CurrentLevelNumber(), 2);
}

TEST_F(ArcherTest, UsedUpThrowsFailAfterTheWaitTheReviveHandsThemBackAndASecondFailureOffersTheSkip) {
    OpenArena(Open);
    // The target lies at -3.6, below the sand line, well away from the bandit: the throw is spent
    // without a kill.
    ThrowAt({-2, -3.6f});
    AwaitThrow();
    EXPECT_EQ(ThrowsLeft(), 1);
    ThrowAt({-2, -3.6f});
    AwaitThrow();
    ASSERT_EQ(ThrowsLeft(), 0);
    EXPECT_FALSE(Find<SpriteRenderer>("*/Thrower/Shoulder/Elbow/Knife")->Enabled())
        << "a knife in the hand, none to throw";
    // The wait is of real time: a stopped game fails all the same.
    Time::SetScale(0);
    // The failure is due about two seconds after the last throw is counted. After 1.8 seconds the
    // HUD must be untouched, and after 2.2 it must be fading.
    game->Wait(1.8f);
    EXPECT_EQ(Ui::Alpha(Find("*/PlayHud")), 1) << "it failed before its wait";
    game->Wait(0.4f);
    EXPECT_LT(Ui::Alpha(Find("*/PlayHud")), 1) << "it did not fail";
    Time::SetScale(1);
    ASSERT_TRUE(AwaitEnd(3) && ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));

    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(ShowsFailed());
    EXPECT_EQ(ThrowsLeft(), 2);
    EXPECT_TRUE(Find<SpriteRenderer>("*/Thrower/Shoulder/Elbow/Knife")->Enabled()) << "the revive left the hand empty";
    ThrowAt(Find("*/Bandit").Position() + Vec2{0, 0.9f});
    game->Wait(1.5f);
    ASSERT_TRUE(IsDead("*/Bandit")) << "the revive did not let a new line throw";
    ASSERT_TRUE(AwaitEnd(3) && ShowsWon());

    // The arena is opened anew so that the revive used above does not count here.
    OpenArena(Open);
    // Each round spends both throws. The first failure is answered with the revive, which is
    // offered once, so the second must show the skip in its place.
    for (int round = 0; round < 2; ++round) {
        for (int shot = 0; shot < 2; ++shot) {
            ThrowAt({-2, -3.6f});
            AwaitThrow();
        }
        ASSERT_TRUE(AwaitEnd(5) && ShowsFailed()) << "round " << round;
        if (round == 0) Tap("*/GameOver/Card/Content/Revive");
    }
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
    Tap("*/GameOver/Card/Content/Skip", 1.5f);
    // Skipping moves the saved level on just as winning does.
    EXPECT_EQ(Stored().ArcherData->CurrentLevelNumber(), 2);
}

TEST_F(ArcherTest, AKnifeStillFlyingWhenTheLevelFailsWinsItAfterTheRevive) {
    OpenArena(Late);
    // The short line is finished early and uses up the last throw, while the knife itself goes on
    // towards the enemy beyond it. That leaves time for the level to fail first.
    ThrowAt({-3, -2.2f});
    ASSERT_TRUE(AwaitEnd(3) && ShowsFailed());
    for (int second = 0; second < 3 && !IsDead("*/Goon"); ++second) game->Wait(1);
    ASSERT_TRUE(IsDead("*/Goon")) << "the knife missed";
    // The kill must not replace the failed panel while it is open; the win is shown only after the
    // revive.
    EXPECT_TRUE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Revive");
    game->Wait(2);
    EXPECT_TRUE(ShowsWon()) << "the win was lost";
}

TEST_F(ArcherTest, WoodHoldsTheKnifeAndSteelBreaksItEachCountingOnce) {
    struct Case {
        ArenaLevel level;
        Vec2 end;
        bool kept;
    };
    // A line that ends short of the wall is done at its end, and the knife flies on into the wall.
    for (const auto& [level, end, kept] : {Case{Wood, {2, -1.5f}, true}, Case{Steel, {2, -1.5f}, false},
                                           Case{Wood, {-2, -1.8f}, true}, Case{Steel, {-2, -1.8f}, false}}) {
        OpenArena(level);
        ThrowAt(end);
        game->Wait(1.5f);
        // With the short line both its end and the hit on the wall could count. Two throws less
        // one leaves 1, whereas counting both would leave 0.
        EXPECT_EQ(ThrowsLeft(), 1) << level << ", " << end.x << ": the knife counts once";
        EXPECT_FALSE(IsDead("*/Bandit")) << level;
        EXPECT_EQ(Knives().size(), kept ? 1u : 0u) << level;
        if (!kept) continue;
        const Vec2 stuck = Knife()->Object().Position();
        // The wall is met at about x = -0.55, so anything from -0.7 to -0.4 passes.
        EXPECT_NEAR(stuck.x, -0.55f, 0.15f) << "it is not in the wall";
        game->Wait(1);
        // Compared exactly: a stuck knife must not creep, not even with whatever holds it.
        EXPECT_EQ(Knife()->Object().Position(), stuck) << "it moves on";
        EXPECT_FALSE(Knife()->Object().GetComponent<Collider>()->Enabled());
    }
}

TEST_F(ArcherTest, ABrokenRecordStartsOnASoundLevel) {
    struct Case {
        const char* what;
        std::function<void(core::GameData&)> change;
        /// Whether the game mends the record itself, rather than taking the default one's part for the missing one.
        bool mended;
    };
    const std::vector<Case> cases{
        {"no archer record", [](core::GameData& record) { record.ArcherData.reset(); }, false},
        {"no level numbers", [](core::GameData& record) { record.ArcherData->EventLevelData.reset(); }, true},
        {"level 0", [](core::GameData& record) { record.ArcherData->EventLevelData->CurrentLevelNumber = 0; }, true},
        {"maximum 0", [](core::GameData& record) { record.ArcherData->EventLevelData->MaxLevelNumber = 0; }, true},
    };
    for (const Case& test : cases) {
        OpenWith("ArcherRagdoll", test.change);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << test.what;
        EXPECT_EQ(LevelName(), "Level01") << test.what;
        EXPECT_TRUE(Shows("Tutorial/Finger")) << test.what;
        if (!test.mended) continue;
        const core::GameData stored = Stored();
        // Must stop the test here, because the lines below reach through both optionals.
        ASSERT_TRUE(stored.ArcherData && stored.ArcherData->EventLevelData) << test.what << ": the mend was not saved";
        // Whichever number was broken, both are expected to be sound afterwards: the current level
        // 1 and the maximum 20.
        EXPECT_EQ(stored.ArcherData->EventLevelData->CurrentLevelNumber, 1) << test.what;
        EXPECT_EQ(stored.ArcherData->EventLevelData->MaxLevelNumber, 20) << test.what;
    }
}

TEST_F(ArcherTest, AVaseBurstsIntoItsShardsAndTheKnifeFliesOnThroughIt) {
    OpenArena(Vase);
    const Vec2 vase = Find("*/Vase").Position();
    // The first point lies one unit to the left at the vase's own height, so the knife meets it
    // level and then bends towards the bandit.
    Throw({vase + Vec2{-1, 0}, vase, Find("*/Bandit").Position() + Vec2{0.5f, 0.35f}});
    game->Wait(1.5f);
    // The vase is switched off rather than removed, since its shards are looked up as its
    // children.
    EXPECT_FALSE(Find<Collider>("*/Vase")->Enabled());
    EXPECT_FALSE(Find<SpriteRenderer>("*/Vase")->Enabled());
    const auto shards = game->Find("*/Vase/*");
    EXPECT_GE(shards.size(), 3u) << "no shards";
    for (const auto& shard : shards) {
        // A child without a body is passed over; those that have one must be free to fall.
        if (const auto body = shard->GetComponent<RigidBody>()) {
            EXPECT_EQ(body->Type(), BodyType::Dynamic);
        }
    }
    EXPECT_TRUE(IsDead("*/Bandit")) << "the vase stopped the knife";
}

TEST_F(ArcherTest, ABarrelSetsOffItsNeighbourWhoseBlastKillsTheEnemyInReach) {
    OpenArena(Barrels);
    ThrowAt(Find("*/Near").Position());
    game->Wait(1.5f);
    // Only Near is aimed at, so the switched-off collider of Far shows that the blast was passed
    // on.
    for (const char* barrel : {"*/Near", "*/Far"}) {
        EXPECT_FALSE(Find<Collider>(barrel)->Enabled()) << barrel << " did not go off";
    }
    EXPECT_TRUE(Knives().empty()) << "the knife outlived the barrel";
    EXPECT_TRUE(IsDead("*/Bandit"));
    EXPECT_TRUE(AwaitEnd(3) && ShowsWon());
}

TEST_F(ArcherTest, AShovedCrateThatSlidesIntoAnEnemyKillsIt) {
    OpenArena(Shove);
    // The starting place is kept, as the throw is aimed at it and the slide is measured from it.
    const Vec2 crate = Find("*/Crate").Position();
    ThrowAt(crate);
    game->Wait(2);
    EXPECT_GT(Find("*/Crate").Position().x - crate.x, 0.3f) << "the crate stayed";
    ASSERT_EQ(Knives().size(), 1u);
    // The crate has moved by now, so a knife still within one unit of it must have travelled
    // along.
    EXPECT_LT(Distance(Knife()->Object().Position(), Find("*/Crate").Position()), 1) << "the knife left the crate";
    EXPECT_TRUE(IsDead("*/Bandit"));
    EXPECT_TRUE(AwaitEnd(3) && ShowsWon());
}

TEST_F(ArcherTest, AnEnemyOfTwoHitsDiesAtTheSecondKnife) {
    OpenArena(Armoured);
    const Vec2 chest = Find("*/Biker").Position() + Vec2{0, 0.9f};
    ThrowAt(chest);
    // The second stroke has to wait until the first throw is counted, otherwise the thrower is not
    // ready to draw.
    AwaitThrow();
    EXPECT_FALSE(IsDead("*/Biker"));
    ThrowAt(chest);
    game->Wait(1.5f);
    EXPECT_TRUE(IsDead("*/Biker"));
    EXPECT_TRUE(AwaitEnd(3) && ShowsWon());
}

TEST_F(ArcherTest, AStrokeThatIsNoThrowThrowsNothingAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        bool touch = false;
        std::optional<Vec2> window;
        std::function<void()> play;
    };
    const Vec2 bandit{2, -2.6f};
    const std::vector<Case> cases{
        {"a tap on the hand", false, {}, [this] { Draw({Hand()}); }},
        {"a stroke out and back",
         false,
         {},
         [this] {
             Draw({Hand(), {-2, 0}, Hand()});
         }},
        {"a press off the hand",
         false,
         {},
         [&] {
             Draw({Hand() + Vec2{0, 1.2f}, bandit});
         }},
        {"a second finger",
         true,
         {},
         [&] {
             Draw({Hand(), {-3, -2.4f}}, false);
             // While the first finger is still down, a second one touches elsewhere and lifts
             // again. The first then ends on the bandit, which would be a valid throw if the
             // second touch had not spoiled the stroke.
             game->Down(OnScreen({3, 1}), 1);
             game->Move(OnScreen(Lerp(Vec2{-3, -2.4f}, bandit, 0.5f)));
             game->Up(1);
             game->Move(OnScreen(bandit));
             game->Up();
         }},
        {"a cancelled touch, then a drag from elsewhere",
         true,
         {},
         [&] {
             Draw({Hand(), {-3, -2.4f}}, false);
             InputFeed::CancelTouch(0);
             // The frame lets the game take in the cancelled touch before the next press begins.
             game->RunFrame();
             Draw({{-3, 1}, bandit});
         }},
        {"a jittery tap in a tiny window", false, Vec2{356, 200},
         [this] {
             // The jitter is given in pixels. In a window 200 high, 7 pixels are as large a part
             // of the screen as about 38 in one of 1080, so a slight tremble covers much more of
             // the world.
             const Vec2 hand = OnScreen(Hand());
             game->Down(hand);
             for (const Vec2 jitter : {Vec2{4, 1}, Vec2{7, -2}, Vec2{3, 3}}) game->Move(hand + jitter);
             game->Up();
         }},
    };
    for (const Case& test : cases) {
        options.game.touch = test.touch;
        // Both options are written for every case, also when empty, so that touch or a tiny window
        // does not carry over to the next. They have to be set before the arena is opened.
        options.game.size = test.window;
        OpenArena(Open);
        const float rest = UpperArm();
        test.play();
        game->Wait(1.5f);
        EXPECT_TRUE(Knives().empty()) << test.what;
        EXPECT_EQ(ThrowsLeft(), 2) << test.what;
        EXPECT_EQ(LinePoints(), 0) << test.what << ": a line is left";
        EXPECT_NEAR(UpperArm(), rest, 1) << test.what << ": the arm is left wound up";
        // A proper stroke at the end shows that the failed one left no state behind that blocks
        // the next throw.
        ThrowAt(bandit);
        game->Wait(1.5f);
        EXPECT_TRUE(IsDead("*/Bandit")) << test.what << ": the next stroke did not throw";
    }
}

}  // namespace
}  // namespace sandlark::event_modes::archer
