/*
 * Puts jointed bodies through scripted motion and checks that the joints hold, limit, slacken or
 * break as they should. The chain tests share three steps: one helper builds the links and hinges,
 * one steers the links towards a pose, and one checks that the hinge anchors still meet at the
 * expected angle. The chain must be built first, because the other two walk the stored lists and
 * would do nothing on empty ones. The other tests build their own bodies and read results from
 * positions, reaction forces and recorded break events.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace sandlark {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// Four links hanging down from the origin, each bending from -10 to 60 degrees.
    void AddChain() {
        root = SceneObject::Create("Chain");
        for (int index = 0; index < 4; ++index) {
            links.push_back(AddBody("Link" + std::to_string(index), {0, -0.5f * index}, {0.15f, 0.5f}, root));
            links.back()->SetLinearDrag(5);
            // The top link hangs from nothing, so four links give three hinges, and hinges[i]
            // belongs to links[i + 1].
            if (index == 0) continue;
            hinges.push_back(links[index]->Object().AddComponent<HingeJoint>());
            // The anchor sits at the link's top edge, where it touches the link above. Link 1 has
            // its centre at -0.5 and its anchor at -0.25, which is the bottom edge of link 0. The
            // small x offset makes an error in mirroring show up.
            hinges.back()->SetAnchor({0.04f, 0.25f});
            hinges.back()->SetConnectedBody(links[index - 1]);
            hinges.back()->SetLimits({-10, 60});
            hinges.back()->SetUseLimits(true);
        }
    }

    /// Holds the top link upright at `place` and turns each of the others towards `bend` more than the one above.
    void Drive(Vec2 place, float bend) {
        // The step runs after the loop body, so each simulation step sees the moves just
        // requested. Reaching {3, 2} from the origin at 0.2 per step takes about 19 steps; the
        // rest let the chain settle.
        for (int step = 0; step < 150; ++step, Step()) {
            links[0]->MovePosition(MoveTowards(links[0]->Position(), place, 0.2f));
            // A bend of 30 asks the links for 0, 30, 60 and 90 degrees, so each hinge sees a
            // difference of 30.
            for (size_t index = 0; index < links.size(); ++index) links[index]->MoveRotation(bend * index);
        }
    }

    // A hinge is whole when its own anchor and the one on the connected body meet in the world.
    // The angle is checked as well, since the anchors could meet with the links turned wrongly.
    void ExpectWhole(float angle, float tolerance) {
        for (const Ref<HingeJoint>& hinge : hinges) {
            EXPECT_TRUE(Near(hinge->Object().ToWorld(hinge->Anchor()),
                             hinge->ConnectedBody()->Object().ToWorld(hinge->ConnectedAnchor()), 0.02f));
            EXPECT_NEAR(hinge->Angle(), angle, tolerance);
        }
    }

    Ref<SceneObject> root;
    std::vector<Ref<RigidBody>> links;
    std::vector<Ref<HingeJoint>> hinges;
};

TEST_F(JointTest, ADrivenChainHoldsWhileItIsMirroredAndRescaled) {
    Physics::SetGravity({});
    AddChain();
    Drive({3, 2}, 30);
    EXPECT_TRUE(Near(links[0]->Position(), {3, 2}, 0.05f));
    ExpectWhole(30, 3);

    for (const Ref<RigidBody>& link : links) {
        link->Object().SetMirrored(true);
        link->SetRotation(0);
    }
    // Anchors and limits do not follow the mirroring by themselves here. With the old limits of
    // -10 to 60, the drive to -30 below would be stopped at -10.
    for (const Ref<HingeJoint>& hinge : hinges) {
        hinge->SetAnchor(hinge->Anchor() * Vec2{-1, 1});
        hinge->SetLimits(hinge->Limits().Mirrored());
    }
    Drive({3, 2}, -30);
    ExpectWhole(-30, 3);

    for (const float scale : {3.f, 0.68f}) {
        for (const Ref<RigidBody>& link : links) {
            // A step after each link lets the solver run while neighbours still differ in size,
            // which is harder on the hinges than rescaling them all at once.
            link->Object().SetLocalScale({scale, scale});
            Step();
        }
        Drive({}, 0);
        // Three gaps of 0.5 separate the first link from the last, so the distance grows with the
        // scale: 4.5 at 3 and 1.02 at 0.68.
        EXPECT_TRUE(Near(links[3]->Position() - links[0]->Position(), {0, -1.5f * scale}, 0.03f));
        Drive({}, 25);
        // The drive asks for 25 degrees, but the old lower limit of -10 has become an upper limit
        // of 10, so the hinges stop there.
        ExpectWhole(10, 3);
    }
}

TEST_F(JointTest, TheRestPoseSurvivesEverythingButSwitchingTheJointOff) {
    Physics::SetGravity({});
    AddChain();
    Drive({}, 40);
    // Changing the body type and switching the root off and on must not make a hinge take its
    // present pose as the new zero. If one did, the angles checked below would read 0 instead of
    // 40.
    for (const Ref<RigidBody>& link : links) link->SetType(BodyType::Static);
    Step();
    root->SetActive(false);
    root->SetActive(true);
    for (const Ref<RigidBody>& link : links) link->SetType(BodyType::Dynamic);
    Step();
    // Two whole turns leave the pose the same. The body keeps its count, 40 + 720 = 760, while the
    // hinge must still read 40 and not unwind the link.
    links[1]->SetRotation(links[1]->Rotation() + 720);
    Step(10);
    ExpectWhole(40, 3);
    EXPECT_NEAR(links[1]->Rotation(), 760, 3);
    EXPECT_NEAR(Instantiate(root)->GetComponentInChildren<HingeJoint>()->Angle(), 40, 3);

    // Switching the hinge itself off and on does take a new rest pose, so the bent link now counts
    // as 0.
    hinges[0]->SetEnabled(false);
    hinges[0]->SetEnabled(true);
    EXPECT_NEAR(hinges[0]->Angle(), 0, 0.01f);
}

TEST_F(JointTest, ABareHookCarriesAnItemByWhereItWasGrabbed) {
    for (const BodyType type : {BodyType::Kinematic, BodyType::Dynamic}) {
        Restart();
        const Ref<RigidBody> item = AddBody("Item", {1, 0}, {2, 0.2f});
        item->SetAngularDrag(5);
        const Ref<SceneObject> hook = Build(R"({"Hook": {"components": {"RigidBody": {}, "HingeJoint": {}}}})");
        const Ref<RigidBody> body = hook->GetComponent<RigidBody>();
        hook->GetComponent<HingeJoint>()->SetConnectedBody(item);
        // The automatic anchor is switched off only after the item is connected, and no anchor is
        // set by hand. The item, centred at x = 1 and 2 wide, is then held by its left end at the
        // origin.
        hook->GetComponent<HingeJoint>()->SetAutoConnectedAnchor(false);
        body->SetType(type);
        const Ref<TargetJoint> pull = hook->AddComponent<TargetJoint>();
        pull->SetFrequency(20);
        // The hook needs about 25 steps to travel the 5 units; the rest give the swinging item
        // time to come to rest.
        for (int step = 0; step < 500; ++step, Step()) {
            const Vec2 next = MoveTowards(body->Position(), {4, 3}, 0.2f);
            type == BodyType::Dynamic ? pull->SetTarget(next + Vec2{0, 0.002f}) : body->MovePosition(next);
        }
        // Held by its end, the item hangs straight down with its centre 1 below the hook, so a
        // hook at {4, 3} puts it at {4, 2}.
        EXPECT_TRUE(Near(item->Position(), {4, 2}, 0.05f)) << NameOf(type);
    }
}

TEST_F(JointTest, AJointCarriesItsLoadUntilItBreaks) {
    const Ref<RigidBody> sign = AddBody("Sign", {2, 3});
    const Ref<Ear> ear = Listen(sign);
    const Ref<FixedJoint> nail = sign->Object().AddComponent<FixedJoint>();
    nail->SetBreakForce(15);
    RunFor(0.3f);
    EXPECT_TRUE(Near(sign->Position(), {2, 3}));
    EXPECT_TRUE(Near(nail->ReactionForce(), {0, 9.81f}, 0.1f));
    // Doubling the mass raises the load from 9.81 to 19.62, past the break force of 15.
    sign->SetMass(2);
    RunFor(1);
    EXPECT_THAT(ear->Take(), testing::ElementsAre("break Sign"));
    // A broken joint is destroyed, so the reference to it turns empty.
    EXPECT_FALSE(nail);
    EXPECT_LT(sign->Position().y, 0);
}

TEST_F(JointTest, ARopeHangsSlackThenTautAndLetsGoOfWhatIsDestroyed) {
    const Ref<RigidBody> beam = AddBody("Beam", {});
    const Ref<RigidBody> load = AddBody("Load", {0, -1.5f});
    beam->SetType(BodyType::Static);
    const Ref<DistanceJoint> rope = load->Object().AddComponent<DistanceJoint>();
    rope->SetConnectedBody(beam);
    rope->SetDistance(3);
    rope->SetMaxDistanceOnly(true);
    Step(5);
    // The rope is 3 long and the load starts 1.5 below the beam, so at first it only falls. A rope
    // that also pushed would drive it down to 3 at once.
    EXPECT_GT(load->Position().y, -1.6f);
    Step(100);
    EXPECT_TRUE(Near(load->Position(), {0, -3}, 0.01f));
    Destroy(beam->Object());
    RunFor(1);
    EXPECT_LT(load->Position().y, -6);
}

TEST_F(JointTest, AJointTornFarPastItsReachBreaksHoweverStrong) {
    const Ref<RigidBody> beam = AddBody("Beam", {});
    beam->SetType(BodyType::Static);
    const Ref<RigidBody> hanging = AddBody("Hanging", {0, -1}, {0.2f, 0.2f});
    const Ref<DistanceJoint> rope = hanging->Object().AddComponent<DistanceJoint>();
    rope->SetConnectedBody(beam);
    rope->SetMaxDistanceOnly(true);
    const Ref<RigidBody> pinned = AddBody("Pinned", {4, -1}, {0.2f, 0.2f});
    const Ref<HingeJoint> pin = pinned->Object().AddComponent<HingeJoint>();
    pin->SetConnectedBody(beam);
    // Neither joint is given a break force, so a break heard here can only come from how far it is
    // torn.
    const Ref<Ear> ears[] = {Listen(hanging), Listen(pinned)};
    RunFor(0.5f);

    // Carried a little off, they pull their bodies after them; far off, they let go before the solver sees them.
    rope->SetConnectedAnchor({1.5f, 0});
    pin->SetConnectedAnchor({4, -2.5f});
    RunFor(1);
    for (const Ref<Ear>& ear : ears) EXPECT_TRUE(ear->Take().empty());
    // The body may still be swinging, so its distance from the anchor is checked and not its
    // position.
    EXPECT_LT(Distance(hanging->Position(), {1.5f, 0}), 1.01f);
    EXPECT_TRUE(Near(pinned->Position(), {4, -2.5f}, 0.01f));

    // The pin's anchor now jumps 4.5 up from where its body rests, against 1.5 in the move before.
    rope->SetConnectedAnchor({0, 4});
    pin->SetConnectedAnchor({4, 2});
    Step();
    EXPECT_THAT(ears[0]->Take(), testing::ElementsAre("break Hanging"));
    EXPECT_THAT(ears[1]->Take(), testing::ElementsAre("break Pinned"));
    // The break is heard within the step, and a frame is run before both references are expected
    // to be empty.
    RunFrames();
    EXPECT_FALSE(rope || pin);
}

}  // namespace
}  // namespace sandlark
