/*
 * Checks that a pile of killed ragdolls falls asleep in the physics sense, and that a disturbance
 * in one place spreads through it. The fixture builds the pit, drops the ragdolls and wounds them
 * before the test body runs; the test then waits for sleep, applies the blow its parameter names
 * and counts what wakes and moves. A second test holds the opposite for ragdolls on their feet:
 * none of their bodies may sleep, even while they stand still.
 */
#include "engine/physics/Collider.h"
#include "tests/world/ragdolls/RagdollTest.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

using namespace core;

/// What is done to a heap of the dead once it sleeps.
enum class Blow { Blast, Drag, FloorTakenAway };
// Indexed by the value of Blow, so the order must match the enum.
constexpr const char* BlowNames[] = {"Blast", "Drag", "FloorTakenAway"};

/// A heap of dead ragdolls on a brick block in a narrow pit, left alone. The solver alone would keep it awake.
class SleepTest : public RagdollTest, public testing::WithParamInterface<Blow> {
protected:
    SleepTest() {
        for (const float side : {-1.f, 1.f}) {
            const Ref<SceneObject> wall = SceneObject::Create("PitWall");
            wall->SetLayer(Layers::Index("Ground"));
            // Walls 0.4 wide, centred 2.2 to either side, leave 4 units between their inner faces.
            wall->SetPosition({side * 2.2f, 0});
            wall->AddComponent<BoxCollider>()->SetSize({0.4f, 20});
        }
        floor = Place(ItemsType::BrickBlock, {0, GroundY + 0.3f});
        RunFor(0.5f);
        for (int index = 0; index < Count; ++index) {
            const Ragdoll ragdoll =
                Place(Driven, {0.8f * (index % 5 - 2), 0.5f + 2 * (index / 5)}, index % 2).As<RagdollPresenter>();
            heap.push_back(ragdoll);
        }
        RunFor(0.2f);
        // A mortal wound, as a blade deals it.
        for (const Ragdoll& ragdoll : heap) {
            const SceneObject& chest = Limb(ragdoll, "Chest");
            RigidBody& body = *chest.GetComponent<RigidBody>();
            // The speed falls with the root of the mass, so mass times speed squared comes to 25
            // for each chest: a mass of 1 gets a speed of 5.
            body.SetVelocity({std::sqrt(150 / (0.3f * body.Mass() * 20)), 0});
            chest.GetComponent<RagdollPart>()->TakeDamage(*chest.GetComponent<Collider>());
        }
    }

    // Gathered anew on each call, so a body that is no longer live or simulated drops out of the
    // counts.
    std::vector<Ref<RigidBody>> Bodies() const {
        std::vector<Ref<RigidBody>> bodies;
        for (const Ragdoll& ragdoll : heap) {
            for (const auto& body : ragdoll->Object().GetComponentsInChildren<RigidBody>()) {
                if (body->IsLive() && body->Simulated() && body->Type() == BodyType::Dynamic) bodies.push_back(body);
            }
        }
        return bodies;
    }
    int Sleeping() const {
        int count = 0;
        for (const auto& body : Bodies()) count += body->IsSleeping();
        return count;
    }
    bool AllSleep() const { return Sleeping() == std::ssize(Bodies()); }
    Vec2 Top() const {
        Vec2 top{0, -INFINITY};
        for (const auto& body : Bodies()) top = body->Position().y > top.y ? body->Position() : top;
        return top;
    }

    static constexpr int Count = 20;
    Ref<Entity> floor;
    std::vector<Ragdoll> heap;
};

INSTANTIATE_TEST_SUITE_P(, SleepTest, testing::Values(Blow::Blast, Blow::Drag, Blow::FloorTakenAway),
                         [](const auto& info) { return BlowNames[static_cast<int>(info.param)]; });

TEST_P(SleepTest, AHeapOfTheDeadFallsAsleepWithinSecondsAndWakesWhenDisturbed) {
    ASSERT_EQ(Sleeping(), 0) << "of " << Bodies().size();
    ASSERT_TRUE(RunUntil([&] { return AllSleep(); }, 8)) << Sleeping() << " of " << Bodies().size() << " sleep";
    for (const Ragdoll& ragdoll : heap) ASSERT_TRUE(IsDead(ragdoll));
    // Asleep, it stays put.
    const Vec2 top = Top();
    RunFor(1);
    // The comparison is exact, as the solver does not move a sleeping body at all.
    EXPECT_EQ(Top(), top);

    switch (GetParam()) {
        case Blow::Blast:
            Act(Place(ItemsType::Granade, {1.2f, GroundY + 0.2f}), Actions::Active);
            break;
        case Blow::Drag:
            Drag(top, top + Vec2{1.5f, 1}, 0.3f);
            break;
        case Blow::FloorTakenAway:
            container->RemoveTarget(floor);
            break;
    }
    // Most of the heap wakes, not just what was touched, and moves; a grenade has its fuse.
    const int all = std::ssize(Bodies());
    ASSERT_TRUE(RunUntil([&] { return Sleeping() < all / 2; }, 4)) << Sleeping() << " of " << all << " still sleep";
    // One list serves both samples, so that an index pairs the same body before and after.
    const auto bodies = Bodies();
    std::vector<Vec2> before;
    for (const auto& body : bodies) before.push_back(body->Position());
    RunFor(0.3f);
    int moved = 0;
    for (size_t index = 0; index < bodies.size(); ++index) {
        moved += Distance(bodies[index]->Position(), before[index]) > 0.01f;
    }
    // Integer division: with 200 bodies, more than 10 must have moved over 0.01 units in 0.3
    // seconds.
    EXPECT_GT(moved, std::ssize(bodies) / 20);
}

TEST_F(RagdollTest, ARagdollThatStandsOrWalksIsNeverPutToSleep) {
    const Ragdoll standing = Stand(Driven, -4);
    const Ragdoll walking = Stand(Driven, 2);
    const Ragdoll balancing = Stand(Balancing, 6);
    RunFor(1);
    Do(walking, Actions::Walk);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // The check is inside the loop, since a body that slept briefly and woke again would go
        // unnoticed at the end.
        RunFrames();
        for (const Ragdoll& ragdoll : {standing, walking, balancing}) {
            for (const auto& body : ragdoll->Object().GetComponentsInChildren<RigidBody>()) {
                ASSERT_FALSE(body->IsSleeping()) << body->Object().Path() << " at frame " << frame;
            }
        }
    }
    EXPECT_TRUE(Stands(standing));
    EXPECT_TRUE(Stands(balancing));
}

}  // namespace
}  // namespace sandlark::world
