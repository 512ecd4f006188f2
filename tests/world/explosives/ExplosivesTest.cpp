/*
 * Puts explosives in the canyon and follows their fuses, impacts, blasts and chain reactions frame
 * by frame. Two signals tell of a blast: the Exploded flag of an item's own Explosion, which
 * TimeToBlast polls, and the number of explosion sounds, which also betrays a second blast that
 * the flag would hide. The sound count runs on through a whole test, so an expected total includes
 * the blasts of earlier steps. Loops clear the container between rounds to keep one round's items
 * out of the next.
 */
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldTest.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/explosives/Explosion.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

using namespace core;
using enum ItemsType;

constexpr ItemsType All[] = {Granade, Dynamite,        Mine,           Bomb,        NuclearBomb,     SkullBomb,
                             Missile, ExplosiveBarrel, FireworkRocket, FireworkBox, FireworkFountain};

class ExplosivesTest : public WorldTest {
protected:
    // The item must have an Explosion on its root object, since the result is dereferenced
    // unchecked.
    static Explosion& Fuse(Ref<Entity> item) { return *item->Object().GetComponent<Explosion>(); }
    int Blasts() { return TimesPlayed(SoundType::Explosion); }

    /// Seconds until it blows up, or the limit.
    float TimeToBlast(Ref<Entity> item, float limit = 6) {
        // Counts frames at 60 to the second: 90 frames give 1.5. An item that has already exploded
        // gives 0 without running a frame, and one that never does gives about the limit, so
        // callers compare with something smaller than the limit.
        int frames = 0;
        for (; frames < limit * 60 && !Fuse(item).Exploded(); ++frames) RunFrames();
        return frames / 60.f;
    }

    Ref<Entity> PlaceFloating(ItemsType type, Vec2 position) {
        const Ref<Entity> item = Place(type, position);
        // Without gravity the item stays where it is put, and any speed it gains comes from the
        // test or a blast.
        BodyOf(item).SetGravityScale(0);
        return item;
    }

    /// Those that are on no register.
    std::vector<Ref<SceneObject>> LooseExplosives() {
        std::vector<Ref<SceneObject>> found;
        // Looks at direct children of the scene's root and no deeper, so items held further down,
        // such as those in the container, are not counted.
        for (const auto& object : SceneManager::Root().Children()) {
            if (object->GetComponent<Explosion>()) found.emplace_back(*object);
        }
        return found;
    }
};

TEST_F(ExplosivesTest, EachTakesEveryActionAndIsDeletedAtAnyMoment) {
    using enum Actions;
    for (const bool flipped : {false, true}) {
        // The waits end at different stages of a fuse: a grenade left alone takes about 1 second
        // and dynamite about 4, as a later test checks.
        for (const float lifetime : {0.05f, 1.2f, 4.5f}) {
            std::vector<Ref<Entity>> items;
            // The size is read before the item is added, so the eleven types stand 3 apart, from x
            // = -15 to x = 15.
            for (const ItemsType type : All) items.push_back(Place(type, {-15 + 3.f * items.size(), -2.9f}, flipped));
            for (const Actions action : {Freeze, Freeze, ChangeGravity, CameraFollow, Flip, Resize, Clean, Active}) {
                for (const Ref<Entity>& item : items) Act(item, action);
                RunFrames();
            }
            RunFor(lifetime);
            // By now some of the items may have blown up, and they must still take an action and a
            // removal.
            for (const Ref<Entity>& item : items) Act(item, Clean);
            container->RemoveAll();
            RunFrames(2);
            EXPECT_TRUE(LooseExplosives().empty());
        }
    }
}

TEST_F(ExplosivesTest, PutDownGentlyTheyRestAndDroppedABombGoesOff) {
    std::vector<Ref<Entity>> items;
    for (const ItemsType type : All) {
        // These two go off some time after being put down even if nobody activates them, so they
        // could not rest for 4 seconds.
        if (type == Granade || type == Dynamite) continue;
        for (const bool flipped : {false, true})
            items.push_back(Place(type, {-15 + 1.5f * items.size(), -2.8f}, flipped));
    }
    RunFor(4);
    EXPECT_EQ(Blasts(), 0);
    for (const Ref<Entity>& item : items) EXPECT_TRUE(BodyOf(item).IsSleeping()) << item->Object().Name();
    container->RemoveAll();

    for (const ItemsType type : {Bomb, SkullBomb, NuclearBomb}) {
        for (const float height : {-1.f, 3.3f, 7.f, 10.f}) {
            // A bomb that fails to go off yields the limit of 3 and so fails the comparison with
            // 2.
            EXPECT_LT(TimeToBlast(Place(type, {0, height}), 3), 2) << NameOf(type) << " from " << height;
            container->RemoveAll();
        }
    }
}

TEST_F(ExplosivesTest, AMineNeedsMomentumOrAFootstep) {
    const Ref<Entity> mine = Place(Mine, {0, -3.38f});
    const Ref<Entity> crate = PlaceFloating(Box, {0, -2.6f});
    // Dividing by the mass gives the crate a momentum of 0.9 whatever it weighs: a mass of 2 would
    // move at 0.45. With gravity off it keeps that speed until it touches the mine.
    BodyOf(crate).SetVelocity({0, -0.9f / BodyOf(crate).Mass()});
    RunFor(2);
    EXPECT_EQ(Blasts(), 0);
    // Taken away so that the crate can neither set off the mine later nor block the walker.
    container->RemoveTarget(crate);

    const Ref<Entity> walker = Place(RagdollType::Default, {-1.5f, GroundY + 0.9f});
    RunFor(1);
    Act(walker, Actions::Walk);
    EXPECT_LT(TimeToBlast(mine), 5);
}

TEST_F(ExplosivesTest, FusesKeepTheirTimesAndBlastOnce) {
    EXPECT_NEAR(TimeToBlast(Place(Granade, {-15, -3.35f})), 1, 0.15f);
    EXPECT_NEAR(TimeToBlast(Place(Dynamite, {-7, -3.35f})), 4, 0.15f);

    const Ref<Entity> cooked = Place(Granade, {0, -3});
    Act(cooked, Actions::Active);
    RunFor(1);
    Act(cooked, Actions::Active);
    // The second Active comes 1 second after the first, so the blast is expected 2.5 seconds after
    // the first.
    EXPECT_NEAR(TimeToBlast(cooked), 1.5f, 0.05f);

    const Ref<Entity> landed = Place(Granade, {8, -3.35f});
    RunFor(0.5f);
    Fuse(landed).ForceDetonation();
    // Runs on past the time the grenade's own fuse would have needed, so that a second blast would
    // show in the count.
    RunFor(3);
    // One each for the first grenade, the dynamite, the cooked grenade and the one detonated by
    // force.
    EXPECT_EQ(Blasts(), 4);
    EXPECT_FALSE(landed->Object().IsActive());
}

TEST_F(ExplosivesTest, ARowOfBarrelsGoesOffInAChainEachOnce) {
    std::vector<Ref<Entity>> barrels;
    // Eight barrels, from x = -10 to x = 4. Only the first is activated, so the others must be set
    // off by their neighbours; the one at 12 is 8 away from the last and must survive.
    for (float x = -10; x <= 4; x += 2) barrels.push_back(Place(ExplosiveBarrel, {x, -3.15f}));
    const Ref<Entity> apart = Place(ExplosiveBarrel, {12, -3.15f});
    Act(barrels.front(), Actions::Active);
    RunFor(4);
    for (const Ref<Entity>& barrel : barrels) EXPECT_TRUE(Fuse(barrel).Exploded());
    EXPECT_EQ(Blasts(), 8);
    EXPECT_FALSE(apart->CheckBroken());
}

TEST_F(ExplosivesTest, ABlastPushesAllInItsScaledReachAlikeAndSkipsTheDeleted) {
    const Ref<Entity> rocket = PlaceFloating(FireworkRocket, {0, 4});
    rocket->Object().SetLocalScale({2, 2});
    // The weights stand at different distances, 0.8 and 2.2, on opposite sides. Equal and opposite
    // velocities therefore show that the push does not fade with distance.
    const Ref<Entity> near = PlaceFloating(Kettlebell, {-0.8f, 4}), far = PlaceFloating(Kettlebell, {2.2f, 4});
    const Ref<Entity> beyond = PlaceFloating(Kettlebell, {0, 7.5f}), deleted = PlaceFloating(Kettlebell, {0, 2.5f});
    Fuse(rocket).ForceDetonation();
    TimeToBlast(rocket);
    // Destroyed as soon as the rocket reports its explosion, though it was well within reach; the
    // next frames must cope with its absence.
    deleted->Destroy();
    RunFrames(3);
    EXPECT_LT(BodyOf(near).Velocity().x, 0);
    EXPECT_TRUE(Near(BodyOf(far).Velocity(), -BodyOf(near).Velocity()));
    EXPECT_EQ(BodyOf(beyond).Velocity(), Vec2());
}

TEST_F(ExplosivesTest, AGrenadeThrowsARagdollWhichGetsUpAgain) {
    const Ref<Entity> ragdoll = Place(RagdollType::Default, {1, GroundY + 0.9f});
    Place(Granade, {0, -3.3f});
    RunFor(8);
    EXPECT_GT(ragdoll->MovingPart()->Position().x, 3);
    EXPECT_TRUE(ragdoll->Object().GetComponent<IRagdoll>()->IsStanding());
}

TEST_F(ExplosivesTest, BigBlastsKillAndShatterButNothingLeavesTheWorld) {
    for (const ItemsType type : {Bomb, NuclearBomb}) {
        const Ref<Entity> ragdoll = Place(RagdollType::Default, {16.8f, GroundY + 0.9f});
        const Ref<Entity> crate = Place(Box, {14.5f, -3});
        const Ref<Entity> bomb = Place(type, {15.8f, -2.9f});
        RunFor(1);
        Act(bomb, Actions::Active);
        RunFor(5);
        EXPECT_TRUE(ragdoll->Object().GetComponentInChildren<RagdollPart>()->Destruction()->IsDead());
        EXPECT_TRUE(crate->CheckBroken());
        for (const Ref<RigidBody>& body : container->Object().GetComponentsInChildren<RigidBody>()) {
            if (!body->IsLive() || body->Type() != BodyType::Dynamic) continue;
            // The box reaches slightly past the floor and walls, so a body pressed into them
            // passes and one thrown through them does not. The extra parentheses keep the macro
            // from splitting its argument at the commas inside the braces.
            EXPECT_TRUE((Rect{{-18.6f, -3.6f}, {18.6f, 11.1f}}.Contains(body->WorldCenterOfMass())))
                << body->Object().Path();
        }
        container->RemoveAll();
    }
}

TEST_F(ExplosivesTest, AMissileFliesNoseFirstAndBlowsUpOnTheWall) {
    for (const bool flipped : {false, true}) {
        const Ref<Entity> missile = Place(Missile, {0, -3.25f}, flipped);
        Act(missile, Actions::Active);
        RunFor(0.9f);
        // The missile has not left its place 0.9 seconds after activation; the flight to the wall
        // comes after this delay.
        EXPECT_NEAR(missile->Object().Position().x, 0, 0.05f);
        EXPECT_LT(TimeToBlast(missile), 2);
        EXPECT_NEAR(missile->Object().Position().x, flipped ? -18 : 18, 0.3f);
    }
}

TEST_F(ExplosivesTest, ARocketClimbsAsHighAfterAPauseOrInSlowMotion) {
    std::vector<float> heights;
    for (const float scale : {1.f, 0.f, 0.3f}) {
        const Ref<Entity> rocket = Place(FireworkRocket, {5.f * heights.size(), -3.1f});
        Act(rocket, Actions::Active);
        RunFor(0.2f);
        // The scale changes 0.2 seconds after ignition and is restored before the wait for the
        // blast, so the pause or slow motion falls within the rocket's run.
        Time::SetScale(scale);
        RunFor(2);
        Time::SetScale(1);
        TimeToBlast(rocket);
        heights.push_back(rocket->Object().Position().y);
        EXPECT_NEAR(heights.back(), heights.front(), 0.4f) << scale;
    }
    // Equal heights alone would also pass if no rocket ever rose from its start at -3.1.
    EXPECT_GT(heights.front(), 0);
}

TEST_F(ExplosivesTest, TheBoxSendsNineRocketsOnceAndTheFountainToggles) {
    const Ref<Entity> box = Place(FireworkBox, {0, -3.2f}), fountain = Place(FireworkFountain, {6, -3.2f});
    const auto spray = fountain->Object().GetComponentInChildren<ParticleEffect>();
    for (const bool on : {true, false}) {
        Act(box, Actions::Active);
        Act(fountain, Actions::Active);
        RunFor(8);
        // Nine in both rounds: the second Active must not make the box fire again, while the same
        // action turns the fountain off.
        EXPECT_EQ(Blasts(), 9);
        EXPECT_EQ(spray->IsPlaying(), on);
        EXPECT_TRUE(LooseExplosives().empty());
    }
}

TEST_F(ExplosivesTest, ARoundsBlastGoesOffByItselfAndLeavesNothing) {
    for (const char* name : {"Blasts/GrenadeBlast", "Blasts/FireworkBlast"}) {
        const Ref<Entity> barrel = Place(ExplosiveBarrel, {0, -3.15f});
        // The blast is created outside the container, so LooseExplosives would find it if it did
        // not remove itself.
        Instantiate(Resources::LoadTemplate(name), Vec2{0.5f, -3.3f})->GetComponent<Explosion>()->ForceDetonation();
        RunFor(2.5f);
        EXPECT_TRUE(Fuse(barrel).Exploded());
        EXPECT_TRUE(LooseExplosives().empty());
    }
}

}  // namespace
}  // namespace sandlark::world
