/*
 * Puts items into a simulated world and checks how they land, break, grow, stack, drive and get
 * removed. A test builds its scene with Place, Drop or the factory, then applies actions,
 * velocities or pointer strokes. It lets time pass with RunFor or RunFrames before it reads
 * positions, sprites and body counts, since falling, breaking and deletion need frames to show.
 * The container and the physics world are shared by the rounds of a loop, so a loop that uses the
 * same spot again must clear its items first.
 */
#include <gmock/gmock.h>

#include "core/entities/ActionStates.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldTest.h"
#include "world/items/ItemPresenter.h"
#include "world/items/structures/Part.h"

namespace sandlark::world {
namespace {

using namespace core;

class Items : public WorldTest {
protected:
    static Rect BoundsOf(Ref<Entity> item) { return item->Object().GetComponent<Collider>()->Bounds(); }

    // Cracks show only as a change of sprite, so the answer rests on the sprite's name ending in
    // "cracks". CheckBroken is a separate question: a box can be cracked and not yet broken.
    static bool IsCracked(Ref<Entity> item) {
        return item->Object().GetComponent<SpriteRenderer>()->GetSprite().Name().ends_with("cracks");
    }

    /// With its lowest point that high above the ground.
    Ref<Entity> Drop(ItemsType type, float x, float height, bool isFliped = false) {
        // The item is first placed at ground level and then raised by the height. Blocks are left
        // where placement put them, so for a block the height has no effect.
        const Ref<Entity> item = Place(type, {x, GroundY}, isFliped);
        if (!item->IsBlock()) item->Object().SetPosition(item->Object().Position() + Vec2{0, height});
        return item;
    }

    // The frames after the removal let the deletion finish, so that bodies of one round neither
    // collide with the next nor show up in its body count.
    void Clear() {
        container->RemoveAll();
        RunFrames();
    }
};

TEST_F(Items, EveryMaterialSurvivesADropComesToRestTakesEveryActionAndIsDeleted) {
    // The number of materials is fixed at 150, so adding or removing one means changing this test.
    // Taken six at a time, they make 25 rounds.
    const auto catalogue = Resources::LoadAll<ItemPresenter>("Materials");
    EXPECT_EQ(catalogue.size(), 150u);
    constexpr size_t AtOnce = 6;
    for (size_t first = 0; first < catalogue.size(); first += AtOnce) {
        std::vector<Ref<Entity>> items;
        for (size_t index = first; index < std::min(first + AtOnce, catalogue.size()); ++index) {
            for (const bool isFliped : {false, true}) {
                // The size is read before the item is added, so twelve items stand 3 apart: the
                // first at -16.5, the second at -13.5, the last at 16.5. Each material takes two
                // neighbouring places, unflipped and then flipped.
                items.push_back(Drop(catalogue[index]->Type(), -16.5f + 3.f * items.size(), 2, isFliped));
            }
        }
        RunFor(5);
        for (const Ref<Entity>& item : items) {
            SCOPED_TRACE(item->Object().Name());
            EXPECT_FALSE(item->CheckBroken() || IsCracked(item));
            EXPECT_LT(BodyOf(item).Velocity().Length(), 0.02f);
            EXPECT_NEAR(BoundsOf(item).min.y, GroundY, 0.2f);
            // A round thing may come to rest at any angle, so only the others must stay within 15
            // degrees of upright. DeltaAngle takes the shorter way round, so a rotation of 350
            // counts as 10 degrees off and passes.
            const bool rolls = static_cast<bool>(item->Object().GetComponent<CircleCollider>());
            EXPECT_TRUE(rolls || std::abs(DeltaAngle(0, item->Object().Rotation())) < 15) << "it fell over";
        }
        // The actions pile up on the same items, so a later one meets things already changed by
        // the earlier ones. Two frames between them let an action take effect before the next.
        for (const Actions action : ValuesOf<Actions>()) {
            for (const Ref<Entity>& item : items) Act(item, action);
            RunFrames(2);
        }
        Clear();
        EXPECT_EQ(Physics::BodyCount(), 0);
    }
}

TEST_F(Items, TheContainerUndoesInOrderAndForgetsWhatDiedOnItsOwn) {
    const Ref<Entity> first = Place(ItemsType::Box, {-2, 0});
    const Ref<Entity> second = Place(ItemsType::Box, {0, 0});
    // Made by the factory directly rather than through Place, the barrel stays unconstructed:
    // after half a second it still hangs at its starting point, and RemoveUnConstructed takes it
    // away.
    const Ref<Entity> ghost = factory->CreateItems(ItemsType::Barrel, {2, 0});
    const Ref<Entity> last = Place(ItemsType::Box, {4, 0});
    EXPECT_FALSE(factory->CreateItems(ItemsType::Default, {}));
    RunFor(0.5f);
    EXPECT_EQ(ghost->Object().Position(), (Vec2{2, 0}));

    container->RemoveUnConstructed();
    // The newest box is destroyed behind the container's back. After the frames have run,
    // RemoveLast must skip it and take the second box, which leaves only the first.
    Destroy(last->Object());
    RunFrames();
    container->RemoveLast();
    RunFrames();
    EXPECT_FALSE(ghost || second);
    EXPECT_THAT(container->Entities(), testing::ElementsAre(Ref<IEntity>(first)));
}

TEST_F(Items, BlocksKeepToTheirGridsAndStayInTheAir) {
    // Both placements end on even multiples of 0.32: 1.6 is five steps and becomes four, -0.96 is
    // minus three and becomes minus four. The drag below may end on odd ones: -2.9 goes to -2.88,
    // nine steps, and 2.2 to 2.24, seven.
    EXPECT_TRUE(Near(Place(ItemsType::Block3, {1.6f, -0.96f})->Object().Position(), {1.28f, -1.28f}));
    const Ref<Entity> block = Place(ItemsType::Block1, {0.32f, 0.96f});
    EXPECT_TRUE(Near(block->Object().Position(), {0, 1.28f}));
    Drag({0, 1.28f}, {-2.9f, 2.2f});
    RunFor(1);
    EXPECT_TRUE(Near(block->Object().Position(), {-2.88f, 2.24f}));
    // The pointer goes far below the ground, but the block's top must still show above it, or the
    // player could no longer reach it.
    Drag({-2.88f, 2.24f}, {-2.88f, -7});
    EXPECT_GT(BoundsOf(block).max.y, GroundY);
}

TEST_F(Items, FreezingAndFloatingHoldAThingUntilItIsCleaned) {
    for (const Actions action : {Actions::Freeze, Actions::ChangeGravity}) {
        const Ref<Entity> bike = Place(ItemsType::Motocycle, {0, 0});
        bike->Object().SetLocalScale({2, 2});
        Act(bike, action);
        RunFor(1);
        EXPECT_TRUE(Near(bike->Object().Position(), {0, 0}, 0.01f));

        // Clean must lift either hold, whichever action set it, so the bike falls and rests with
        // its centre 0.54 above the ground at double size.
        Act(bike, Actions::Clean);
        RunFor(2);
        EXPECT_NEAR(bike->Object().Position().y, GroundY + 0.54f, 0.05f);
        EXPECT_FALSE(bike->IsFreezed() || bike->ActionStates()->Freeze().IsEnabled());
        Clear();
    }
}

TEST_F(Items, ADraggedThingKeepsUpWithThePointerAndAReleaseThrowsIt) {
    for (const ItemsType type : {ItemsType::PaperBox, ItemsType::Box, ItemsType::OneTon}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> item = Drop(type, -10, 0);
        Press(item->Object().Position());
        MoveTo({-10, 0}, 0.3f);
        RunFor(0.1f);
        EXPECT_TRUE(Near(item->Object().Position(), {-10, 0}, 0.05f));
        // Three units in 0.3 seconds make 10 units a second, the speed the item must roughly keep
        // when let go, whatever its weight.
        MoveTo({-7, 0}, 0.3f);
        Release();
        EXPECT_NEAR(BodyOf(item).Velocity().x, 10, 4);
        Clear();
    }
}

TEST_F(Items, NothingIsDraggedThroughTheGroundOrAWallNorLostInThem) {
    // Ten blocks, from -3.2 up to 2.56, form the wall. Its near face is at 5.12 - 0.32 = 4.8, the
    // right edge of the rectangle below.
    for (float y = -3.2f; y < 3; y += 0.64f) Place(ItemsType::Block25, {5.12f, y});
    for (const ItemsType type : {ItemsType::Kettlebell, ItemsType::HorizontalIronStick, ItemsType::OneTon}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> item = Place(type, {0, -9});
        EXPECT_NEAR(BoundsOf(item).min.y, GroundY, 0.01f);
        Press(item->Object().Position());
        for (const Vec2 target : {Vec2{0, 2}, Vec2{0, -7}, Vec2{0, 0}, Vec2{12, 0}, Vec2{-25, 0}}) {
            MoveTo(target);
            // The position is checked after each frame, since a thing that slips into the rock and
            // is pushed back out would look right at the end.
            for (int frame = 0; frame < 50; ++frame) {
                RunFrames();
                const Vec2 position = item->Object().Position();
                ASSERT_TRUE((Rect{{-18.5f, GroundY}, {4.8f, 11}}.Contains(position)))
                    << position.x << ' ' << position.y;
            }
        }
        EXPECT_GT(BoundsOf(item).min.x, -18.55f);
        // The item is removed while the pointer still holds it. Ten bodies must remain, those of
        // the wall, so the release has to come after the count.
        container->RemoveLast();
        RunFrames();
        EXPECT_EQ(Physics::BodyCount(), 10) << "the hook goes with its item";
        Release();
    }
}

TEST_F(Items, AStructureCracksThenShattersOnceAndTakesItsShardsAlong) {
    const Ref<Entity> box = Drop(ItemsType::Box, 0, 0.5f);
    BodyOf(box).SetVelocity({0, -18.5f});
    RunFor(1);
    EXPECT_TRUE(IsCracked(box));
    EXPECT_FALSE(box->CheckBroken());
    EXPECT_GT(TimesPlayed(SoundType::Box), 0);

    // Thrown up at 9, the box comes down at about the same speed, less than the 11 that a fresh
    // box survives in the throwing test below. It breaks because the first blow still counts.
    BodyOf(box).SetVelocity({0, 9});
    RunFor(6);
    EXPECT_TRUE(box->CheckBroken());
    const auto shards = box->Object().GetComponentsInChildren<Part>();
    // A second shattering would add another set of shards: two sets of six already make twelve,
    // more than the nine allowed.
    EXPECT_THAT(shards.size(), testing::AllOf(testing::Ge(6u), testing::Le(9u)));
    for (const Ref<Part>& shard : shards) {
        const Rect bounds = shard->Object().GetComponent<Collider>()->Bounds();
        EXPECT_NEAR(bounds.min.y, GroundY, 0.05f);
        // Where the game finds a shard is where it lies.
        EXPECT_TRUE(bounds.Contains(shard->Object().Position()));
    }
    container->RemoveLast();
    RunFrames();
    EXPECT_EQ(Physics::BodyCount(), 0);
}

// Frozen high in the canyon and grown while paused, it would reach into the rock, and so would its shards.
TEST_F(Items, OneResizedAgainstTheCeilingOrTheGroundIsMovedOutOfTheRock) {
    for (const ItemsType type : {ItemsType::Tree4, ItemsType::Box}) {
        for (const float y : {9.f, GroundY + 0.5f}) {
            SCOPED_TRACE(testing::Message() << NameOf(type) << " at " << y);
            const Ref<Entity> item = Place(type, {0, y});
            Act(item, Actions::Freeze);
            // With time stopped the solver cannot push the item out, so the resizing itself has to
            // move it. The scale goes from 1.1 in the first frame to 3 in the twentieth.
            Time::SetScale(0);
            for (int frame = 1; frame <= 20; ++frame) {
                const float scale = 1 + 2 * static_cast<float>(frame) / 20;
                item->Object().SetLocalScale({scale, scale});
                RunFrames();
            }
            for (const Ref<Collider>& collider : item->Object().GetComponentsInChildren<Collider>()) {
                if (collider->IsTrigger() || !collider->IsLive()) continue;
                EXPECT_LT(collider->Bounds().max.y, 11.01f);
                EXPECT_GT(collider->Bounds().min.y, GroundY - 0.01f);
            }
            // The time scale is global, so it must be restored before the next round or nothing
            // would move there.
            Time::SetScale(1);
            Clear();
        }
    }
}

TEST_F(Items, WhatAThrowBreaksDependsOnTheSubstance) {
    // The two rows for the box enclose its breaking point between 11 and 22. The fall of half a
    // unit adds a little to the speed given.
    const struct {
        ItemsType type;
        float speed;
        bool breaks;
    } cases[] = {{ItemsType::Glass, 11, true},      {ItemsType::Box, 11, false},  {ItemsType::Box, 22, true},
                 {ItemsType::Tombstone, 25, true},  {ItemsType::Tree4, 25, true}, {ItemsType::OneTon, 40, false},
                 {ItemsType::SteelBlock, 40, false}};
    for (const auto& [type, speed, breaks] : cases) {
        const Ref<Entity> item = Drop(type, 0, 0.5f);
        BodyOf(item).SetVelocity({0, -speed});
        RunFor(0.5f);
        EXPECT_EQ(item->CheckBroken(), breaks) << NameOf(type) << " at " << speed;
        Clear();
    }
}

TEST_F(Items, ABlastShattersWoodAndGlassButNotSteel) {
    // Box and steel block stand equally far from the barrel, one unit to either side, so what
    // differs between them is the substance and not the distance.
    const Ref<Entity> box = Drop(ItemsType::Box, -1, 0);
    const Ref<Entity> glass = Place(ItemsType::Block15, {0, -1.92f});
    const Ref<Entity> steel = Drop(ItemsType::SteelBlock, 1, 0);
    Act(Drop(ItemsType::ExplosiveBarrel, 0, 0), Actions::Active);
    RunFor(5);
    EXPECT_TRUE(box->CheckBroken() && glass->CheckBroken());
    EXPECT_FALSE(steel->CheckBroken() || IsCracked(steel));
}

TEST_F(Items, TheFiftyFirstRagdollIsRefusedButItemsAreNot) {
    int refusals = 0;
    const auto create = [&] { return factory->CreateRagdoll(RagdollType::Default, {}, [&] { ++refusals; }); };
    for (int count = 0; count < 50; ++count) ASSERT_TRUE(create());
    EXPECT_FALSE(create());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(factory->CreateItems(ItemsType::Box, {}));
    // The front entity is the oldest ragdoll, as the box was added after them. Its place must be
    // free at once, with no frame run in between.
    container->RemoveTarget(container->Entities().front());
    EXPECT_TRUE(create());
}

TEST_F(Items, AStackStandsWholeAndSilent) {
    std::vector<Ref<Entity>> stack;
    // A box is 0.64 high, so steps of 0.7 leave gaps of 0.06 that close as the stack settles. The
    // top centre ends at 5.5 * 0.64 = 3.52 above the ground.
    for (float level = 0; level < 6; ++level) stack.push_back(Drop(ItemsType::Box, 0, 0.7f * level));
    RunFor(2);
    const int knocks = TimesPlayed(SoundType::Box);
    RunFor(10);
    EXPECT_EQ(TimesPlayed(SoundType::Box), knocks);
    EXPECT_NEAR(stack.back()->Object().Position().y, GroundY + 5.5f * 0.64f, 0.15f);
    for (const Ref<Entity>& box : stack) EXPECT_FALSE(IsCracked(box));
}

TEST_F(Items, MechanismsDriveTheWayTheyFaceUntilSwitchedOff) {
    for (const ItemsType type : {ItemsType::Motocycle, ItemsType::Engine, ItemsType::Thruster}) {
        for (const float facing : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(NameOf(type)) + (facing < 0 ? " flipped" : ""));
            const Ref<Entity> machine = Drop(type, 0, 0, facing < 0);
            const Ref<ParticleEffect> exhaust = machine->Object().GetComponentInChildren<ParticleEffect>();
            RunFor(0.5f);
            Act(machine, Actions::Active);
            RunFor(1);
            // Multiplying by the facing makes one check serve both ways: a flipped machine at -4
            // gives 4 and passes, while one that drove backwards gives a negative number.
            EXPECT_GT(machine->Object().Position().x * facing, 3);
            EXPECT_GT(exhaust->ParticleCount(), 0);
            Act(machine, Actions::Active);
            RunFor(8);
            EXPECT_LT(BodyOf(machine).Velocity().Length(), 0.5f);
            EXPECT_FALSE(exhaust->IsPlaying());
            Clear();
        }
    }
}

}  // namespace
}  // namespace sandlark::world
