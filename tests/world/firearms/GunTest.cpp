/*
 * Tests weapons that nobody holds: how they rest, fire, kick back, count ammunition and clean up
 * after themselves. A gun is placed on the ground or mounted frozen in the air, fired with the
 * Active action, and judged by its live projectiles or by what these do to a target. Rounds and
 * other effects can outlast the action that made them, so loops remove everything and run some
 * frames before the next gun is placed, or leftovers would be taken for its shots.
 */
#include "core/entities/ActionStates.h"
#include "engine/physics/Physics.h"
#include "tests/world/firearms/FirearmTest.h"
#include "world/items/structures/Part.h"
#include "world/weapons/firearms/projectiles/HitEffects.h"

namespace sandlark::world {
namespace {

using namespace core;
using enum ItemsType;

using GunTest = FirearmTest;

TEST_F(GunTest, EachComesToRestTakesEveryActionAndLeavesNothingBehind) {
    const std::vector<ItemsType> types = Catalogue();
    ASSERT_EQ(types.size(), 32u);
    // Taken before the first gun exists, as the measure for leaks: after both rounds the scene
    // must be back to this number of objects.
    const int emptyWorld = ObjectCount();
    for (const bool isFliped : {false, true}) {
        std::vector<Ref<Entity>> guns;
        for (size_t index = 0; index < types.size(); ++index) {
            // With 32 guns the last stands at -17 + 1.1 * 31 = 17.1, so the whole row fits between
            // the walls.
            guns.push_back(Place(types[index], {-17 + 1.1f * index, GroundY + 0.6f}, isFliped));
        }
        RunFor(4);
        for (const Ref<Entity>& gun : guns) {
            EXPECT_LT(BodyOf(gun).Velocity().Length(), 0.02f) << gun->Object().Name();
            EXPECT_GT(gun->Object().Position().y, GroundY) << gun->Object().Name();
        }
        using enum Actions;
        // The list ends in Active, so that the guns are removed just after being told to fire,
        // when rounds may still be in the air.
        for (const Actions action : {Active, AutoAim, Flip, Freeze, Active, ChangeGravity, CameraFollow, Resize, Freeze,
                                     Clean, AutoAim, Active}) {
            for (const Ref<Entity>& gun : guns) Act(gun, action);
            RunFor(0.2f);
        }
        container->RemoveAll();
        RunFrames();
        EXPECT_TRUE(Live<BulletPresenter>().empty());
        // Projectiles must be gone within a frame of the removal, but the remaining objects get 4
        // seconds to disappear.
        RunFor(4);
        EXPECT_EQ(ObjectCount(), emptyWorld);
    }
}

TEST_F(GunTest, OneThatLiesShootsAlongItsBarrelAndIsOnlyKickedBack) {
    for (const ItemsType type : Catalogue<FireWeaponPresenter>()) {
        for (const float facing : {1.f, -1.f}) {
            const Ref<Entity> gun = Place(type, {0, GroundY + 0.3f}, facing < 0);
            SCOPED_TRACE(gun->Object().Name() + (facing < 0 ? " flipped" : ""));
            RunFor(0.5f);
            const Vec2 rest = gun->Object().Position();
            Act(gun, Actions::Active);
            if (type != ShockWaveGun) {
                const Ref<BulletPresenter> bullet = AwaitShot();
                ASSERT_TRUE(bullet);
                EXPECT_TRUE(Near(VelocityOf(bullet).Normalized(), {facing, 0}, 0.05f));
                // A round's own right side points backwards, against its flight.
                EXPECT_TRUE(Near(bullet->Object().Right(), {-facing, 0}, 0.05f));
            }
            RunFor(1);
            // Mirrored so that a positive x means backwards for either facing: a flipped gun that
            // slides from 0 to 0.3 has a kick of 0.3.
            const Vec2 kick = (gun->Object().Position() - rest) * Vec2{-facing, 1};
            EXPECT_TRUE(kick.x > 0 || type == LaserGun);
            EXPECT_LT(kick.Length(), 2);
            container->RemoveAll();
            RunFrames();
        }
    }
}

TEST_F(GunTest, ABurstSoundsOnceSpreadsAndCannotBeHurried) {
    const Ref<Entity> gun = Mount(ShotGun, {-15, 3});
    Act(gun, Actions::Active);
    RunFor(0.2f);
    // This second pull comes too soon and must be ignored; otherwise more than five pellets and a
    // second sound would turn up below.
    Act(gun, Actions::Active);
    RunFor(0.1f);

    std::vector<float> slopes;
    for (const auto& pellet : Live<BulletPresenter>()) slopes.push_back(VelocityOf(pellet).y / VelocityOf(pellet).x);
    ASSERT_EQ(slopes.size(), 5u);
    EXPECT_NEAR(slopes[0], 0, 1e-4);
    // The first pellet flies level and the others go alternately below and above it: 1 and 2 form
    // the inner pair, 3 and 4 the outer.
    EXPECT_TRUE(slopes[3] < slopes[1] && slopes[1] < 0 && 0 < slopes[2] && slopes[2] < slopes[4]);
    EXPECT_EQ(TimesPlayed(SoundType::ShotGun), 1);

    // The same pellets fly again, no faster for having flown before.
    const float speed = VelocityOf(Live<BulletPresenter>().front()).Length();
    // Long enough for the pellets to end their flight, so that the next shot can reuse them.
    RunFor(2);
    ASSERT_TRUE(Live<BulletPresenter>().empty());
    Act(gun, Actions::Active);
    EXPECT_NEAR(VelocityOf(AwaitShot()).Length(), speed, 0.01f);
}

TEST_F(GunTest, AmmunitionCountsBurstsAndAStoppedOneNeedsNoCooldown) {
    // A copy of the catalogue's pistol in which the capacity alone is overridden, to run dry after
    // three bursts.
    const auto gun = Build(R"({"Pistol": {"extends": "Firearms/Pistol", "position": [-15, 3],
        "children": {"Muzzle": {"components": {"$shooter": {"config": {"AmmoCapacity": 3}}}}}}})")
                         ->GetComponent<Firearm>();
    // The gun is not made through Place, so the test passes it the sound itself.
    gun->Construct(sound, false);
    for (int pull = 0; pull < 5; ++pull) {
        Act(gun, Actions::Active);
        RunFrames(2);
        // Stopping is what lifts the cooldown: five pulls take ten frames, about 0.17 seconds, and
        // three rounds must come out before the ammunition ends.
        gun->StopAttack();
    }
    EXPECT_EQ(Live<BulletPresenter>().size(), 3u);
}

TEST_F(GunTest, ARoundThatMeetsNothingGoesBackToItsPool) {
    Act(Mount(Pistol, {0, 0}), Actions::Active);
    // With the canyon switched off there is no wall or floor to stop the round, so its flight time
    // has to end it.
    Find("Canyon").SetActive(false);
    ASSERT_TRUE(AwaitShot());
    RunFor(Projectile::MaxFlightTime + 0.1f);
    EXPECT_TRUE(Live<BulletPresenter>().empty());
}

TEST_F(GunTest, TheFastestRoundStopsAtTheThinnestWall) {
    for (const ItemsType type : {SideGlass, VerticalIronStick}) {
        // Small changes of distance move the wall relative to where the round stands at each step;
        // a round that leaps over a thin wall might do so at some distances and not at others.
        for (float distance = 3; distance < 4.6f; distance += 0.2f) {
            const Ref<Entity> wall = Place(type, {distance, 3});
            Act(Mount(Swg2, {0, 2.9f}), Actions::Active);
            const Ref<BulletPresenter> bullet = AwaitShot();
            while (bullet->IsLive()) RunFrames();
            // The round is out of action but not destroyed, so its last position can still be
            // read.
            EXPECT_NEAR(bullet->Object().Position().x, distance, 0.4f) << wall->Object().Name();
            container->RemoveAll();
            RunFrames();
        }
    }
}

TEST_F(GunTest, ACrateTakesSeveralRoundsBeforeItShatters) {
    const Ref<Entity> crate = Place(Box, {2, GroundY + 0.45f});
    const Ref<Entity> gun = Mount(Pistol, {0, GroundY + 0.3f});
    int shots = 0;
    // The cap of ten ends the loop if the crate never breaks, and the upper bound below then
    // fails.
    for (; !crate->CheckBroken() && shots < 10; ++shots) {
        Act(gun, Actions::Active);
        RunFor(0.6f);
    }
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 5);
}

TEST_F(GunTest, ABoltSticksUntilItsWallShattersOrItsBowIsDeleted) {
    const Ref<Entity> bow = Mount(Crossbow, {0, GroundY + 0.4f});
    const Ref<Entity> crate = Place(Box, {2, GroundY + 0.45f});
    const auto shoot = [&] {
        Act(bow, Actions::Active);
        RunFor(1.2f);
    };
    shoot();
    ASSERT_EQ(Live<SpentBolt>().size(), 1u);
    const SceneObject& bolt = Live<SpentBolt>().front()->Object();
    // Kept in the crate's own coordinates, which stay the same while the crate moves and turns if
    // the bolt is truly attached.
    const Vec2 place = crate->Object().ToLocal(bolt.Position());
    BodyOf(crate).SetVelocity({2, 2});
    RunFor(1);
    EXPECT_TRUE(Near(crate->Object().ToLocal(bolt.Position()), place));

    for (int shot = 0; shot < 5 && !crate->CheckBroken(); ++shot) shoot();
    EXPECT_TRUE(Live<SpentBolt>().empty());

    // With the crate gone this bolt has to stick in something else, so its removal below can be
    // put down to the bow.
    shoot();
    ASSERT_EQ(Live<SpentBolt>().size(), 1u);
    container->RemoveTarget(bow);
    RunFrames(2);
    EXPECT_TRUE(Live<SpentBolt>().empty());
}

TEST_F(GunTest, BlastsAndWavesThrowWhatIsAheadAndSpareWhatIsBehind) {
    for (const ItemsType type : {GrenadeLauncher, FireworkGun, ShockWaveGun}) {
        const Ref<Entity> ahead = Place(Tire, {3, GroundY + 0.4f});
        const Ref<Entity> behind = Place(Tire, {-1.5f, GroundY + 0.4f});
        const Ref<Entity> gun = Mount(type, {0, GroundY + 0.4f});
        RunFor(0.5f);
        Act(gun, Actions::Active);
        RunFor(0.7f);
        EXPECT_GT(ahead->Object().Position().x, 3.5f) << gun->Object().Name();
        EXPECT_NEAR(behind->Object().Position().x, -1.5f, 0.05f) << gun->Object().Name();
        container->RemoveAll();
        RunFor(3);
    }
    // The grenade and the firework explode once each; the shock wave makes no explosion sound.
    EXPECT_EQ(TimesPlayed(SoundType::Explosion), 2);
}

TEST_F(GunTest, AHangingTurretStaysUpWhateverItsMenuSays) {
    const Ref<Entity> turret = Place(HangingTurret, {0, 0});
    for (const Actions action : {Actions::ChangeGravity, Actions::Clean, Actions::Active}) {
        Act(turret, action);
        RunFor(1);
        EXPECT_TRUE(Near(turret->Object().Position(), {0, 0}, 0.01f));
        // ChangeGravity itself must not switch this state off, nor may Clean reset it.
        EXPECT_TRUE(turret->ActionStates()->ChangeGravity().IsEnabled());
    }
}

}  // namespace
}  // namespace sandlark::world
