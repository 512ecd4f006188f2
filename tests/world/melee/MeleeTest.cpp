/*
 * Plays out scenes with weapons, outfits and syringes in a simulated world and checks how ragdolls
 * hold, wear, swing and suffer them. A test places entities, triggers actions on them, lets
 * simulated time run and then reads positions, parentage, joints and limb health. The base fixture
 * supplies the item lists and the questions of holding and hurt, and the one derived from it adds
 * a standing patient and a way to launch a syringe at it. Loops that build a fresh scene on each
 * pass empty the container and run frames first, so that leftovers cannot affect the next pass.
 */
#include <algorithm>

#include "core/entities/Shmot.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldTest.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/ragdolls/RagdollPart.h"
#include "world/ragdolls/RagdollPresenter.h"
#include "world/weapons/WeaponPresenter.h"

namespace sandlark::world {
namespace {

using namespace core;

class Melee : public WorldTest {
protected:
    /// Puts it down where that ragdoll picks it up.
    Ref<Entity> Give(Ref<Entity> ragdoll, ItemsType type) {
        // The hip gives just the x, while the height is fixed above the ground, so this suits a
        // ragdoll standing on the ground and not one in the air.
        return Place(type, {Limb(ragdoll, "Hip").Position().x, GroundY + 0.45f});
    }

    static IRagdoll& Driver(Ref<Entity> ragdoll) { return *ragdoll->Object().GetComponent<IRagdoll>(); }
    // Being held means being parented somewhere under the ragdoll, so an item that merely touches
    // a hand does not count.
    static bool Holds(Ref<Entity> ragdoll, Ref<Entity> item) { return item->Object().IsWithin(ragdoll->Object()); }
    // Compares the limbs with one another instead of with a full value, so no maximum has to be
    // known. One limb at 80 among others at 100 reads as hurt, but limbs that are all equally worn
    // down would read as unhurt.
    static bool IsHurt(Ref<Entity> ragdoll) {
        const auto& limbs = ragdoll.As<RagdollPresenter>()->Destruction().AllParts();
        const auto [worst, best] = std::ranges::minmax(limbs, {}, &PartState::Health);
        return worst.Health() < best.Health();
    }

    // Lists the item types of both resource folders, split by whether the prefab carries a Shmot
    // component: true gives those that do, false the rest. New prefabs in these folders therefore
    // join the tests without a change here.
    static std::vector<ItemsType> Catalogue(bool outfits) {
        std::vector<ItemsType> types;
        for (const char* folder : {"SteelWeapons", "Chemicals"}) {
            for (const auto& item : Resources::LoadAll<WeaponPresenter>(folder)) {
                if (static_cast<bool>(item->Object().GetComponent<Shmot>()) == outfits) types.push_back(item->Type());
            }
        }
        return types;
    }
};

TEST_F(Melee, EveryItemComesToRestTakesEveryActionAndIsDeleted) {
    std::vector<ItemsType> types = Catalogue(false);
    std::ranges::copy(Catalogue(true), std::back_inserter(types));
    while (!types.empty()) {
        std::vector<Ref<Entity>> items;
        // Lays out a row of pairs from x = -16 in steps of 4.2, which makes at most eight types a
        // batch, the last at 13.4. The type is popped in the loop's step, after both of its copies
        // are placed, and the emptiness check comes before the next call of back().
        for (float x = -16; x < 16 && !types.empty(); x += 4.2f, types.pop_back()) {
            items.push_back(Place(types.back(), {x, GroundY + 0.8f}, true));
            items.push_back(Place(types.back(), {x + 1.5f, GroundY + 0.8f}));
        }
        RunFor(7);
        for (const Ref<Entity>& item : items) {
            EXPECT_LT(BodyOf(item).Velocity().Length(), 0.05f) << item->Object().Name();
            // Accepts a centre from ground level up to 1 above it, so an item that sank into the
            // ground or hangs in the air fails.
            EXPECT_NEAR(item->Object().Position().y, GroundY + 0.5f, 0.5f) << item->Object().Name();
        }
        // The same items go through the whole list of actions, with frames run in between, so an
        // action also meets the state that earlier ones left behind.
        for (const Actions action : ValuesOf<Actions>()) {
            for (const Ref<Entity>& item : items) Act(item, action);
            RunFrames();
        }
        container->RemoveAll();
        // The children are counted after frames have run, which gives the removal time to take
        // effect.
        RunFrames();
        EXPECT_TRUE(container->Object().Children().empty());
    }
}

TEST_F(Melee, EveryWeaponIsHeldByItsGripFacingEitherWayAndHasAllItsSwings) {
    // Index 0 stands on the right and index 1 on the left, flipped. The weapons below use the same
    // order, so one index pairs a ragdoll with its weapon.
    const Ref<Entity> ragdolls[] = {Stand(3), Stand(-3, true)};
    bool isFliped = false;
    for (const ItemsType type : Catalogue(false)) {
        SCOPED_TRACE(NameOf(type));
        isFliped = !isFliped;
        // A weapon lies 1.8 from its own ragdoll and 7.8 from the other, so the two do not compete
        // for it. The flip alternates from type to type, so that the grip must come out right
        // however the item lay.
        const Ref<Entity> weapons[] = {Place(type, {4.8f, 0}, isFliped), Place(type, {-4.8f, 0}, isFliped)};
        for (const Ref<Entity>& ragdoll : ragdolls) Act(ragdoll, Actions::Active);
        RunFor(0.5f);
        for (const int side : {0, 1}) {
            const SceneObject& weapon = weapons[side]->Object();
            EXPECT_TRUE(Near(weapon.Position(), Limb(ragdolls[side], "FrontArm/Hand").Position(), 0.03f));
            // The sign mirrors the check: the weapon on side 0 must point to the right, with x
            // above 0.5, and the one on side 1 to the left, with x below -0.5.
            EXPECT_GT(weapon.Right().x * (side == 0 ? 1 : -1), 0.5f);
            EXPECT_GT(weapon.Right().y, 0);
            EXPECT_TRUE(Driver(ragdolls[side]).IsStanding());
            for (const int variant : {0, 1, 2, 3})
                EXPECT_TRUE(Driver(ragdolls[side]).PlayAttackAnimation(type, variant));
            // Empties the hand again. The two ragdolls serve for the whole catalogue, and the next
            // Active has to take the next weapon.
            container->RemoveTarget(weapons[side]);
        }
        RunFrames();
    }
}

TEST_F(Melee, EveryOutfitIsWornAndLeavesTheHandsFree) {
    const Ref<Entity> ragdoll = Stand(0);
    for (const ItemsType type : Catalogue(true)) {
        const Ref<Entity> outfit = Give(ragdoll, type);
        // No action is triggered here: the ragdoll puts on what lies at its feet by itself within
        // these frames.
        RunFrames(4);
        const Shmot& shmot = *outfit->Object().GetComponent<Shmot>();
        const bool isHat = shmot.Type() == Shmot::Hat;
        // Hats show in the slot on the head and other outfits in the one on the chest. The item
        // itself is switched off, and the slot displays its sprite in its place.
        const SceneObject& slot = Limb(ragdoll, isHat ? "Head/Outfit" : "Chest/Outfit");
        EXPECT_TRUE(slot.IsActive() && !outfit->Object().IsActive()) << NameOf(type);
        EXPECT_TRUE(slot.GetComponent<SpriteRenderer>()->GetSprite() ==
                    (isHat ? shmot.SpriteHead() : shmot.SpriteChest()));
    }

    EXPECT_FALSE(IsHurt(ragdoll));

    // This hat lies 1.2 to the side, so it is put on through the action and not by standing over
    // it. The check follows at once, without a frame in between.
    const Ref<Entity> hat = Place(ItemsType::CookHat, {1.2f, GroundY + 0.3f});
    Act(ragdoll, Actions::Active);
    EXPECT_FALSE(hat->Object().IsActive());
    const Ref<Entity> knife = Give(ragdoll, ItemsType::Knife);
    RunFrames(4);
    EXPECT_TRUE(Holds(ragdoll, knife));
}

TEST_F(Melee, UndoingAnOutfitTakesItOffAndShowsWhatWasWornUnderIt) {
    const Ref<Entity> ragdoll = Stand(0);
    // Gives the sprite shown in a slot, or nothing while the slot is inactive. The optional lets a
    // bare slot be compared with a worn one directly.
    const auto worn = [&](const std::string& slot) -> std::optional<Sprite> {
        const SceneObject& outfit = Limb(ragdoll, slot + "/Outfit");
        if (!outfit.IsActive()) return {};
        return outfit.GetComponent<SpriteRenderer>()->GetSprite();
    };
    Give(ragdoll, ItemsType::CookHat);
    RunFrames(4);
    const std::optional<Sprite> cook = worn("Head");
    Give(ragdoll, ItemsType::CopJocket);
    RunFrames(4);
    Give(ragdoll, ItemsType::LegionHat);
    RunFrames(4);
    // Guards the undo steps below: the second hat must have replaced the first and the chest must
    // be covered, or the later comparisons would prove nothing.
    ASSERT_TRUE(cook && worn("Head") && worn("Head") != cook && worn("Chest"));

    container->RemoveLast();
    RunFrames();
    // The first hat has to come back, which it can do just if the slot remembers what the second
    // one covered. The jacket must not be touched by this.
    EXPECT_EQ(worn("Head"), cook);
    EXPECT_TRUE(worn("Chest"));
    container->RemoveLast();
    RunFrames();
    EXPECT_FALSE(worn("Chest") || worn("Abdomen"));
    EXPECT_EQ(worn("Head"), cook);
    container->RemoveLast();
    RunFrames();
    EXPECT_FALSE(worn("Head"));
    // The one entity left is the ragdoll itself.
    EXPECT_EQ(container->Entities().size(), 1u);
}

TEST_F(Melee, WhatARagdollCatchesDoesItNoHarm) {
    for (const ItemsType type : {ItemsType::LegionHat, ItemsType::LargeSword, ItemsType::Chainsaw}) {
        const Ref<Entity> ragdoll = Stand(0);
        const Ref<Entity> item = Place(type, {0, GroundY + 3});
        // The item is thrown down at the ragdoll at speed 12. A blade arriving like this could
        // wound, so the catch has to win over the blow.
        BodyOf(item).SetVelocity({0, -12});
        RunFor(1);
        EXPECT_TRUE(Holds(ragdoll, item)) << NameOf(type);
        EXPECT_FALSE(IsHurt(ragdoll)) << NameOf(type);
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(Melee, ActiveTakesTheNearestLooseWeaponAndDropsItForAnyoneToRetake) {
    for (const ItemsType type : {ItemsType::Katana, ItemsType::HealSyringe}) {
        SCOPED_TRACE(NameOf(type));
        // Flipped, so it faces the farther axe while the nearer weapon lies behind it: distance
        // decides and not the direction it looks in.
        const Ref<Entity> first = Stand(0, true);
        const Ref<Entity> frozen = Place(ItemsType::Knife, {0, GroundY + 2.1f});
        // The knife hangs right above the ragdoll and would be the nearest by x, but being frozen
        // it must be passed over.
        Act(frozen, Actions::Freeze);
        const Ref<Entity> far = Place(ItemsType::Axe, {-1.9f, GroundY + 0.3f});
        const Ref<Entity> weapon = Place(type, {1.5f, GroundY + 0.3f});
        RunFor(0.5f);
        Act(first, Actions::Active);
        ASSERT_TRUE(Holds(first, weapon));

        RunFor(0.5f);
        Act(first, Actions::Active);
        RunFor(2);
        EXPECT_FALSE(Holds(first, weapon));
        EXPECT_LT(weapon->Object().Position().y, GroundY + 0.25f);
        Act(first, Actions::Active);
        EXPECT_TRUE(Holds(first, weapon));

        // Its end is no longer the concern of one who has dropped it.
        Act(first, Actions::Active);
        // With the weapon moved away to x = 8, the next Active finds the axe at -1.9 instead. The
        // second ragdoll then stands where the weapon lies and takes it unasked.
        weapon->Object().SetPosition({8, GroundY + 0.3f});
        Act(first, Actions::Active);
        const Ref<Entity> second = Stand(8);
        RunFor(0.2f);
        EXPECT_TRUE(Holds(second, weapon));
        // While an item is held, its collisions with the holder are ignored. Once another holds
        // it, they must count again for the first ragdoll, or the weapon could not hit it.
        EXPECT_FALSE(Physics::IsIgnored(*weapon->Object().GetComponent<Collider>(),
                                        *Limb(first, "Head").GetComponent<Collider>()));
        container->RemoveTarget(weapon);
        RunFrames();
        // Deleting a weapon it once held must not make the first ragdoll let go of the axe it
        // holds now.
        EXPECT_TRUE(Holds(first, far));
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(Melee, ArmedRagdollsTurnCloseInAndFightUntilOneIsDead) {
    std::vector<std::array<Ref<Entity>, 2>> duels;
    float x = -21;
    for (const ItemsType type : {ItemsType::Knife, ItemsType::Katana, ItemsType::Speare, ItemsType::BatNew}) {
        x += 8;
        // The pairs stand at -13, -5, 3 and 11, with partners 2.3 apart and 5.7 of free space to
        // the next pair. The left one is flipped, so they start back to back and have to turn
        // first.
        duels.push_back({Stand(x, true), Stand(x + 2.3f)});
        for (const Ref<Entity>& fighter : duels.back()) Give(fighter, type);
    }
    RunFor(0.5f);
    // The left fighters begin 0.15 seconds before the right ones.
    for (const int side : {0, 1}) {
        for (const auto& duel : duels) Act(duel[side], Actions::AutoAttack);
        RunFor(0.15f);
    }
    const auto isOver = [](const auto& duel) { return IsDead(duel[0]) || IsDead(duel[1]); };
    RunFor(1.5f);
    // Nobody may be dead this early, which rules out a fight decided by the first touch.
    EXPECT_EQ(std::ranges::count_if(duels, isOver), 0);
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(duels, isOver); }, 25));
}

TEST_F(Melee, BareHandedFightersTradeBlowsThatDriveEachOtherBackUntilOneIsDead) {
    for (const auto& [left, right] :
         {std::pair{RagdollType::Biker, RagdollType::Punk}, std::pair{RagdollType::Brown, RagdollType::Sharky}}) {
        SCOPED_TRACE(NameOf(left));
        const Ref<Entity> fighters[] = {Stand(-1.1f, false, left), Stand(1.1f, true, right)};
        RunFor(0.5f);
        for (const Ref<Entity>& fighter : fighters) Act(fighter, Actions::AutoAttack);
        // How near they come, and how far apart the blows then drive them again.
        float closest = 10, reopened = 0;
        const auto gap = [&] { return Limb(fighters[1], "Hip").Position().x - Limb(fighters[0], "Hip").Position().x; };
        EXPECT_TRUE(RunUntil(
            [&] {
                // The minimum is updated first, so reopened cannot go below zero. Gaps of 2.2, 0.5
                // and 0.65 in turn give closest = 0.5 and reopened = 0.15.
                closest = std::min(closest, gap());
                reopened = std::max(reopened, gap() - closest);
                return IsDead(fighters[0]) || IsDead(fighters[1]);
            },
            20));
        EXPECT_LT(closest, 0.6f);
        EXPECT_GT(reopened, 0.1f);
        EXPECT_TRUE(IsHurt(fighters[0]) && IsHurt(fighters[1])) << "both land blows";
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(Melee, AnAttackerForgetsADeletedEnemyAndFindsTheNext) {
    const Ref<Entity> attacker = Stand(0, false, RagdollType::ChainSaw);
    const Ref<Entity> deleted = Stand(2.3f);
    Act(attacker, Actions::AutoAttack);
    // Confirms that the attacker is on its way before its enemy vanishes. Otherwise standing still
    // afterwards would mean nothing.
    ASSERT_TRUE(RunUntil([&] { return Driver(attacker).IsWalking(); }, 1));
    container->RemoveTarget(deleted);
    RunFor(0.5f);
    EXPECT_FALSE(Driver(attacker).IsWalking());

    // The new enemy stands on the other side of the attacker, which must turn round to reach it.
    const Ref<Entity> next = Stand(-1.8f);
    EXPECT_TRUE(RunUntil([&] { return IsDead(next); }, 15));
    EXPECT_FALSE(IsHurt(attacker));
}

TEST_F(Melee, AFallingBladeSeversAndASawBitesOnlyWhileItRuns) {
    const Ref<Entity> ragdolls[] = {Stand(-6), Stand(0), Stand(6)};
    // Switches automatic pickup off, since a ragdoll would otherwise catch what falls on it and
    // come to no harm.
    for (const Ref<Entity>& ragdoll : ragdolls) Act(ragdoll, Actions::AutoPickUp);
    RunFor(0.5f);
    BodyOf(Place(ItemsType::LargeSword, {-6.4f, GroundY + 3})).SetVelocity({0, -8});
    Place(ItemsType::Chainsaw, {-0.6f, GroundY + 1.8f});
    // Both saws fall from the same height at the same offset from their ragdolls. Running is the
    // one difference between the unhurt ragdoll and the hurt one.
    Act(Place(ItemsType::Chainsaw, {5.4f, GroundY + 1.8f}), Actions::Active);
    RunFor(0.3f);
    EXPECT_TRUE(IsDead(ragdolls[0]));
    // Severing shows as a disabled joint between the head and the body.
    EXPECT_FALSE(Limb(ragdolls[0], "Head").GetComponent<HingeJoint>()->Enabled());
    EXPECT_FALSE(IsHurt(ragdolls[1]));
    EXPECT_TRUE(IsHurt(ragdolls[2]));
}

class Syringe : public Melee {
protected:
    // The patient is a member, so it already exists when this body runs and has half a second to
    // settle.
    Syringe() { RunFor(0.5f); }

    /// Sends one to the patient.
    Ref<Entity> Launch(ItemsType type) {
        const Ref<Entity> syringe = Place(type, Limb(patient, "Chest").Position() + Vec2{-0.9f, 0.6f});
        Act(syringe, Actions::Active);
        return syringe;
    }

    const Ref<Entity> patient = Stand(0);
};

TEST_F(Syringe, ADeadlyOneSticksAndMakesLimpUntilAHealingOneRestores) {
    // Pickup is off so that the patient cannot take the syringe into its hand instead of being
    // stung.
    Act(patient, Actions::AutoPickUp);
    // The blow hurts by the limb's own speed, so the speed has to be set before the damage is
    // dealt. This leaves a wound for the healing syringe to mend.
    Limb(patient, "Head").GetComponent<RigidBody>()->SetVelocity({1.5f, 0});
    Limb(patient, "Head").GetComponent<RagdollPart>()->TakeDamage(*Limb(patient, "Head").GetComponent<Collider>());
    const Ref<Entity> deadly = Launch(ItemsType::DeathSyringe);
    RunFor(2.5f);
    EXPECT_TRUE(Holds(patient, deadly));
    RunFor(3);
    // By now the used syringe has come loose and is an ordinary falling body again.
    EXPECT_FALSE(Holds(patient, deadly) || BodyOf(deadly).IsKinematic());
    EXPECT_FALSE(Driver(patient).IsStanding() || IsDead(patient));
    EXPECT_TRUE(IsHurt(patient));

    Launch(ItemsType::HealSyringe);
    RunFor(6);
    EXPECT_FALSE(IsHurt(patient));
    EXPECT_TRUE(Driver(patient).IsStanding());
}

TEST_F(Syringe, DraggedIntoARagdollItStingsBeforeItIsPickedUp) {
    const Vec2 start{1.5f, GroundY + 1};
    const Ref<Entity> syringe = Place(ItemsType::GreenSyringe, start, true);
    // The drag ends at x = 0.4, close to the patient at 0. Pickup is still on here, so the sting
    // has to come before the hand.
    Drag(start, start - Vec2{1.1f, 0}, 0.3f);
    EXPECT_FALSE(Driver(patient).IsStanding());
    EXPECT_TRUE(syringe.As<IChemicalWeapon>()->HasUsed());
}

TEST_F(Syringe, AFrozenOneStaysFrozenUntilThawedAndThenFlies) {
    const Vec2 start = Limb(patient, "Chest").Position() + Vec2{-0.9f, 0.6f};
    const Ref<Entity> syringe = Place(ItemsType::GreenSyringe, start);
    Act(syringe, Actions::Freeze);
    Act(syringe, Actions::Active);
    RunFor(2);
    EXPECT_TRUE(Near(syringe->Object().Position(), start));
    EXPECT_EQ(BodyOf(syringe).Type(), BodyType::Static);
    EXPECT_TRUE(syringe->ActionStates()->Freeze().IsEnabled());
    EXPECT_TRUE(Driver(patient).IsStanding());

    // The second Freeze undoes the first. The same Active that had no effect before must now
    // launch the syringe.
    Act(syringe, Actions::Freeze);
    Act(syringe, Actions::Active);
    RunFor(2);
    EXPECT_TRUE(syringe.As<IChemicalWeapon>()->HasUsed());
    EXPECT_FALSE(Driver(patient).IsStanding());
}

TEST_F(Syringe, ItFallsWhenItsTargetIsDeletedInMidFlight) {
    const Ref<Entity> syringe = Launch(ItemsType::GreenSyringe);
    RunFrames(2);
    // A syringe in flight is kinematic and does not fall by itself. This makes sure the target is
    // deleted during the flight.
    ASSERT_TRUE(BodyOf(syringe).IsKinematic());
    container->RemoveTarget(patient);
    RunFor(2);
    EXPECT_LT(syringe->Object().Position().y, GroundY + 0.3f);
}

}  // namespace
}  // namespace sandlark::world
