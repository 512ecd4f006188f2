/*
 * Deals measured blows, contact hits and poison to ragdolls and checks what follows in health,
 * skin, face, joints and posture. Blows go through a limb's own speed, and their results are read
 * from the limb's skin and from the destruction system reached through the chest. Time is run
 * between the steps because falling, getting up and the passing of a wince are simulated. Death
 * and poison are kept apart throughout: healing undoes the second but not the first.
 */
#include "engine/physics/Physics.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/ragdolls/RagdollTest.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

using namespace core;

class DamageTest : public RagdollTest {
protected:
    /// A blow such as a held blade deals, which hurts by the limb's own speed.
    static void Strike(Ragdoll ragdoll, const std::string& path, float damage) {
        const SceneObject& limb = Limb(ragdoll, path);
        RigidBody& body = *limb.GetComponent<RigidBody>();
        // Solves damage = 0.3 * mass * 20 * speed² for the speed, so that a test can state the
        // damage it wants. For a mass of 1 and a damage of 24 that is the root of 24 / 6, a speed
        // of 2.
        body.SetVelocity({std::sqrt(damage / (0.3f * body.Mass() * 20)), 0});
        limb.GetComponent<RagdollPart>()->TakeDamage(*limb.GetComponent<Collider>());
        // The speed served just to set the damage. Left in place, it would also throw the limb
        // aside.
        body.SetVelocity({});
    }
    static bool IsMarked(Ragdoll ragdoll, const std::string& path) {
        return Limb(ragdoll, path + "/Skin").GetComponent<DestructibleSprite>()->IsDamaged();
    }
    static IDestructionSystem& Health(Ragdoll ragdoll) {
        return *Limb(ragdoll, "Chest").GetComponent<IRagdollPart>()->DestructionSystem();
    }
};

TEST_F(DamageTest, WoundsHealUntilALimbHasLostAQuarter) {
    const Ragdoll ragdoll = Stand(Driven, 0);
    const BoxCollider& head = *Limb(ragdoll, "Head").GetComponent<BoxCollider>();
    RunFor(1);
    // A blow this faint passes without a hit sound.
    Strike(ragdoll, "Head", 1.9f);
    EXPECT_EQ(TimesPlayed(SoundType::Hit), 0);

    Strike(ragdoll, "Head", 20);
    RunFor(0.5f);
    EXPECT_TRUE(IsMarked(ragdoll, "Head"));
    // The wound narrows the collider from 0.4 to 0.28, so later hits meet the damaged shape.
    // Healing has to restore the collider together with the skin.
    EXPECT_FLOAT_EQ(head.Size().x, 0.28f);
    Health(ragdoll).OnHealAction();
    EXPECT_FALSE(IsMarked(ragdoll, "Head"));
    EXPECT_FLOAT_EQ(head.Size().x, 0.4f);

    // Proves that healing gave the health back: if the first 20 still counted, this blow would
    // make 40 and kill. As it is, 20 leaves the ragdoll alive and 6 more, 26 in all, kill it.
    Strike(ragdoll, "Head", 20);
    EXPECT_FALSE(Health(ragdoll).IsDead());
    Strike(ragdoll, "Head", 6);
    EXPECT_TRUE(Health(ragdoll).IsDead());
    EXPECT_FALSE(Limb(ragdoll, "Head").GetComponent<HingeJoint>()->Enabled());
    // Healing comes too late after death: the body must stay down and the mark must stay on the
    // skin.
    Health(ragdoll).OnHealAction();
    RunFor(5);
    EXPECT_LT(Height(ragdoll, "Chest"), 0.8f);
    EXPECT_TRUE(IsMarked(ragdoll, "Head"));

    // A dead limb can still be struck, and a blow this heavy removes it from sight and from
    // collision.
    Strike(ragdoll, "Head", 80);
    EXPECT_FALSE(Limb(ragdoll, "Head/Skin").IsActive());
    EXPECT_FALSE(head.Enabled());
}

TEST_F(DamageTest, TheFaceWincesAtABlowKeepsItsWoundsAndShowsDeathAndPoison) {
    for (const RagdollType type : {Driven, Balancing, RagdollType::Robot, RagdollType::PumpkinJack}) {
        SCOPED_TRACE(NameOf(type));
        const Ragdoll ragdoll = Stand(type, 0);
        // Reads the sprite's name afresh at each call, because the face is swapped on the same
        // renderer.
        const auto face = [&] { return Limb(ragdoll, "Head/Skin").GetComponent<SpriteRenderer>()->GetSprite().Name(); };
        const std::string calm = "ragdolls/" + std::string(NameOf(type)) + "#Head";
        RunFor(1);
        EXPECT_EQ(face(), calm);

        Strike(ragdoll, "Head", 12);
        RunFor(0.3f);
        EXPECT_EQ(face(), calm + "Hurt");
        EXPECT_TRUE(IsMarked(ragdoll, "Head"));
        // The wince passes within this second, while the wound beneath it stays.
        RunFor(1);
        EXPECT_EQ(face(), calm);
        EXPECT_TRUE(IsMarked(ragdoll, "Head"));

        // This is poison and not death: the face looks dead, yet healing brings the calm one
        // straight back.
        Health(ragdoll).OnDeathAction(*Limb(ragdoll, "Chest").GetComponent<Collider>());
        EXPECT_EQ(face(), calm + "Dead");
        Health(ragdoll).OnHealAction();
        EXPECT_EQ(face(), calm);

        // Now a real death, after which the same healing must leave the face as it is.
        Strike(ragdoll, "Chest", 80);
        ASSERT_TRUE(Health(ragdoll).IsDead());
        EXPECT_EQ(face(), calm + "Dead");
        RunFor(2);
        Health(ragdoll).OnHealAction();
        EXPECT_EQ(face(), calm + "Dead");
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(DamageTest, AMortalWoundToAnyLimbKillsEitherKind) {
    float x = -15;
    for (const RagdollType type : {Driven, Balancing}) {
        for (const char* limb : {"Hip", "Chest", "BackArm/Hand", "FrontLeg/Shin"}) {
            // Adding before use puts the first at -11.5 and the eighth at 13, so the bodies lie
            // side by side without a cleanup.
            const Ragdoll ragdoll = Stand(type, x += 3.5f);
            RunFor(0.3f);
            Strike(ragdoll, limb, 150);
            RunFor(3);
            EXPECT_TRUE(Health(ragdoll).IsDead()) << limb;
            EXPECT_FALSE(Stands(ragdoll)) << limb;
        }
    }
}

TEST_F(DamageTest, OnlyWeaponsAndBulletsWoundByContact) {
    float x = -10;
    for (const std::string layer : {"Default", "Weapons", "Bullet"}) {
        const Ragdoll ragdoll = Stand(Driven, x += 5);
        RunFor(0.5f);
        const auto stone =
            Build(R"({"Stone": {"layer": ")" + layer +
                  R"(", "components": {"RigidBody": {"mass": 0.3}, "CircleCollider": {"radius": 0.1}}}})");
        // The stone starts 0.6 to the right of the head and flies at it. Mass, size and speed are
        // the same in the three passes, so the layer alone decides whether it wounds.
        stone->SetPosition(Limb(ragdoll, "Head").Position() + Vec2{0.6f, 0});
        stone->GetComponent<RigidBody>()->SetVelocity({-9, 0});
        RunFor(0.5f);
        EXPECT_EQ(IsMarked(ragdoll, "Head"), layer != "Default") << layer;
    }
}

TEST_F(DamageTest, PoisonFellsEitherKindUntilItIsHealed) {
    for (const RagdollType type : {Driven, Balancing}) {
        const Ragdoll ragdoll = Stand(type, type == Driven ? -4 : 4);
        RunFor(1);
        Health(ragdoll).OnDeathAction(*Limb(ragdoll, "Chest").GetComponent<Collider>());
        RunFor(3);
        // Tugs at the fallen body to show that being moved does not bring it back to its feet.
        Drag(Hip(ragdoll), Hip(ragdoll) + Vec2{0.6f, 0.2f});
        RunFor(4);
        EXPECT_LT(Height(ragdoll, "Head"), 1);
        EXPECT_FALSE(Health(ragdoll).IsDead());
        // Recovery is checked for the driven kind alone.
        if (type == Balancing) continue;
        Health(ragdoll).OnHealAction();
        RunFor(4);
        EXPECT_TRUE(Stands(ragdoll));
    }
}

TEST_F(DamageTest, AFrozenOneCanBeResizedUnharmed) {
    const Ragdoll ragdoll = Stand(Driven, 0);
    RunFor(1);
    Do(ragdoll, Actions::Freeze);
    for (const Ref<SceneObject>& limb : ragdoll->AllParts()) limb->SetLocalScale({1.2f, 1.2f});
    RunFor(1);
    EXPECT_FALSE(Health(ragdoll).IsDead());
}

TEST_F(DamageTest, DeletingOneInAnyStateLeavesNothingBehind) {
    const int bodies = Physics::BodyCount();
    const Ragdoll torn = Stand(Driven, -5);
    const Ragdoll dying = Stand(Driven, 0);
    const Ragdoll dragged = Stand(Driven, 5);
    const Ref<SceneObject> head = Limb(torn, "Head");
    // With so weak a joint the head tears off by itself during the next second, which kills the
    // ragdoll and takes the head out of its hierarchy.
    head->GetComponent<HingeJoint>()->SetBreakForce(0.001f);
    RunFor(1);
    EXPECT_TRUE(Health(torn).IsDead());
    EXPECT_FALSE(head->IsWithin(torn->Object()));
    Do(dying, Actions::AutoAttack);
    // The pointer keeps its hold on this one while it is deleted, and the moves and the release
    // that follow must cope with a target that is gone.
    Press(Hip(dragged));
    MoveTo({6, 0}, 0.3f);
    Strike(dying, "Chest", 40);

    container->RemoveAll();
    MoveTo({2, 0}, 0.3f);
    Release();
    RunFor(0.5f);
    // The reference turns false once its object is destroyed. The torn head had left its ragdoll,
    // so deleting the ragdoll's children alone would have missed it.
    EXPECT_FALSE(head);
    EXPECT_EQ(Physics::BodyCount(), bodies);
}

}  // namespace
}  // namespace sandlark::world
