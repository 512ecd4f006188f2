/*
 * Tests dragging, action toggles, falling limbs and the numbers of content types. The dragging
 * tests share one box whose Handle keeps a drag going from the physics step, so a test calls
 * OnDrag or OnDrop and then lets time run before it looks.
 */
#include "core/entities/ActionStates.h"
#include "core/entities/CommonRagdollPart.h"
#include "core/entities/ContentTypes.h"
#include "core/entities/DragableEntity.h"
#include "core/helpers/Trigger.h"
#include "engine/physics/Joint.h"
#include "engine/render/ParticleEffect.h"
#include "tests/core/CoreTest.h"

namespace sandlark::core {
namespace {

// Calls OnDragged on each physics step, so a drag advances while frames run and not only when a
// test passes a point.
class Handle final : public TriggerDragableEntity {
    void OnFixedUpdate() override { OnDragged(); }
};

struct ContactCounter final : Tracked, IDestructable {
    void OnCollided(const Collision&) override { ++contacts; }

    int contacts = 0;
};

class EntityTest : public CoreTest<Handle> {
protected:
    Ref<SceneObject> box =
        Build(R"({"Box": {"components": {"RigidBody": {}, "BoxCollider": {}, "Handle": {"rigidbody": "."}}}})");
    Ref<Handle> handle = box->GetComponent<Handle>();
    Ref<RigidBody> body = box->GetComponent<RigidBody>();
};

TEST_F(EntityTest, ADraggedBodyComesToThePointerAndFallsWhenDropped) {
    for (const bool byJoint : {false, true}) {
        SCOPED_TRACE(byJoint);
        handle->SetTargetJoint2D(byJoint);
        handle->OnDrag({1, 1});
        handle->OnDrag({3, 2});
        RunFor(1.5f);
        EXPECT_TRUE(Near(box->Position(), {3, 2}, 0.05f));
        // Without a joint the drag lowers the gravity scale to 0.2; with one it stays 1 and a
        // TargetJoint exists until the drop.
        EXPECT_EQ(body->GravityScale(), byJoint ? 1 : 0.2f);
        EXPECT_EQ(box->GetComponentsInChildren<TargetJoint>().size(), byJoint ? 1 : 0);

        handle->OnDrop();
        RunFor(0.5f);
        EXPECT_FALSE(handle->IsDragging());
        EXPECT_FALSE(box->GetComponent<TargetJoint>());
        EXPECT_LT(box->Position().y, 1);
    }
}

// The position is checked after unfreezing, so it covers both: a drag that moved the frozen body,
// or a release that restored gravity, would leave the box away from the origin.
TEST_F(EntityTest, AFrozenBodyStaysAndAWeightlessOneStaysWeightless) {
    body->SetGravityScale(0);
    handle->SwitchGravity(false);
    handle->OnFreezed();
    handle->OnDrag({3, 2});
    RunFor(0.5f);
    handle->OnDrop();
    handle->OnUnFreezed();
    RunFor(0.5f);
    EXPECT_TRUE(Near(box->Position(), {}));
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
}

TEST_F(EntityTest, ADropLetsGoEvenIfTheWayOfDraggingChanged) {
    handle->SetTargetJoint2D(true);
    handle->OnDrag({});
    // The mode changes in mid-drag; a drop that looked at the new mode alone would leave the joint
    // holding the box up.
    handle->SetTargetJoint2D(false);
    handle->OnDrop();
    RunFor(0.5f);
    EXPECT_LT(box->Position().y, -1);
}

TEST_F(EntityTest, AToggleChangesAloneUntilAllAreCleaned) {
    ActionStatesList states;
    states.ChangeState(states.Walk(), true);
    states.ChangeRadius(7);
    EXPECT_TRUE(states.Walk().IsEnabled());
    EXPECT_FALSE(states.Sit().IsEnabled());
    states.Clean();
    EXPECT_FALSE(states.Walk().IsEnabled());
    EXPECT_EQ(states.Radius(), 5);
}

TEST_F(EntityTest, AFallingLimbEntersAZoneBleedsOnTheGroundAndCanBePutBack) {
    const Ref<SceneObject> limb = Build(R"({
        "Limb": {"position": [5, 2], "components": {"RigidBody": {}, "BoxCollider": {},
            "CommonRagdollPart": {"bloodExpParticles": ["."]},
            "ParticleEffect": {"sprites": ["effects/drop"], "burst": 3, "playOnEnable": false}}},
        "Zone": {"position": [5, 0.8], "components": {"BoxCollider": {"trigger": true}, "Trigger": {}}},
        "Ground": {"position": [5, -0.5], "components": {"BoxCollider": {}}}})");
    ContactCounter damage;
    limb->GetComponent<CommonRagdollPart>()->Construct(damage);
    std::string entered;
    Find<Trigger>("Zone")->AddCallback(damage, [&](Collider& other) { entered += other.Object().Name(); });

    RunFor(1);
    // The name is appended on each entry, so an exact match means the limb entered once.
    EXPECT_EQ(entered, "Limb");
    // Passing through the trigger does not count as a contact; the one counted is the ground.
    EXPECT_EQ(damage.contacts, 1);
    EXPECT_TRUE(limb->GetComponent<ParticleEffect>()->IsPlaying());
    limb->GetComponent<CommonRagdollPart>()->ResetPosition();
    EXPECT_TRUE(Near(limb->Position(), {5, 2}));
}

// Pins numbers to names, so an entry inserted ahead of one of these shifts it and fails here.
TEST(ContentTypesTest, ValuesKeepTheirNumbers) {
    EXPECT_EQ(NameOf(ItemsType{22}), "AK47");
    EXPECT_EQ(NameOf(ItemsType{338}), "NewRagdoll51");
    EXPECT_EQ(NameOf(RagdollType{51}), "EvilSnowman");
}

}  // namespace

}  // namespace sandlark::core
