/*
 * Tests guns together with ragdolls: taking and holding them, aiming, being hit, and turrets that
 * choose their own targets. Stand puts up the fighters, Arm gives one a gun through its own Active
 * action, and AutoAttack or AutoAim then leaves the aiming to the game. Results are read from limb
 * positions, sounds and live projectiles, since the fights are simulated physics; hence the
 * tolerances and time limits in place of exact values. Fighters need a moment to settle after
 * being placed, so many checks follow a short run.
 */
#include "core/entities/ActionStates.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/firearms/FirearmTest.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/items/Hook.h"

namespace sandlark::world {
namespace {

using namespace core;
using enum ItemsType;

class GunfightTest : public FirearmTest {
protected:
    /// Gives the ragdoll a new gun.
    Ref<Firearm> Arm(Ref<Entity> ragdoll, ItemsType type) {
        const auto gun = Place(type, Limb(ragdoll, "Chest").Position() + Vec2{0, 2}).Cast<Firearm>();
        Act(ragdoll, Actions::Active);
        // The gun reports itself active once the ragdoll has taken it. A failure is recorded but
        // does not stop the caller, which gets the gun in either case.
        EXPECT_TRUE(gun->HasActiveted());
        return gun;
    }

    // The name of the sprite shown on the head, whose ending tells the expression: "#Head" is the
    // normal face and "#HeadHurt" the wince, and neither ending matches the other.
    static std::string FaceOf(Ref<Entity> ragdoll) {
        return Limb(ragdoll, "Head/Skin").GetComponent<SpriteRenderer>()->GetSprite().Name();
    }

    /// Degrees by which a line of fire misses the ragdoll's trunk.
    static float Miss(Vec2 start, Vec2 direction, Ref<Entity> ragdoll) {
        // Compares the direction with the bearing from the start to the abdomen. A level shot to
        // the right from (0, 0) at an abdomen at (2, 2) misses by 45 degrees.
        return std::abs(DeltaAngle(direction.Angle(), (Limb(ragdoll, "Abdomen").Position() - start).Angle()));
    }
};

TEST_F(GunfightTest, EveryGunIsHeldLevelInTheHandAndFiredAtAnEnemyOnEitherSide) {
    for (const ItemsType type : Catalogue<FireWeaponPresenter>()) {
        for (const float facing : {1.f, -1.f}) {
            const Ref<Entity> gunman = Stand(0, facing < 0);
            const Ref<Firearm> gun = Arm(gunman, type);
            const SceneObject& held = gun->Object();
            SCOPED_TRACE(held.Name() + (facing < 0 ? " flipped" : ""));
            RunFor(0.7f);
            EXPECT_TRUE(Near(held.Position(), Limb(gunman, "FrontArm/Hand").Position(), 0.02f));
            EXPECT_TRUE(Near(held.Right(), {facing, 0}, 0.06f));
            // Position and direction would also be right for a gun held upside down, so its upper
            // side is checked too.
            EXPECT_GT(held.Up().y, 0.9f);

            // It has to turn round for this one.
            const Ref<Entity> enemy = Stand(-2.2f * facing);
            Act(gunman, Actions::AutoAttack);
            // The shock wave is not expected to appear as a BulletPresenter, so waiting for one
            // would fail.
            if (type != ShockWaveGun) {
                // Allows a whole second instead of the usual 0.3, because the gunman first has to
                // turn.
                const Ref<BulletPresenter> bullet = AwaitShot(1);
                ASSERT_TRUE(bullet);
                EXPECT_LT(Miss(bullet->Object().Position(), VelocityOf(bullet), enemy), 20);
            }
            RunFor(0.5f);
            EXPECT_GT(held.Up().y, 0.5f) << "recoil may tilt it, but turning round must not leave it upside down";
            EXPECT_FALSE(IsDead(gunman));
            container->RemoveAll();
            RunFrames();
        }
    }
}

TEST_F(GunfightTest, AShockWaveKnocksEitherKindOfRagdollOffItsFeetButNotTheOneWhoFiresIt) {
    for (const RagdollType type : {RagdollType::Default, RagdollType::Grandpa}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> gunman = Stand(0);
        Arm(gunman, ShockWaveGun);
        const Ref<Entity> enemy = Stand(2, true, type);
        RunFor(1);
        Act(gunman, Actions::AutoAttack);
        // A head lower than 1 above the ground means that the ragdoll is down. The condition is
        // polled because it may get up again before a fixed time has passed.
        EXPECT_TRUE(RunUntil([&] { return Limb(enemy, "Head").Position().y < GroundY + 1; }, 1.5f));
        EXPECT_GT(Limb(enemy, "Hip").Position().x, 2.5f);
        EXPECT_FALSE(IsDead(enemy));
        EXPECT_TRUE(gunman->Object().GetComponent<IRagdoll>()->IsStanding());
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(GunfightTest, TwoGunmenCloseInAndOneDiesAfterSeveralHits) {
    const int emptyWorld = ObjectCount();
    // The two start 6 apart with their backs to each other, so they must turn as well as approach.
    // The soldier needs no Arm, as he comes with a gun of his own.
    const Ref<Entity> soldier = Stand(-3, true, RagdollType::Soldier);
    const Ref<Entity> cop = Stand(3, false, RagdollType::Cop);
    Arm(cop, Pistol);
    for (const Ref<Entity>& gunman : {soldier, cop}) Act(gunman, Actions::AutoAttack, 20);

    ASSERT_TRUE(RunUntil([&] { return IsDead(soldier) || IsDead(cop); }, 25));
    EXPECT_GE(TimesPlayed(SoundType::Hit), 3);
    // They are expected to stop about 2.4 apart. The difference is signed, so it also fails if
    // they have passed each other.
    EXPECT_NEAR(Limb(cop, "Hip").Position().x - Limb(soldier, "Hip").Position().x, 2.4f, 0.5f);
    // Lets rounds already in the air finish, so that a projectile seen afterwards would be a new
    // shot at the dead.
    RunFor(1);
    EXPECT_FALSE(AwaitShot(1.5f));

    container->RemoveAll();
    RunFor(2);
    EXPECT_EQ(ObjectCount(), emptyWorld);
}

TEST_F(GunfightTest, ABareHandedFighterWithAGunKeepsItAimedAndThrowsNoPunches) {
    const Ref<Entity> cop = Stand(0, false, RagdollType::Cop);
    const Ref<Firearm> gun = Arm(cop, Pistol);
    Stand(1.4f, true);
    RunFor(0.7f);
    Act(cop, Actions::AutoAttack);
    const int start = TimesPlayed(SoundType::Pistol);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // Checked on each of the 120 frames, since a punch would swing the gun for a moment only
        // and could be over by the end.
        ASSERT_GT(gun->Object().Up().y, 0.8f) << "at frame " << frame;
    }
    EXPECT_GT(TimesPlayed(SoundType::Pistol), start);
}

TEST_F(GunfightTest, ABuiltInGunGoesWithItsRagdollWhoeverHoldsIt) {
    const Ref<Entity> soldier = Stand(0, false, RagdollType::Soldier);
    const Ref<Entity> thief = Stand(1.8f);
    const auto gun = soldier->Object().GetComponentInChildren<Firearm>();
    // The order matters: the soldier has to let go of the gun before the thief can take it.
    Act(soldier, Actions::Active);
    Act(thief, Actions::Active);
    RunFor(0.5f);
    ASSERT_TRUE(gun->Object().IsWithin(thief->Object()));
    container->RemoveTarget(soldier);
    RunFrames();
    // The reference turns empty when the gun is destroyed, which must happen although the thief,
    // who stays, is holding it.
    EXPECT_FALSE(gun);
    // Doubles as a check that the thief's hand is free again after the gun vanished from it.
    Arm(thief, Pistol);
}

TEST_F(GunfightTest, ARoundWoundsAlikeWhetherItHitsSquarelyOrGrazes) {
    for (const float height : {0.f, 0.19f}) {
        const Ref<Entity> target = Stand(2);
        RunFor(0.5f);
        const Ref<Entity> gun = Mount(Pistol, {0, 0});
        const Vec2 head = Limb(target, "Head").Position();
        // Subtracting the muzzle's offset puts the muzzle, not the gun's origin, 2 to the left of
        // the head. This holds while the gun is neither flipped nor turned. At 0.19 above the
        // centre the round merely grazes.
        gun->Object().SetPosition(head + Vec2{-2, height} - gun->Object().Find("Muzzle")->LocalPosition());
        const int hitsBefore = TimesPlayed(SoundType::Hit);
        Act(gun, Actions::Active);
        RunFor(0.5f);
        EXPECT_EQ(TimesPlayed(SoundType::Hit), hitsBefore + 1) << height;
        EXPECT_FALSE(IsDead(target)) << height;
        container->RemoveAll();
    }
}

TEST_F(GunfightTest, ATargetIsShovedAlongTheShotsFlinchesAndWincesButKeepsStanding) {
    for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        const Ref<Entity> target = Stand(2 * facing, facing < 0);
        RunFor(1);
        const Ref<Entity> gun = Mount(Pistol, {0, 0}, facing < 0);
        const Vec2 chest = Limb(target, "Chest").Position();
        // The muzzle's offset is mirrored along with the gun. For facing -1 the target stands at
        // -2 and the muzzle ends up 2 to the right of its chest, pointing left.
        gun->Object().SetPosition(chest - Vec2{2 * facing, 0} -
                                  gun->Object().Find("Muzzle")->LocalPosition() * Vec2{facing, 1});
        const float before = Limb(target, "Skeleton").Position().x;
        const float upright = Limb(target, "Chest").Rotation();

        Act(gun, Actions::Active);
        float lean = 0;
        bool winced = false;
        for (int frame = 0; frame < 60; ++frame) {
            // The second shot follows half a second after the first, while the target may still be
            // reacting.
            if (frame == 30) Act(gun, Actions::Active);
            RunFrames();
            lean = std::max(lean, std::abs(DeltaAngle(upright, Limb(target, "Chest").Rotation())));
            // Remembered over all frames, because the wince passes; the normal face is required
            // again further down.
            winced |= FaceOf(target).ends_with("#HeadHurt");
        }
        EXPECT_GT(lean, 4);
        EXPECT_TRUE(winced);
        RunFor(1.5f);
        // Multiplied by facing, so that a push along the shots is positive on either side.
        EXPECT_GT((Limb(target, "Skeleton").Position().x - before) * facing, 0.08f);
        EXPECT_TRUE(target->Object().GetComponent<IRagdoll>()->IsStanding());
        EXPECT_TRUE(FaceOf(target).ends_with("#Head"));
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(GunfightTest, AGrenadierKillsWithoutBlowingHimselfUp) {
    const Ref<Entity> gunman = Stand(0);
    const Ref<Entity> enemy = Stand(4);
    Arm(gunman, GrenadeLauncher);
    Act(gunman, Actions::AutoAttack, 30);
    EXPECT_TRUE(RunUntil([&] { return IsDead(enemy); }, 25));
    // Gives blasts still under way time to reach the gunman before he is declared alive.
    RunFor(1);
    EXPECT_FALSE(IsDead(gunman));
}

TEST_F(GunfightTest, RoundsPassThroughTheHolderUntilItDropsTheGun) {
    const Ref<Entity> gunman = Stand(0);
    const Ref<Firearm> gun = Arm(gunman, Pistol);
    RunFor(0.5f);
    // Its rounds now start behind the holder's back.
    gun->Object().Find("Muzzle")->SetLocalPosition({-1, 0.1f});
    Act(gun, Actions::Active);
    RunFor(1);
    EXPECT_EQ(TimesPlayed(SoundType::Hit), 0);

    Act(gunman, Actions::AutoPickUp);
    Act(gunman, Actions::Active);
    // Holds the dropped gun in the air, so that it is fired from about where it was let go instead
    // of from the floor.
    Act(gun, Actions::Freeze);
    Act(gun, Actions::Active);
    RunFor(0.5f);
    EXPECT_GT(TimesPlayed(SoundType::Hit), 0);
}

TEST_F(GunfightTest, ALyingGunAimsWithoutFiringAndIsUnpinnedWhenTakenOrDeleted) {
    for (const bool isFliped : {false, true}) {
        for (const float side : {3.f, -3.f}) {
            SCOPED_TRACE(testing::Message() << "flipped " << isFliped << ", enemy at " << side);
            const Ref<Entity> gun = Place(ShotGun, {0, GroundY + 0.3f}, isFliped);
            const Ref<Entity> enemy = Stand(side);
            RunFor(0.5f);
            Act(gun, Actions::AutoAim);
            // The 3 seconds of waiting for a shot that must not come also give the gun time to
            // turn to the enemy.
            EXPECT_FALSE(AwaitShot(3));
            EXPECT_LT(Miss(gun->Object().Position(), gun->Object().Right(), enemy), 7);
            container->RemoveAll();
            RunFrames();
            // Aiming pins a lying gun with a Hook, which must go when the gun is deleted.
            EXPECT_TRUE(Live<Hook>().empty());
        }
    }

    const Ref<Entity> gun = Place(Pistol, {0, GroundY + 0.3f});
    Act(gun, Actions::AutoAim);
    Act(Stand(1.5f), Actions::Active);
    RunFor(1);
    EXPECT_TRUE(Live<Hook>().empty());
    EXPECT_FALSE(gun->ActionStates()->AutoAim().IsEnabled());
    // The gun lay at 0 and the ragdoll stands at 1.5, facing right, so the gun must have moved
    // into the hand held out in front.
    EXPECT_GT(gun->Object().Position().x, 1.5f);
}

TEST_F(GunfightTest, ATurretFiresAtWhoeverIsCloseAndSearchesAgainWhenTheyAreDeleted) {
    for (const ItemsType type : Catalogue<AutoFireWeaponPresenter>()) {
        for (const float facing : {1.f, -1.f}) {
            const Ref<Entity> turret = Place(type, {0, GroundY + (type == HangingTurret ? 2.5f : 0.4f)}, facing < 0);
            // The part that turns to the target; the turret's own object keeps its direction and
            // would tell nothing about the aim.
            const SceneObject& barrel = *turret->Object().Find("Mount/Gun");
            SCOPED_TRACE(turret->Object().Name() + (facing < 0 ? " flipped" : ""));

            const Ref<Entity> far = Stand(4 * facing);
            // At 4 away the enemy is followed but not fired at, while at 2 it is fired at: the
            // firing range must end between the two.
            EXPECT_FALSE(AwaitShot(1.4f));
            EXPECT_LT(Miss(barrel.Position(), barrel.Right(), far), 6);
            // The turret loses its target without notice and must look for a new one instead of
            // holding on to the deleted ragdoll.
            container->RemoveTarget(far);
            RunFor(0.5f);

            const Ref<Entity> near = Stand(2 * facing);
            const Ref<BulletPresenter> bullet = AwaitShot(2);
            ASSERT_TRUE(bullet);
            EXPECT_LT(Miss(barrel.Position(), VelocityOf(bullet), near), 10);
            container->RemoveAll();
            RunFrames();
        }
    }
}

TEST_F(GunfightTest, ATurretHoldsItsFireAtWhoeverIsBehindIt) {
    Place(BigMachineGun, {0, GroundY + 0.4f});
    // As near as the enemy that turrets must fire at in the test before, so distance cannot be the
    // reason for holding fire.
    Stand(-2);
    EXPECT_FALSE(AwaitShot(3));
}

TEST_F(GunfightTest, AGunFrozenInTheHandStaysPutAndHoldsTheHandAboveTheFloor) {
    const Ref<Entity> gunman = Stand(0, false, RagdollType::Grandpa);
    const Ref<Firearm> gun = Arm(gunman, Swg2);
    RunFor(0.7f);
    Act(gun, Actions::Freeze);
    const Vec2 frozenAt = gun->Object().Position();
    // The ragdoll's weight on the hand must not drag the gun, and the hand with it, down through the floor.
    RunFor(75);
    const SceneObject& hand = Limb(gunman, "FrontArm/Hand");
    EXPECT_TRUE(Near(gun->Object().Position(), frozenAt, 0.01f));
    // The hand is compared with the place of freezing, not with the gun's present one, so the two
    // drifting together would be noticed.
    EXPECT_TRUE(Near(hand.Position(), frozenAt, 0.05f));
    EXPECT_GT(hand.Position().y, GroundY);
}

}  // namespace
}  // namespace sandlark::world
