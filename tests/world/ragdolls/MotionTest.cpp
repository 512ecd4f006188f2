/*
 * Checks how ragdolls stand, breathe, walk, sit, fall and get up, and how they bear freezing,
 * resizing and being thrown. The tests let simulated time pass and measure limb positions, speeds
 * and joint gaps against tolerances, since physics does not give exact results. Two kinds recur, a
 * driven one and a balancing one, and some tests run once for each parameter. Resizing is also
 * tested with the time scale at zero, where frames still run and must keep the joints closed and
 * the body out of the rock.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "tests/world/ragdolls/RagdollTest.h"
#include "world/active_ragdoll/SkeletonPoser.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

using namespace core;

TEST_F(RagdollTest, EveryCharacterLandsAndStandsWhereItLandedBreathingGently) {
    const std::vector<RagdollType> types = ValuesOf<RagdollType>();
    // Two rows of 26 cover the first 52 characters. With fewer of them at() would throw, and
    // further ones would go untested until these numbers grow.
    for (const size_t first : {0, 26}) {
        std::vector<Ragdoll> row;
        for (size_t index = 0; index < 26; ++index) {
            // Spreads the row from -17 to 16.75, with every second ragdoll flipped.
            const Vec2 point{static_cast<float>(index) * 1.35f - 17, -2};
            row.push_back(Place(types.at(first + index), point, index % 2).As<RagdollPresenter>());
        }
        RunFor(5);
        std::vector<std::array<Vec2, 3>> places;
        // The stance is recorded after the landing, so the check is against the place where a
        // ragdoll landed and not where it was put.
        for (const Ragdoll& ragdoll : row) places.push_back(Stance(ragdoll));
        RunFor(5);
        for (size_t index = 0; index < row.size(); ++index) {
            EXPECT_TRUE(Stands(row[index]));
            for (size_t part = 0; part < 3; ++part) {
                EXPECT_TRUE(Near(Stance(row[index])[part], places[index][part], 0.01f)) << row[index]->Object().Name();
            }
            for (const auto& body : row[index]->Object().GetComponentsInChildren<RigidBody>()) {
                EXPECT_LT(body->Velocity().Length(), 0.1f) << body->Object().Path();
            }
        }
        // Landing must not count as a blow for anyone in the row.
        EXPECT_EQ(TimesPlayed(SoundType::Hit), 0);
        container->RemoveAll();
        RunFrames();
    }
}

/// A driven kind and a balancing one.
class IdleTest : public RagdollTest, public testing::WithParamInterface<RagdollType> {};

// Cop is the driven kind here and Grandpa the balancing one. The name generator puts the character
// in the test's name instead of an index.
INSTANTIATE_TEST_SUITE_P(, IdleTest, testing::Values(RagdollType::Cop, RagdollType::Grandpa),
                         [](auto info) { return std::string(NameOf(info.param)); });

TEST_P(IdleTest, TenOfAKindBreatheOutOfStepWithoutStirringAFootAndLieStillOnceDead) {
    std::vector<Ragdoll> row;
    for (int index = 0; index < 10; ++index) row.push_back(Stand(GetParam(), 2.6f * index - 12, index % 2));
    RunFor(3);
    std::vector<std::array<Vec2, 3>> stances;
    for (const Ragdoll& ragdoll : row) stances.push_back(Stance(ragdoll));

    // Where each head is, every tenth of a second for five seconds, and how far it moves.
    std::vector<std::vector<Vec2>> paths(row.size());
    std::vector<float> reaches;
    for (int sample = 0; sample < 50; ++sample) {
        RunFor(0.1f);
        for (size_t index = 0; index < row.size(); ++index) paths[index].push_back(Limb(row[index], "Head").Position());
    }
    for (size_t index = 0; index < row.size(); ++index) {
        // Starts as an empty box on the first point and grows to hold the whole path. The length
        // of its diagonal is how far the head moved.
        Rect reach{paths[index].front(), paths[index].front()};
        for (const Vec2 point : paths[index]) {
            reach = {{std::min(reach.min.x, point.x), std::min(reach.min.y, point.y)},
                     {std::max(reach.max.x, point.x), std::max(reach.max.y, point.y)}};
        }
        reaches.push_back(reach.Size().Length());
        // The two limits enclose a visible breath: below 0.006 the head hardly moves, above 0.08
        // it wanders.
        EXPECT_GT(reaches.back(), 0.006f) << index << " stands like a statue";
        EXPECT_LT(reaches.back(), 0.08f) << index << " fidgets";
        for (size_t part = 0; part < 3; ++part) {
            EXPECT_TRUE(Near(Stance(row[index])[part], stances[index][part], 0.005f)) << index;
        }
        // A balancer's breath rides on a sway that all of its kind share.
        for (size_t other = 0; other < index && GetParam() != RagdollType::Grandpa; ++other) {
            // The largest distance between the two heads' movements, both taken from their own
            // first sample so that their places in the row drop out. Breathing in step would keep
            // it near zero.
            float apart = 0;
            for (size_t sample = 0; sample < paths[index].size(); ++sample) {
                const Vec2 own = paths[index][sample] - paths[index].front();
                apart = std::max(apart, Distance(own, paths[other][sample] - paths[other].front()));
            }
            // The smaller reach sets the scale: with reaches of 0.02 and 0.04 the paths must part
            // by more than 0.005 at some sample.
            EXPECT_GT(apart, 0.25f * std::min(reaches[index], reaches[other]))
                << index << " moves in step with " << other;
        }
    }

    // A mortal blow, as a held blade deals it by the limb's own speed.
    SceneObject& chest = Limb(row[1], "Chest");
    // The speed is what makes the blow mortal, so it has to be set before the damage is dealt.
    chest.GetComponent<RigidBody>()->SetVelocity({5, 0});
    chest.GetComponent<RagdollPart>()->TakeDamage(*chest.GetComponent<Collider>());
    ASSERT_TRUE(IsDead(row[1]));
    RunFor(5);
    for (const auto& body : row[1]->Object().GetComponentsInChildren<RigidBody>()) {
        // Bodies taken out of the simulation are passed over. The limit is far tighter than a
        // breath, so a corpse that still breathes fails.
        if (body->Simulated()) {
            EXPECT_LT(body->Velocity().Length(), 0.005f) << body->Object().Path();
        }
    }
}

TEST_F(RagdollTest, IsInertUntilReleasedAndThenEndsUpStandingInTheWorld) {
    // Made by the factory directly and not placed, this one must still hang in the air after the
    // eight seconds in which the others fall and stand up.
    const Ref<Entity> ghost = factory->CreateRagdoll(Driven, {-14, 3}, [] {});
    std::vector<Ragdoll> placed;
    // Some of these points lie outside the room, such as x = -24 or y = 14. From there too the
    // ragdolls must end up standing between the walls.
    for (const Vec2 point : {Vec2{0, 9}, {3, -3.6f}, {6, -9}, {19, 0}, {-24, -8}, {9, 14}}) {
        placed.push_back(Place(Driven, point).As<RagdollPresenter>());
    }
    for (const Vec2 point : {Vec2{-4, 9}, {-8, -6}}) placed.push_back(Place(Balancing, point).As<RagdollPresenter>());
    placed.push_back(Stand(Driven, 13));
    // Almost on the same spot as the one before it, so the two have to push apart before both can
    // stand.
    placed.push_back(Place(Driven, {13.02f, 0}).As<RagdollPresenter>());
    RunFor(8);

    EXPECT_TRUE(Near(ghost->MovingPart()->Position(), {-14, 2.91f}));
    for (const Ragdoll& ragdoll : placed) {
        EXPECT_TRUE(Stands(ragdoll));
        EXPECT_LT(std::abs(Hip(ragdoll).x), 18.4f);
    }
}

/// A driven ragdoll's scale, and whether it faces left.
class DrivenTest : public RagdollTest, public testing::WithParamInterface<std::tuple<float, bool>> {
protected:
    // Runs after the members below are built, so the ragdoll has 1.5 seconds to settle before a
    // test begins.
    DrivenTest() { RunFor(1.5f); }

    // The order of these three matters: members are built as declared, and the ragdoll reads the
    // other two.
    const float scale = std::get<0>(GetParam());
    const float facing = std::get<1>(GetParam()) ? -1 : 1;
    const Ragdoll ragdoll = Stand(Driven, 0, facing < 0, scale);
};

// Three sizes times two directions make six runs of each test.
INSTANTIATE_TEST_SUITE_P(, DrivenTest, testing::Combine(testing::Values(0.68f, 1.f, 3.f), testing::Bool()));

TEST_P(DrivenTest, WalksWithAlternatingFeetThenSitsAndStands) {
    Do(ragdoll, Actions::Walk);
    int passes = 0;
    float leader = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        const float lead = (Limb(ragdoll, "FrontLeg/Foot").Position().x - Limb(ragdoll, "BackLeg/Foot").Position().x);
        // Counts the changes of the leading foot. Leads within a quarter of the scale are ignored,
        // so feet that are nearly level do not flicker the count. At scale 1, leads of 0.3, 0.1
        // and -0.3 count two passes: the first because leader starts at 0, the last because the
        // sign turns.
        if (std::abs(lead) > 0.25f * scale && std::exchange(leader, Sign(lead)) != Sign(lead)) ++passes;
        // Multiplying by the facing makes one limit serve both directions. The knee may bend
        // backwards freely but hardly forwards.
        ASSERT_LT(Limb(ragdoll, "FrontLeg/Shin").GetComponent<HingeJoint>()->Angle() * facing, 5) << "the knee";
    }
    EXPECT_GE(passes, 7);
    // Divided by the scale, the distance is the same for all sizes: at scale 3 a ragdoll covers
    // about 9.9.
    EXPECT_NEAR(Hip(ragdoll).x * facing / scale, 3.3f, 0.3f);

    Do(ragdoll, Actions::Sit);
    RunFor(4);
    EXPECT_LT(Height(ragdoll, "Hip"), 0.27f);
    EXPECT_GT(Height(ragdoll, "Head"), 0.8f);
    // The second Sit ends the first.
    Do(ragdoll, Actions::Sit);
    RunFor(2);
    EXPECT_TRUE(Stands(ragdoll));
}

TEST_P(DrivenTest, HoldsTogetherWhenThrownAtAWallAndGetsUp) {
    Press(Limb(ragdoll, "FrontArm/Hand").Position());
    // Pulls the hand to the left first, then flings it 18 to the right in 0.4 seconds.
    MoveTo({-6, 3}, 0.6f);
    MoveTo({12, 1}, 0.4f);
    Release();
    // Without this the loop below could end before its first pass and check nothing.
    ASSERT_FALSE(Driver(ragdoll).IsStanding());

    float farthest = 0;
    for (int frame = 0; frame < 600 && !Driver(ragdoll).IsStanding(); ++frame) {
        RunFrames();
        // The gap allowed grows with large ragdolls but does not shrink for small ones: 0.07 at
        // scales 0.68 and 1, and 0.21 at scale 3.
        ASSERT_LT(WidestJoint(ragdoll), 0.07f * std::max(scale, 1.f));
        for (const Ref<SceneObject>& limb : ragdoll->AllParts()) {
            ASSERT_GT(limb->Position().y, GroundY - 0.05f);
            farthest = std::max(farthest, limb->Position().x);
        }
    }
    // Bounded on both sides: the throw has to reach the wall, and no limb may have gone through
    // it.
    EXPECT_NEAR(farthest, 18.3f, 0.25f);
    // Measured at the moment it counts as standing, since the loop stops there.
    EXPECT_LT(Height(ragdoll, "Hip"), 1.45f) << "it does not get up in mid-air";
    RunFor(2);
    EXPECT_TRUE(Stands(ragdoll));
    EXPECT_FALSE(ragdoll->Destruction().IsDead());
}

TEST_P(DrivenTest, PutsItsHandWhereThePoseSays) {
    Driver(ragdoll).UseHands();
    // The pose holds an offset from the shoulder, forwards and up, and an angle, for a ragdoll of
    // scale 1 facing right. At scale 3 facing left, the hand belongs at (-1.2, 0.3) from the
    // shoulder, turned by -20.
    ragdoll->Object().GetComponentInChildren<ArmPose>()->right = {0.4f, 0.1f, 20};
    RunFor(1);
    const Vec2 shoulder = Limb(ragdoll, "Chest").ToWorld({0, 0.07f});
    const SceneObject& hand = Limb(ragdoll, "FrontArm/Hand");
    EXPECT_TRUE(Near((hand.Position() - shoulder) / scale, {0.4f * facing, 0.1f}, 0.03f));
    EXPECT_NEAR(DeltaAngle(0, hand.Rotation()), 20 * facing, 3);
}

TEST_F(RagdollTest, AWalkerIsStoppedByWallsAndBlocksPushesCratesAndFallsOffLedges) {
    const Ragdoll atWall = Stand(Driven, 17);
    const Ragdoll atBlock = Stand(Driven, 5.4f);
    Place(ItemsType::Block1, {6.4f, -3.2f});
    const Ragdoll atCrate = Stand(Driven, -15);
    const Ref<Entity> crate = Place(ItemsType::Box, {-14, -3.1f});
    // A block in the air serves as the ledge, with the walker placed on top of it.
    Place(ItemsType::Block1, {-3.2f, 0});
    const Ragdoll onLedge = Place(Driven, {-3.2f, 1.15f}).As<RagdollPresenter>();
    RunFor(1);
    EXPECT_TRUE(Stands(onLedge, 0.32f));

    for (const Ragdoll& ragdoll : {atWall, atBlock, atCrate, onLedge}) Do(ragdoll, Actions::Walk);
    RunFor(7);
    // The hip stops near the wall and stays at standing height, so the walker neither sinks down
    // nor climbs.
    EXPECT_NEAR(Hip(atWall).x, 18.25f, 0.1f);
    EXPECT_NEAR(Height(atWall, "Hip"), 0.68f, 0.07f);
    EXPECT_LT(Hip(atBlock).x, 6.1f);
    EXPECT_GT(crate->Object().Position().x, -12);
    EXPECT_NEAR(Height(onLedge, "Head"), 1.35f, 0.1f);
    EXPECT_GT(Hip(onLedge).x, -1.5f) << "it walks on after the fall";
}

TEST_F(RagdollTest, AWalkerStepsOverLowBlocksAndLooseWeaponsWithNoHarmToEither) {
    const Ragdoll climber = Stand(Driven, -5);
    const Ref<Entity> step = Place(ItemsType::Block1_1, {-3.84f, -3.2f});
    const Ragdoll kicker = Stand(Driven, 5);
    // Pickup is switched off so that the knife and the axe stay on the ground to be stepped over.
    Do(kicker, Actions::AutoPickUp);
    Place(ItemsType::Knife, {6, -3.3f});
    Place(ItemsType::Axe, {7, -3.2f});
    RunFor(1);
    for (const Ragdoll& ragdoll : {climber, kicker}) Do(ragdoll, Actions::Walk);
    RunFor(8);
    // The step lies between the start at -5 and this mark, so getting here means having crossed
    // it.
    EXPECT_GT(Hip(climber).x, 0);
    EXPECT_FALSE(step->CheckBroken());
    EXPECT_FALSE(kicker->Destruction().IsDead());
}

TEST_F(RagdollTest, ABalancerShufflesSitsAndStands) {
    for (const bool isFliped : {false, true}) {
        const float start = isFliped ? -3 : 3;
        const Ragdoll ragdoll = Stand(Balancing, start, isFliped);
        RunFor(1);
        Do(ragdoll, Actions::Walk);
        RunFor(4);
        // The sign of the start is also the direction of the walk. The flipped one going from -3
        // to -4.5 gives -1.5 * -1 = 1.5, which passes.
        EXPECT_GT((Hip(ragdoll).x - start) * Sign(start), 1);
        Do(ragdoll, Actions::Sit);
        RunFor(3);
        EXPECT_LT(Height(ragdoll, "Hip"), 0.35f);
        Do(ragdoll, Actions::Sit);
        RunFor(3);
        EXPECT_TRUE(Stands(ragdoll));
    }
}

TEST_F(RagdollTest, ResizingKeepsTheJointsClosedEvenWhilePaused) {
    const Ragdoll ragdoll = Stand(Driven, 0);
    RunFor(1);
    // At scale zero no simulated time passes, so the joints cannot be pulled shut by the physics
    // and the resizing itself has to close them.
    Time::SetScale(0);
    for (const Ref<SceneObject>& part : ragdoll->AllParts()) part->SetLocalScale({3, 3});
    RunFrames();
    EXPECT_LT(WidestJoint(ragdoll), 0.01f);
    EXPECT_GT(Height(ragdoll, "FrontLeg/Foot"), 0);
}

TEST_F(RagdollTest, OneResizedAgainstTheCeilingOrTheGroundWhilePausedIsMovedOutOfTheRock) {
    // The first height is close under the ceiling and the second close above the ground, so the
    // growing body has to be moved down in one case and up in the other.
    for (const float y : {9.5f, GroundY + 0.8f}) {
        SCOPED_TRACE(y);
        const Ragdoll ragdoll = Place(Driven, {0, y}).As<RagdollPresenter>();
        RunFor(0.5f);
        Do(ragdoll, Actions::Freeze);
        Time::SetScale(0);
        for (int frame = 1; frame <= 20; ++frame) {
            // Grows in steps of 0.1, from 1.1 on the first frame to exactly 3 on the twentieth.
            const float scale = 1 + 2 * static_cast<float>(frame) / 20;
            for (const Ref<SceneObject>& part : ragdoll->AllParts()) part->SetLocalScale({scale, scale});
            RunFrames();
        }
        for (const Ref<Collider>& collider : ragdoll->Object().GetComponentsInChildren<Collider>()) {
            // Triggers and colliders that are not live do not collide, so they may overlap the
            // rock.
            if (collider->IsTrigger() || !collider->IsLive()) continue;
            EXPECT_LT(collider->Bounds().max.y, 11.01f) << collider->Object().Path();
            EXPECT_GT(collider->Bounds().min.y, GroundY - 0.01f) << collider->Object().Path();
        }
        // Time must run again before the next pass, whose RunFor would otherwise simulate nothing.
        Time::SetScale(1);
        container->RemoveAll();
        RunFrames();
    }
}

// The handle is dragged over many frames, as a player does, while a frozen thigh holds the ragdoll.
TEST_F(RagdollTest, ResizingOneWithAFrozenLimbKeepsItOnThatLimb) {
    const Ragdoll ragdoll = Stand(Driven, 0);
    RunFor(1);
    Do(ragdoll, Actions::Freeze, "FrontLeg/Thigh");
    const SceneObject& thigh = Limb(ragdoll, "FrontLeg/Thigh");
    // The distance from hip to thigh at scale 1, the measure for the limits below.
    const float reach = Distance(Hip(ragdoll), thigh.Position());
    Time::SetScale(0);
    for (int frame = 1; frame <= 40; ++frame) {
        const float scale = 1 + 2 * static_cast<float>(frame) / 40;
        for (const Ref<SceneObject>& part : ragdoll->AllParts()) part->SetLocalScale({scale, scale});
        RunFrames();
        // The hip may move away from the frozen thigh just as far as the growth explains. With a
        // reach of 0.2, frame 20 has scale 2 and allows 0.45.
        ASSERT_LT(Distance(Hip(ragdoll), thigh.Position()), scale * reach + 0.05f) << "at frame " << frame;
    }
    Time::SetScale(1);
    // With time running again, joints left open or limbs left overlapping would show as a jolt
    // within these two seconds.
    RunFor(2);
    EXPECT_LT(WidestJoint(ragdoll), 0.02f);
    EXPECT_LT(Distance(Hip(ragdoll), thigh.Position()), 3 * reach + 0.05f);
}

TEST_F(RagdollTest, CleanUndoesFreezingFloatingSittingAndResizing) {
    // This one starts at its own scale of 0.68, so undoing a resize must not simply return it to
    // some common size.
    const Ragdoll frozen = Stand(RagdollType::TitanTV, -6, false, 0.68f);
    const Ragdoll floating = Stand(Driven, 0);
    const Ragdoll seated = Stand(Driven, 6);
    RunFor(2);
    Do(frozen, Actions::Freeze, "Head");
    Do(frozen, Actions::Walk);
    Do(floating, Actions::ChangeGravity);
    Do(seated, Actions::Sit);
    Do(seated, Actions::AutoPickUp);
    RunFor(3);
    // The frozen head holds the whole body in place although it was told to walk.
    EXPECT_NEAR(Hip(frozen).x, -6, 0.1f);
    EXPECT_FALSE(Driver(floating).IsStanding());

    for (const Ragdoll& ragdoll : {frozen, floating, seated}) Do(ragdoll, Actions::Clean);
    RunFor(4);
    for (const Ragdoll& ragdoll : {frozen, floating, seated}) EXPECT_TRUE(Stands(ragdoll));
    EXPECT_TRUE(Driver(floating).IsStanding());
    // Pickup was switched off above, and Clean turns it back on instead of leaving it.
    EXPECT_TRUE(seated->ActionStates()->AutoPickUp().IsEnabled());
    EXPECT_GT(Limb(frozen, "Head").Position().y, GroundY + 2) << "a titan stays a titan";
    Do(frozen, Actions::Walk);
    RunFor(1);
    // Walking works again, so nothing of the freeze is left in the head.
    EXPECT_GT(Hip(frozen).x, -5.2f);
}

TEST_F(RagdollTest, TheGravitySwitchReachesEveryLimb) {
    const Ragdoll ragdoll = Stand(Driven, 0);
    // The first switch takes the gravity from the limbs and the second gives it back. One limb
    // left out would drag on the others or hold them up.
    for (const bool floats : {true, false}) {
        Do(ragdoll, core::Actions::ChangeGravity);
        for (const Ref<SceneObject>& limb : ragdoll->AllParts()) {
            EXPECT_EQ(limb->GetComponent<RigidBody>()->GravityScale() == 0, floats) << limb->Name();
        }
    }
}

TEST_F(RagdollTest, OneThatIsFrozenInTheAirHangsThereUntilItIsThawed) {
    const Ragdoll ragdoll = Place(Driven, {0, 3}).As<RagdollPresenter>();
    Do(ragdoll, Actions::Freeze, "Head");
    RunFor(3);
    // One frozen limb is enough to carry the whole ragdoll: the hip stays close to the height at
    // which it was placed.
    EXPECT_NEAR(Hip(ragdoll).y, 2.9f, 0.1f);
    Do(ragdoll, Actions::Freeze, "Head");
    RunFor(5);
    EXPECT_TRUE(Stands(ragdoll));
}

}  // namespace
}  // namespace sandlark::world
