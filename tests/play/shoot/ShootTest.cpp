/*
 * Plays the shootout both on its real levels and in a test scene whose small levels each isolate
 * one situation. The helpers turn world points or angles into pointer gestures, and read bullets,
 * ammunition, enemies and the level's name back from the scene. Tests cover flight and bounces,
 * blasts, winning, failing, reviving and skipping, and the stored record that decides which level
 * opens. Many checks depend on elapsed time, since the reload, the end of a level and the loading
 * fade each take a while.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "event_modes/shoot/Obstacles.h"
#include "event_modes/shoot/ShootEnemy.h"
#include "event_modes/shoot/ShootLevel.h"
#include "event_modes/shoot/ShootWeapon.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::shoot {
namespace {

using testing::HasSubstr;

/// The gun's swivel, which every level keeps.
constexpr Vec2 Swivel{-5.2f, -2.55f};
/// The levels of the test scene.
enum ArenaLevel { Box = 1, Graze, Chain, LateWin, Toilet, Push, Twice };

class ShootTest : public EventModeTest {
protected:
    // The enumerators begin at 1 and follow the order of the scene's levels, so a value serves
    // directly as the level number.
    void OpenArena(ArenaLevel level) { OpenLevel("ShootArena", level); }

    /// Aims at a point of the world and releases there.
    void FireAt(Vec2 world) {
        // The pointer moves before it is pressed, so the gun has its aim by the time of the
        // release that fires.
        const Vec2 point = OnScreen(world);
        game->Move(point);
        game->Down(point);
        game->Up();
    }
    /// Fires along a direction from the swivel, in degrees.
    void FireAlong(float degrees) { FireAt(Swivel + Vec2::FromAngle(degrees) * 3); }
    // Used where a shot should cost a bullet without downing an enemy.
    void FireAtTheSky() { FireAlong(80); }

    std::vector<Ref<SceneObject>> Bullets() { return game->Find("Root/*/Bullets/*"); }
    // Returns an empty Ref when no bullet is in flight, and otherwise the first one found.
    Ref<RigidBody> Bullet() {
        const auto bullets = Bullets();
        return bullets.empty() ? nullptr : bullets.front()->GetComponent<RigidBody>();
    }
    int LitBullets() {
        int lit = 0;
        for (const auto& icon : game->Find("*/Ammo/Row/*")) {
            // The comparison adds 1 for an icon that shows the lit sprite and 0 for one that does
            // not.
            lit += icon->GetComponent<Image>()->CurrentSprite().Name() == "ui/event/bullet_on";
        }
        return lit;
    }
    // The limbs of a standing enemy are kinematic. Going limp hands them to physics, and the head
    // stands for the whole body here.
    bool IsDown(std::string_view enemy) { return !Find<RigidBody>(std::string(enemy) + "/Body/Head")->IsKinematic(); }
    std::string LevelName() { return Find("@ShootLevelRoot").Name(); }
};

TEST_F(ShootTest, TheMenusCardOpensTheShootout) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The card does not appear in every run, and when it does it has to be closed before the
    // events can be reached.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/EventsView/ShootRagdoll", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "ShootRagdoll");
    EXPECT_EQ(LevelName(), "Level01");
}

template <class T, class Owner>
T& FieldOf(Owner& owner, std::string_view name) {
    // Looks a field up by its registered name and type. A renamed or retyped field gives no match,
    // and throwing with the name fails the test clearly where a null pointer would be
    // dereferenced.
    T* field = Fields::Of(owner).template Find<T>(name);
    if (!field) throw std::logic_error("no field " + std::string(name));
    return *field;
}

TEST_F(ShootTest, EveryLevelKeepsClearOfTheTrapsInItsData) {
    for (int level = 1; level <= 20; ++level) {
        OpenLevel("ShootRagdoll", level);
        const std::string name = LevelName();
        const auto weapon = Find<DefaultShootWeapon>("*/Gun/Pivot");
        const auto& shot = *FieldOf<std::shared_ptr<ShootWeaponConfiguration>>(*weapon, "shootWeaponConfiguration")
                                ->ShootProjectileConfiguration;
        // A bullet below this speed could not break an obstacle at all.
        EXPECT_GE(shot.Velocity, Obstacle::MinBreakVelocity) << name << ": bullets break nothing";
        // Bullets parented to the pivot would swing round in flight whenever the player aims.
        EXPECT_FALSE(Find("*/Bullets").IsWithin(Find("*/Gun/Pivot"))) << name << ": bullets turn with the gun";

        const auto observer = Find<EnemyObserver>("@EnemyObserver");
        EXPECT_EQ(FieldOf<std::shared_ptr<ShootEnemyConfiguration>>(*observer, "shootEnemyConfiguration")->Health, 1)
            << name;
        const auto enemies = game->Find("@ShootEnemyRagdollPresenter");
        EXPECT_FALSE(enemies.empty()) << name << " can never be won";
        for (const auto& enemy : enemies) {
            const auto box = enemy->GetComponent<Collider>();
            // An assertion is needed here because the box is dereferenced below. It ends the whole
            // test, so later levels go unchecked after such a failure.
            ASSERT_TRUE(box && enemy->GetComponent<RigidBody>())
                << name << ": blasts and obstacles miss " << enemy->Name();
            // The box serves blasts and obstacles only. Bullets must pass through it to reach the
            // limbs.
            EXPECT_FALSE(Layers::CollisionMask(enemy->Layer()).Contains(Layers::Index("Bullet")))
                << name << ": bullets stop on the box of " << enemy->Name();
            // An obstacle that already overlaps an enemy when the level opens would touch it
            // before any shot is fired.
            for (const auto& other : Physics::OverlapCollider(*box)) {
                EXPECT_FALSE(other->Object().GetComponent<Obstacle>())
                    << name << ": " << other->Object().Name() << " lies on " << enemy->Name();
            }
        }

        const float view = Camera::Main()->OrthographicSize();
        for (const auto& barrel : game->Find("@ExplosiveObstacle")) {
            // The configuration is read through the field registry by name, as the gun's is above.
            const auto& blast = *FieldOf<std::shared_ptr<ShootExplosionConfig>>(
                *barrel->GetComponent<ExplosiveObstacle>(), "shootExplosionConfig");
            EXPECT_GE(blast.ExplosionDamage, 1) << name;
            EXPECT_LT(blast.ExplosionRadius, view) << name << ": a blast reaches the whole view";
        }
    }
}

TEST_F(ShootTest, ABulletShovesACrateThatItBouncesOff) {
    OpenArena(Push);
    const Vec2 start = Find("*/Crate").Position();
    FireAt(start);
    game->Wait(1.5f);
    // The gun stands to the left, so a shove moves the crate towards larger x.
    EXPECT_GT(Find("*/Crate").Position().x - start.x, 0.1f);
}

TEST_F(ShootTest, TheFirstLevelShowsItsOwnNumberAndTheGunFollowsThePointer) {
    OpenLevel("ShootRagdoll", 1);
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1");
    EXPECT_EQ(Find<Image>("*/Strip/Markers/Level1")->CurrentSprite().Name(), "ui/event/level_current");
    EXPECT_EQ(Find<Image>("*/Strip/Markers/Level2")->CurrentSprite().Name(), "ui/event/level_next");
    EXPECT_EQ(Find("*/Strip/Markers").Children().back()->Name(), "Gift");
    EXPECT_TRUE(Shows("*/Strip/Markers/Gift"));

    for (const float degrees : {-20.f, 0.f, 35.f, 70.f}) {
        game->Move(OnScreen(Swivel + Vec2::FromAngle(degrees) * 4));
        // One frame is enough for the gun to turn fully. It does not ease towards the pointer.
        game->RunFrame();
        EXPECT_NEAR(Find("*/Gun/Pivot").Rotation(), degrees, 0.5f);
    }
}

TEST_F(ShootTest, EachReleaseFiresOneBulletButNotDuringTheReloadNorOnTheInterface) {
    OpenLevel("ShootRagdoll", 1);
    EXPECT_EQ(LitBullets(), 5);
    FireAtTheSky();
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(LitBullets(), 4);

    game->Wait(0.3f);
    // Only 0.3 seconds have passed since the first shot, so the gun is still reloading. The
    // further half second shows that this release is dropped and not fired late.
    FireAtTheSky();
    EXPECT_EQ(LitBullets(), 4) << "a release while reloading fires";
    game->Wait(0.5f);
    EXPECT_EQ(LitBullets(), 4) << "a release while reloading was kept for later";

    TapAt(*driver::Driver::ScreenPoint(Find("Hud/Ammo")));
    EXPECT_EQ(LitBullets(), 4) << "a release on the interface fires";
    FireAtTheSky();
    EXPECT_EQ(LitBullets(), 3);
}

TEST_F(ShootTest, ABulletKeepsItsSpeedThroughTwoBouncesAndEndsAtTheThird) {
    OpenArena(Box);
    FireAlong(20);
    Ref<RigidBody> bullet = Bullet();
    ASSERT_TRUE(bullet);
    int bounces = 0;
    Vec2 heading = bullet->Velocity().Normalized();
    for (int frame = 0; frame < 600 && bullet; ++frame) {
        game->RunFrame();
        // The frame may have destroyed the bullet, so it is tested again before its velocity is
        // read.
        if (!bullet) break;
        EXPECT_NEAR(bullet->Velocity().Length(), 9, 0.01f);
        const Vec2 now = bullet->Velocity().Normalized();
        // Both headings have length 1, so their dot product is the cosine of the turn. A value
        // below 0.99 means a turn of more than about 8 degrees in one frame, which counts as a
        // bounce.
        bounces += Dot(now, heading) < 0.99f;
        heading = now;
    }
    EXPECT_FALSE(bullet) << "it flies on";
    // The third contact ends the bullet in place of turning it, so only two changes of direction
    // are seen.
    EXPECT_EQ(bounces, 2);
}

TEST_F(ShootTest, ABulletThatGrazesAWallBanksOffIt) {
    OpenArena(Graze);
    FireAlong(5);
    const Ref<RigidBody> bullet = Bullet();
    // Runs until the bullet stops rising, for at most 120 frames.
    for (int frame = 0; frame < 120 && bullet->Velocity().y > 0; ++frame) game->RunFrame();
    // At a speed of 9 and an angle of 5 degrees the bullet climbs at about 0.78. A true bounce
    // returns about -0.78, while sliding along the roof would leave nearly 0.
    EXPECT_LT(bullet->Velocity().y, -0.5f) << "it slid along the roof";
    EXPECT_NEAR(bullet->Velocity().Length(), 9, 0.01f);
}

TEST_F(ShootTest, ALimbStopsABulletAndItsEnemyGoesLimpWithAWound) {
    OpenLevel("ShootRagdoll", 1);
    FireAt(Find("*/Bandit/Body/Chest").Position());
    game->Wait(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(IsDown("*/Bandit"));
    bool wounded = false;
    // The wound may be on any limb, so the skins of the whole body are searched.
    for (const auto& limb : game->Find("*/Bandit/Body/**")) {
        if (const auto skin = limb->GetComponent<DestructibleSprite>()) wounded |= skin->IsDamaged();
    }
    EXPECT_TRUE(wounded);
}

TEST_F(ShootTest, ABulletBouncesOffAToiletThatStillTakesTheHit) {
    OpenArena(Toilet);
    FireAt(Find("*/Toilet/Body/Toilet").Position() + Vec2{0, 0.3f});
    const Ref<RigidBody> bullet = Bullet();
    for (int frame = 0; frame < 120 && bullet->Velocity().x > 0; ++frame) game->RunFrame();
    ASSERT_TRUE(bullet) << "it ended on the toilet";
    // The shot set out to the right, so a negative x means that it was thrown back.
    EXPECT_LT(bullet->Velocity().x, 0);
    game->Wait(0.5f);
    EXPECT_TRUE(IsDown("*/Toilet"));
}

TEST_F(ShootTest, TheLastEnemyDownWinsAndContinueLoadsTheNextLevel) {
    OpenLevel("ShootRagdoll", 1);
    FireAt(Find("*/Bandit/Body/Chest").Position());
    game->Wait(1.2f);
    ASSERT_TRUE(IsDown("*/Bandit"));
    // By now the play HUD has begun to fade, though the window for the win is not checked until
    // 1.5 seconds later.
    EXPECT_LT(Ui::Alpha(Find("*/PlayHud")), 1) << "the play HUD stays";
    game->Wait(1.5f);
    ASSERT_TRUE(ShowsWon());
    EXPECT_FALSE(Shows("Hud/Ammo")) << "the bullets stay";
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Continue"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Skip"));

    // The driver's own tap is followed by a short wait, so that the loading window is caught in
    // the middle of its fade.
    game->Tap("*/GameOver/Card/Content/Continue");
    game->Wait(0.2f);
    EXPECT_GT(Ui::Alpha(Find("Hud/LoadingWindow")), 0) << "no loading fade";
    game->Wait(1);
    EXPECT_EQ(LevelName(), "Level02");
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "2");
}

TEST_F(ShootTest, FiveMissesFailOnceTheLastBulletsWaitIsOverAndTheReviveRefillsTheGun) {
    OpenLevel("ShootRagdoll", 2);
    FireAt(Find("*/Bandit/Body/Chest").Position());
    // The shot at the bandit was the first of five, so four more empty the gun. The pause before
    // each outlasts the reload, without which a release would be ignored.
    for (int shot = 1; shot < 5; ++shot) {
        game->Wait(0.8f);
        FireAtTheSky();
    }
    EXPECT_EQ(LitBullets(), 0);
    // The failure has to come between 2.5 and 3.5 seconds after the last shot.
    game->Wait(2.5f);
    EXPECT_FALSE(ShowsFailed()) << "it failed before the last bullet's wait was over";
    game->Wait(1);
    ASSERT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Continue"));

    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(ShowsFailed());
    EXPECT_EQ(LitBullets(), 5);
    EXPECT_TRUE(IsDown("*/Bandit")) << "the revive brought an enemy back";

    for (int shot = 0; shot < 5; ++shot) {
        FireAtTheSky();
        game->Wait(0.8f);
    }
    // Together with the pause after the fifth shot this makes 3.8 seconds, which is past the wait
    // for the last bullet.
    game->Wait(3);
    ASSERT_TRUE(ShowsFailed());
    // The revive is offered once per attempt. After a second failure skipping takes its place, and
    // it also stores the next level's number.
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
    Tap("*/GameOver/Card/Content/Skip", 1.5f);
    EXPECT_EQ(LevelName(), "Level03");
    EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 3);
}

TEST_F(ShootTest, ABulletStillFlyingWhenTheLevelFailsWinsItAfterTheRevive) {
    OpenArena(LateWin);
    FireAt(Find("*/Goon/Body/Chest").Position());
    game->Wait(0.8f);
    // The level fails while the bullet is still on its way, so the enemy goes down only behind the
    // failure window. That hit must be remembered until the revive.
    ASSERT_TRUE(ShowsFailed());
    game->Wait(1);
    ASSERT_TRUE(IsDown("*/Goon")) << "the shot missed";
    EXPECT_TRUE(ShowsFailed());

    Tap("*/GameOver/Card/Content/Revive");
    game->Wait(2);
    EXPECT_TRUE(ShowsWon()) << "the win was lost";
}

TEST_F(ShootTest, ABlastSetsOffTheNextBarrelBreaksTheBoardShovesTheCrateAndDownsTheEnemy) {
    OpenArena(Chain);
    const Vec2 crate = Find("*/Crate").Position();
    FireAt(Find("*/Near").Position());
    game->Wait(1.5f);
    for (const char* barrel : {"*/Near", "*/Far"}) {
        // A barrel that has blown up is taken out of the simulation. Only the near one was shot,
        // so the far one must have been set off by its blast.
        EXPECT_FALSE(Find<RigidBody>(barrel)->Simulated()) << barrel << " did not blow up";
    }
    EXPECT_FALSE(Find<Collider>("*/Board")->Enabled()) << "the board is whole";
    EXPECT_GT((Find("*/Crate").Position() - crate).Length(), 0.3f) << "the crate stayed";
    EXPECT_TRUE(IsDown("*/Bandit"));
    // AwaitEnd runs first, and the window is looked at only if the end came within its time.
    EXPECT_TRUE(AwaitEnd(3) && ShowsWon());
}

TEST_F(ShootTest, ABoardThatTwoBlastsReachBreaksIntoOneSetOfShards) {
    OpenArena(Twice);
    FireAt(Find("*/Near").Position());
    game->Wait(1.5f);
    ASSERT_FALSE(Find<RigidBody>("*/Far")->Simulated()) << "the far barrel did not blow up";
    // A board is cut into about six shards, and a second cutting would double them.
    const size_t shards = game->Find("*/Board/Shard").size();
    EXPECT_GT(shards, 0u) << "the board is whole";
    // The limit of 9 lies between the roughly 6 shards of one cutting and the 12 of two.
    EXPECT_LE(shards, 9u) << "the board was cut into shards twice";
}

TEST_F(ShootTest, ARecordPastTheLastLevelReplaysAnEarlierOneAndRestartKeepsIt) {
    OpenLevel("ShootRagdoll", 25, 20);
    const std::string replayed = LevelName();
    EXPECT_THAT(replayed, testing::MatchesRegex("Level(0[1-9]|1[0-9]|20)"));
    // The label goes on counting past the last level, although an earlier level is being replayed.
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "25");
    Tap("*/BottomBar/Restart", 1.5f);
    // The replayed level must come from the record. If the restart chose anew, the name could
    // change.
    EXPECT_EQ(LevelName(), replayed);

    // A record kept from a build that had more levels than this one.
    OpenLevel("ShootArena", 9, 20);
    EXPECT_THAT(LevelName(), testing::MatchesRegex("Box|Graze|Chain|LateWin|Toilet|Push|Twice"));
    // The test scene has seven levels and Twice is the seventh, so the stored maximum drops from
    // 20 to 7 while the player's own number stays 9.
    EXPECT_EQ(Stored().ShootData->EventLevelData->MaxLevelNumber, Twice);
    EXPECT_EQ(Stored().ShootData->EventLevelData->CurrentLevelNumber, 9);
}

TEST_F(ShootTest, TheViewsOfTheModesWithAGunOrAThrowWidenOnNarrowScreensAndGoBackOnWideOnes) {
    // The shootout's camera serves the archer's and the spear's levels too.
    for (const auto& [scene, ownSize] :
         {std::pair{"ShootRagdoll", 4.f}, std::pair{"ArcherRagdoll", 5.f}, std::pair{"SpearThrow", 5.f}}) {
        OpenLevel(scene, 1);
        // Wide and narrow sizes alternate, so a view that scaled its current size and not its
        // original one would drift away from the expected values.
        for (const Vec2 screen : {Vec2{2520, 1080}, Vec2{1440, 1080}, Vec2{2340, 1080}, Vec2{1920, 1080},
                                  Vec2{1600, 1080}, Vec2{2520, 1080}}) {
            game->Resize(screen);
            game->Wait(0.1f);
            const float aspect = screen.x / screen.y;
            // Below an aspect of 1.78 the size grows so that the visible width stays the same. At
            // 1440 by 1080 the aspect is 1.333, and a size of 4 becomes 5.34. At 1920 by 1080 it
            // becomes 4.005, within the tolerance of its own size.
            const float expected = aspect > 1.78f ? ownSize : ownSize * 1.78f / aspect;
            EXPECT_NEAR(Camera::Main()->OrthographicSize(), expected, 0.01f) << scene << " at " << screen.x;
        }
    }
}

TEST_F(ShootTest, HomeAndRestartFadeTheLoadingWindowInAndLoadTheirScene) {
    for (const auto& [button, scene] :
         {std::pair{"*/BottomBar/Restart", "ShootRagdoll"}, {"*/BottomBar/Home", "MainMenu"}}) {
        OpenLevel("ShootRagdoll", 4);
        game->Tap(button);
        game->Wait(0.2f);
        EXPECT_GT(Ui::Alpha(Find("Hud/LoadingWindow")), 0) << button;
        game->Wait(1.5f);
        EXPECT_EQ(SceneManager::CurrentName(), scene) << button;
        // Neither button may change the level reached.
        EXPECT_EQ(Stored().ShootData->CurrentLevelNumber(), 4) << button;
    }
    OpenLevel("ShootRagdoll", 4);
    EXPECT_EQ(LevelName(), "Level04");
}

TEST_F(ShootTest, ABrokenRecordStartsOnASoundLevel) {
    using Change = std::function<void(core::EventLevelData&)>;
    // An empty `level` means that any of the twenty levels will do, because a broken replay number
    // is replaced by one that cannot be foretold.
    struct Case {
        const char* what;
        Change change;
        std::string level;
    };
    const std::vector<Case> cases{
        {"level 0", [](core::EventLevelData& levels) { levels.CurrentLevelNumber = 0; }, "Level01"},
        {"level -4", [](core::EventLevelData& levels) { levels.CurrentLevelNumber = -4; }, "Level01"},
        {"maximum 0",
         [](core::EventLevelData& levels) {
             levels = {7, 0, 0};
         },
         "Level01"},
        {"maximum 999",
         [](core::EventLevelData& levels) {
             // The three values are the current level, the maximum and the level being replayed. A
             // maximum that is too high still opens the current level, 7, whereas the maximum of 0
             // above sends the player back to level 1.
             levels = {7, 999, 0};
         },
         "Level07"},
        {"replay 77",
         [](core::EventLevelData& levels) {
             levels = {25, 20, 77};
         },
         ""},
        {"replay -2",
         [](core::EventLevelData& levels) {
             levels = {25, 20, -2};
         },
         ""},
    };
    for (const Case& test : cases) {
        // The record is altered before the scene loads, so the loading code itself meets the
        // broken values.
        OpenWith("ShootRagdoll", [&](core::GameData& record) { test.change(*record.ShootData->EventLevelData); });
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << test.what;
        EXPECT_THAT(LevelName(), testing::MatchesRegex(test.level.empty() ? "Level(0[1-9]|1[0-9]|20)" : test.level))
            << test.what;
        // The record is read back after loading to see that usable numbers were stored, and not
        // merely used for this one session.
        const core::EventLevelData stored = *Stored().ShootData->EventLevelData;
        EXPECT_GE(stored.CurrentLevelNumber, 1) << test.what;
        EXPECT_TRUE(stored.MaxLevelNumber >= 1 && stored.MaxLevelNumber <= 20)
            << test.what << ": " << stored.MaxLevelNumber;
    }

    // These changes take the whole record, because the part that holds the level numbers is itself
    // removed.
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void(core::GameData&)>>>{
             {"no shoot record", [](core::GameData& record) { record.ShootData.reset(); }},
             {"no level numbers", [](core::GameData& record) { record.ShootData->EventLevelData.reset(); }}}) {
        OpenWith("ShootRagdoll", change);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << what;
        EXPECT_EQ(LevelName(), "Level01") << what;
        EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1") << what;
    }
}

TEST_F(ShootTest, ALevelListThatNamesAMissingTemplateFailsAtLoadNamingIt) {
    // A plain scene is started first, so that the faulty one is loaded inside the function whose
    // error is caught.
    Start("Blank");
    const std::string error = ErrorOf<AssetError>([&] {
        SceneManager::Load("ShootMissingLevel");
        // The frame belongs inside as well, so that an error raised only when the load is carried
        // out is also caught.
        game->RunFrame();
    });
    EXPECT_THAT(error, HasSubstr("ShootTest/Nowhere"));
}

}  // namespace
}  // namespace sandlark::event_modes::shoot
