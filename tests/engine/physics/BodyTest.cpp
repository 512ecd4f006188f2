/*
 * Runs small scenes through the physics engine and checks motion, contacts, triggers and queries.
 * AddBody, AddBox and AddGround build the scene, Step advances it by fixed steps, and an Ear
 * attached by Listen writes down the contact and trigger events it hears. Take hands out those
 * events, and the tests rely on it to start a fresh list. A step lasts 0.02 seconds, so 50 steps
 * make a second, and most expected numbers follow from that. Tests that try several settings call
 * Restart first, so that no body of an earlier round remains.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace sandlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PhysicsTest, AMoveArrivesInSpiteOfDragAndOnlyADragThrows) {
    const Ref<RigidBody> body = AddBody("Crate", {});
    // Such drag would stop the body almost at once, and the shifted centre of mass would displace
    // it while turning. The move must arrive exactly in spite of both.
    body->SetLinearDrag(400);
    body->SetCenterOfMass({0.3f, 0});
    body->MovePosition({1, 0.5f});
    body->MoveRotation(380);
    Step();
    EXPECT_TRUE(Near(body->Position(), {1, 0.5f}));
    // The angle wraps: 380 - 360 = 20.
    EXPECT_NEAR(body->Rotation(), 20, 0.01f);
    EXPECT_EQ(body->Velocity(), Vec2());

    body->SetLinearDrag(0);
    // Each round asks for a move and then steps. A move of 0.1 per step of 0.02 seconds is a speed
    // of 5, which stays with the body afterwards.
    for (int step = 0; step < 5; ++step, Step()) body->MovePosition(body->Position() + Vec2{0.1f, 0});
    EXPECT_TRUE(Near(body->Velocity(), {5, 0}));
    // Half a unit is left to the target. Holding the body there must use up its speed instead of
    // letting it swing past.
    for (int step = 0; step < 50; ++step, Step()) body->MovePosition({2, 0});
    EXPECT_TRUE(Near(body->Velocity(), {}));
}

TEST_F(PhysicsTest, ImpulsesActAtOnceAndForcesForOneStep) {
    Physics::SetGravity({});
    const Ref<RigidBody> body = AddBody("Bullet", {});
    body->Object().SetActive(false);
    body->SetMass(2);
    // Impulse over mass gives 4 / 2 = 2, readable at once even though the object is inactive.
    body->AddImpulse({4, 0});
    EXPECT_EQ(body->Velocity(), (Vec2{2, 0}));
    body->Object().SetActive(true);
    body->AddForce({0, 100});
    // The force adds 100 / 2 · 0.02 = 1 in the first step. The second step shows that it is not
    // applied again.
    Step(2);
    EXPECT_TRUE(Near(body->Velocity(), {2, 1}));
    // A mirrored, larger scale changes the shape but must not touch the velocity, which a copy
    // takes over too.
    body->Object().SetLocalScale({-2, 2});
    Step();
    EXPECT_TRUE(Near(Instantiate(body)->Velocity(), {2, 1}));
}

TEST_F(PhysicsTest, NestedKinematicBodiesGoAlongAndDynamicAndStaticOnesStay) {
    Physics::SetGravity({});
    const Ref<RigidBody> loose = AddBody("Loose", {0, 5});
    const Ref<RigidBody> hip = AddBody("Hip", {});
    const Ref<RigidBody> bone = AddBody("Bone", {0, -3}, {1, 1}, hip->Object());
    const Ref<RigidBody> pin = AddBody("Pin", {0, 3}, {1, 1}, hip->Object());
    // Loose becomes a child while staying dynamic, so its parent's motion must not drag it along.
    loose->Object().SetParent(hip->Object());
    bone->SetKinematic(true);
    pin->SetType(BodyType::Static);
    RunFor(1);
    hip->SetVelocity({5, 0});
    // One second at speed 5 carries the hip, and with it the bone, 5 units to the right.
    Step(50);
    EXPECT_TRUE(Near(bone->Position(), {5, -3}));
    // The bone's box now reaches to x = 5.5, so a hit at 5.45 shows that its collider moved along
    // with it.
    EXPECT_THAT(Physics::OverlapPoint({5.45f, -3}), testing::SizeIs(1));
    EXPECT_TRUE(Near(loose->Position(), {0, 5}));
    EXPECT_TRUE(Near(pin->Position(), {0, 3}));
}

TEST_F(PhysicsTest, ASleeperWakesWhenItsSupportChanges) {
    // Each change takes the support from under a sleeping crate: moved away, set loose, switched
    // off, made flatter, or put on a layer that does not collide with the crate's.
    const std::function<void(RigidBody&)> changes[] = {
        [](RigidBody& shelf) {
            shelf.SetPosition({9, 0});
        },
        [](RigidBody& shelf) { shelf.SetKinematic(false); }, [](RigidBody& shelf) { shelf.SetSimulated(false); },
        [](RigidBody& shelf) {
            shelf.Object().SetLocalScale({1, 0.2f});
        },
        [](RigidBody& shelf) { shelf.Object().SetLayer(Layers::Index("Debris")); }};
    for (const auto& change : changes) {
        Restart();
        const Ref<RigidBody> shelf = AddBody("Shelf", {});
        const Ref<RigidBody> crate = AddBody("Crate", {0, 1});
        shelf->SetType(BodyType::Static);
        crate->Object().SetLayer(Layers::Index("Debris"));
        Step(60);
        // Without this the test would prove nothing, as a crate that is still awake falls anyway.
        ASSERT_TRUE(crate->IsSleeping());
        change(*shelf);
        Step(20);
        // The flattened shelf has its top at 0.1 and still catches the crate at 0.6, so the limit
        // lies just above that. The difference of addresses prints the index of the failing
        // change.
        EXPECT_LT(crate->Position().y, 0.7f) << &change - changes;
    }
}

// Also among a crowd of fixed colliders, where the check looks into the index instead of going through them all, and
// when the wall turns up while the bullet is already on its way.
TEST_F(PhysicsTest, BulletsDoNotPassThroughThinWalls) {
    const struct {
        int posts;
        bool late;
    } settings[] = {{0, false}, {150, false}, {0, true}};
    for (const auto [posts, late] : settings) {
        for (const BodyType type : ValuesOf<BodyType>()) {
            for (const float speed : {7.f, 33.f, 61.f, 500.f}) {
                Restart();
                Physics::SetGravity({});
                // The posts stand in a row at y = 5, from x = -30 to 44.5, clear of the bullet's
                // path along y = 0.
                for (int post = 0; post < posts; ++post) AddBox("Post", {post * 0.5f - 30, 5}, {0.2f, 0.2f});
                const Ref<RigidBody> bullet = AddBody("Bullet", {}, {0.1f, 0.03f});
                const Ref<Ear> ear = Listen(bullet);
                // Static and kinematic walls must stop a bullet without the continuous flag; a
                // dynamic wall is tested with it.
                bullet->SetContinuous(type == BodyType::Dynamic);
                bullet->SetMass(0.05f);
                bullet->SetVelocity({speed, 0});
                // Even the fastest bullet covers 2 units in this step and is still short of the
                // wall at 3.
                if (late) Step();
                const Ref<RigidBody> wall = AddBody("Wall", {3, 0}, {0.08f, 3});
                wall->SetType(type);
                Step(30);
                // A dynamic wall is pushed along by the hit, so the bullet is compared with where
                // the wall is now.
                EXPECT_LT(bullet->Position().x, wall->Position().x) << NameOf(type) << speed << " " << posts << late;
                // The wall is 0.08 thick and centred on 3, which puts its near face at 2.96.
                EXPECT_NEAR(ear->last.point.x, 2.96f, 0.15f);
                // The contact reports the speed before the impact, and speeds are capped at 100,
                // so 500 arrives as 100.
                EXPECT_TRUE(Near(ear->last.velocity, {std::min(speed, 100.f), 0}, 0.01f));
                EXPECT_TRUE(Near(ear->last.normal, {-1, 0}));
            }
        }
    }
}

TEST_F(PhysicsTest, AFastContinuousTriggerNoticesWhatItPassesWithinAStep) {
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        for (const bool continuous : {false, true}) {
            Restart();
            Physics::SetGravity({});
            const Ref<BoxCollider> wall = AddBox("Wall", {3, 0}, {0.05f, 3});
            const Ref<RigidBody> knife = AddBody("Knife", {}, {0.3f, 0.05f});
            knife->Object().GetComponent<Collider>()->SetTrigger(true);
            knife->SetType(type);
            knife->SetContinuous(continuous);
            const Ref<Ear> ear = Listen(knife), struck = Listen(wall);
            for (int step = 0; step < 10; ++step) {
                // Steps of 0.7 put the knife at 2.8 and then 3.5. It ends at 2.95 in the one and
                // begins at 3.35 in the other, so it never overlaps the wall, around 3, at the end
                // of a step. Just a check along the way can notice it.
                knife->MovePosition(knife->Position() + Vec2{0.7f, 0});
                Step();
            }
            EXPECT_GT(knife->Position().x, 6) << NameOf(type);
            // The wall is entered and left within one step, so both events are due; without the
            // flag there are none.
            const std::vector<std::string> passed =
                continuous ? std::vector<std::string>{"enter Wall", "exit Wall"} : std::vector<std::string>{};
            EXPECT_EQ(ear->Take(), passed) << NameOf(type) << continuous;
            EXPECT_EQ(struck->Take().size(), passed.size()) << NameOf(type) << continuous;
        }
    }
}

TEST_F(PhysicsTest, AContactStaysEachStepUntilItEnds) {
    AddGround();
    // Starting slightly above its resting height of 0.5 makes the crate land, so the contact
    // begins during the steps.
    const Ref<RigidBody> crate = AddBody("Crate", {0, 0.52f});
    const Ref<Ear> ear = Listen(crate);
    Step(5);
    ASSERT_THAT(ear->Take(), ElementsAre("hit Ground"));
    // How many of the first steps had contact depends on the landing, so later counts are taken
    // relative to this one.
    const size_t early = ear->contactStays.size();
    Step(10);
    EXPECT_EQ(ear->contactStays.size(), early + 10);
    EXPECT_EQ(ear->contactStays.back().otherCollider->Object().Name(), "Ground");
    EXPECT_TRUE(Near(ear->contactStays.back().normal, {0, 1}, 0.01f));

    crate->SetPosition({0, 3});
    Step(2);
    EXPECT_THAT(ear->Take(), ElementsAre("part Ground"));
    // The crate was lifted off before these steps, so no further stay may be counted.
    EXPECT_EQ(ear->contactStays.size(), early + 10);
}

TEST_F(PhysicsTest, AKinematicBodyThatAsksHearsStaticAndKinematicCollidersAndPassesThroughThem) {
    AddGround();
    const Ref<RigidBody> lift = AddBody("Lift", {3, 0.5f});
    lift->SetType(BodyType::Kinematic);
    const Ref<RigidBody> ghost = AddBody("Ghost", {0, 0.6f}, {0.5f, 0.5f});
    ghost->SetType(BodyType::Kinematic);
    const Ref<Ear> ghostEar = Listen(ghost);
    // A point inside the ground fetches its collider.
    const Ref<Ear> groundEar = Listen(Physics::OverlapPoint({0, -1}).at(0));
    Step(3);
    EXPECT_THAT(ghostEar->Take(), IsEmpty());

    ghost->SetKinematicContacts(true);
    // The half-unit box now reaches 0.05 below the ground's surface.
    ghost->SetPosition({0, 0.2f});
    Step();
    EXPECT_THAT(ghostEar->Take(), ElementsAre("hit Ground"));
    EXPECT_THAT(groundEar->Take(), ElementsAre("hit Ghost"));
    EXPECT_TRUE(Near(ghostEar->last.normal, {0, 1}, 0.01f));
    EXPECT_NEAR(ghostEar->last.point.y, 0, 0.05f);

    ghost->SetVelocity({5, 0});
    Step(25);
    // Half a second at speed 5 is 2.5 units. The ghost's front, at 2.75, is then inside the lift,
    // which begins at 2.5, and neither its course nor its height has changed. The ground contact
    // goes on, so it is not announced again.
    EXPECT_NEAR(ghost->Position().x, 2.5f, 0.01f);
    EXPECT_NEAR(ghost->Position().y, 0.2f, 0.001f);
    EXPECT_THAT(ghostEar->Take(), ElementsAre("hit Lift"));
    Step(25);
    // At x = 5 the ghost's back is at 4.75, past the lift's far side at 3.5.
    EXPECT_THAT(ghostEar->Take(), ElementsAre("part Lift"));

    ghost->SetPosition({0, 3});
    Step();
    EXPECT_THAT(ghostEar->Take(), ElementsAre("part Ground"));
    EXPECT_EQ(ghost->Velocity(), Vec2(5, 0));
}

TEST_F(PhysicsTest, AContactBouncesWhenItIsFasterThanTheLowerOfItsTwoThresholds) {
    // An empty threshold leaves the default, which lies between the two speeds: 0.5 stops and 2
    // bounces. A zero on either side lets 0.5 bounce, while 0.6 and 2 together do not, since the
    // lower one is still above 0.5.
    const struct {
        float speed;
        std::optional<float> ball, wall;
        float after;
    } cases[] = {
        {0.5f, 0, {}, -0.5f}, {0.5f, {}, 0, -0.5f}, {0.5f, {}, {}, 0}, {0.5f, 0.6f, 2, 0}, {2, {}, {}, -2},
    };
    for (const auto& [speed, ball, wall, after] : cases) {
        Restart();
        Physics::SetGravity({});
        const Ref<RigidBody> body = AddBody("Ball", {}, {0.2f, 0.2f});
        const Ref<Collider> face = body->Object().GetComponent<Collider>();
        face->SetBounciness(1);
        if (ball) face->SetBounceThreshold(*ball);
        // The key is left out entirely when the case has no value, so that the wall gets its
        // default.
        const std::string threshold = wall ? R"(, "bounceThreshold": )" + std::to_string(*wall) : "";
        Build(R"({"Wall": {"position": [1, 0], "components": {"BoxCollider": {"size": [0.2, 3])" + threshold + "}}}}");
        body->SetVelocity({speed, 0});
        // The gap between ball and wall is 0.8, which takes 80 steps at speed 0.5, so all cases
        // have hit well before the end.
        Step(150);
        // In the message, -1 stands for a threshold that was not set.
        EXPECT_NEAR(body->Velocity().x, after, 0.02f) << speed << ' ' << ball.value_or(-1) << ' ' << wall.value_or(-1);
    }
}

TEST_F(PhysicsTest, AConcaveBodyTouchesOnceHoweverItIsRebuilt) {
    const Ref<Ear> ground = Listen(AddGround());
    const Ref<SceneObject> arch = Build(R"({"Arch": {"position": [0, 0.2], "components": {"RigidBody": {},
        "PolygonCollider": {"paths": [[[-1, 0], [-1, 1], [0, 1], [1, 1], [1, 0], [0.6, 0], [0.6, 0.6], [-0.6, 0.6],
                                       [-0.6, 0]]]}}}})");
    Step(60);
    // The opening under the arch must stay free, while the beam above it counts as one collider.
    EXPECT_THAT(Physics::OverlapPoint({0, 0.3f}), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({0, 0.8f}, {3, 0.1f}), testing::SizeIs(1));
    // The new scale mirrors and widens the shape, which must not end the contact or report it a
    // second time.
    arch->SetLocalScale({-1.5f, 1});
    Step(10);
    EXPECT_THAT(ground->Take(), ElementsAre("hit Arch"));
    arch->SetActive(false);
    Step();
    EXPECT_THAT(ground->Take(), ElementsAre("part Arch"));
}

TEST_F(PhysicsTest, AShapeInTwoPiecesLiesAsTheExactOneAndKeepsItsNotch) {
    AddGround();
    // A gun: a barrel over a grip, with the notch for a hand between them.
    const char* gun = R"([[[0, 0], [0.1, 0], [0.15, 0.15], [0.8, 0.15], [0.8, 0.25], [-0.1, 0.25], [-0.1, 0.15]]])";
    std::vector<Ref<RigidBody>> guns;
    // Zero pieces keeps the exact shape and serves as the reference. The order of the list matters
    // below: guns[1] has two pieces and guns[2] has one.
    for (const int pieces : {0, 2, 1}) {
        // Three units per piece place the guns at 0, 6 and 3, too far apart to touch.
        const std::string at = std::to_string(3 * pieces), count = std::to_string(pieces);
        guns.push_back(Build(R"({"Gun": {"position": [)" + at + R"(, 0.1], "components": {"RigidBody": {},
            "PolygonCollider": {"paths": )" +
                             gun + R"(, "pieces": )" + count + "}}}}")
                           ->GetComponent<RigidBody>());
    }
    Step(150);
    EXPECT_NEAR(guns[1]->Rotation(), guns[0]->Rotation(), 1);
    EXPECT_NEAR(guns[2]->Rotation(), guns[0]->Rotation(), 1);
    // A gun that stayed level would make the two comparisons above meaningless.
    EXPECT_GT(std::abs(guns[0]->Rotation()), 5) << "it rests on its grip and the barrel's end";
    const auto notch = [](const Ref<RigidBody>& body) {
        // The guns have tipped over, so the spot in the notch is turned from the gun's own
        // coordinates into the world's.
        return Physics::OverlapPoint(body->Object().WorldPose().ToWorld({0.3f, 0.1f}));
    };
    EXPECT_THAT(notch(guns[0]), IsEmpty());
    EXPECT_THAT(notch(guns[1]), IsEmpty());
    EXPECT_THAT(notch(guns[2]), testing::SizeIs(1)) << "one piece fills it";
}

TEST_F(PhysicsTest, ALineThatCrossesItselfLandsWholeOnItsEdge) {
    AddGround();
    // A figure of eight, drawn from its crossing, with corners as sharp as a hand makes them.
    std::vector<Vec2> points;
    // Steps of 15 degrees make 25 points. The curve passes through its centre at 0, 180 and 360
    // degrees, so the line crosses itself there and ends where it began.
    for (int step = 0; step <= 24; ++step) {
        const float angle = Radians(15.f * step);
        points.push_back({1.2f * std::sin(angle), 0.5f * std::sin(2 * angle)});
    }
    const Ref<SceneObject> eight = Build(R"({"Eight": {"position": [0, 2], "rotation": 30, "components": {
        "RigidBody": {}, "LineCollider": {"width": 0.2}}}})");
    const Ref<LineCollider> line = eight->GetComponent<LineCollider>();
    line->SetPoints(points);
    Step(200);

    const Pose pose = eight->WorldPose();
    float lowest = INFINITY;
    for (size_t index = 1; index < points.size(); ++index) {
        const Vec2 middle = pose.ToWorld((points[index - 1] + points[index]) / 2);
        // Exactly one entry means that no segment has a gap and that overlapping parts do not list
        // the collider twice.
        EXPECT_THAT(Physics::OverlapPoint(middle), ElementsAre(Ref<Collider>(line))) << "segment " << index;
        lowest = std::min(lowest, pose.ToWorld(points[index]).y);
    }
    EXPECT_NEAR(lowest, 0.1f, 0.03f) << "it does not lie on the edge of its width";
    // At x = 0.6 the line runs at about 0.43 above and below, so the middle of the loop is well
    // clear of its width.
    for (const Vec2 hole : {Vec2{0.6f, 0}, Vec2{-0.6f, 0}}) {
        EXPECT_THAT(Physics::OverlapPoint(pose.ToWorld(hole)), IsEmpty()) << "a loop is filled";
    }
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedInsideItsOwnContact) {
    const Ref<Ear> ground = Listen(AddGround());
    const Ref<RigidBody> vase = AddBody("Vase", {0, 1});
    // The callback destroys, deactivates and adds bodies while the contact is being reported. The
    // count of 1 is the shard alone, for the vase leaves at once.
    Listen(vase)->onHit = [&] {
        Destroy(vase->Object());
        vase->Object().SetActive(false);
        AddBody("Shard", {5, 9});
        EXPECT_EQ(Physics::BodyCount(), 1);
    };
    RunFor(1);
    EXPECT_FALSE(vase);
    // The ground must hear the end of the contact although the other side is already gone.
    EXPECT_THAT(ground->Take(), ElementsAre("hit Vase", "part Vase"));
}

TEST_F(PhysicsTest, ATriggerSwitchedOnOverASleeperFires) {
    AddGround();
    const Ref<RigidBody> crate = AddBody("Crate", {0, 0.5f});
    const Ref<BoxCollider> zone = AddBox("Zone", {0, 1}, {1, 1});
    const Ref<Ear> inside = Listen(crate), around = Listen(zone);
    zone->SetTrigger(true);
    // The zone is off while the crate falls asleep, so switching it on is the one thing that can
    // cause an event.
    zone->SetEnabled(false);
    zone->Object().SetLayer(Layers::Index("Debris"));
    Step(60);
    // Discards the landing on the ground.
    inside->Take();
    zone->SetEnabled(true);
    Step(4);
    // A trigger reports a sleeping body without waking it.
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_THAT(inside->Take(), ElementsAre("enter Zone"));
    // Of the four steps the first brings the entry and the other three count as stays.
    EXPECT_EQ(around->stays, 3);

    // Moving the crate onto the zone's layer ends the overlap and moving it back starts a new one.
    // Together with the first entry and the final switching off, this gives the four events below.
    for (const char* layer : {"Debris", "Default"}) {
        crate->Object().SetLayer(Layers::Index(layer));
        Step();
    }
    zone->SetEnabled(false);
    Step();
    EXPECT_THAT(around->Take(), ElementsAre("enter Crate", "exit Crate", "enter Crate", "exit Crate"));
}

TEST_F(PhysicsTest, IgnoringOutlastsDeactivationUntilItIsUndone) {
    const Ref<Collider> ground = AddGround();
    const Ref<RigidBody> crate = AddBody("Crate", {0, 0.5f});
    const Ref<Collider> box = crate->Object().GetComponent<Collider>();
    crate->Object().SetActive(false);
    // The pair is set while the crate is inactive, and the null entry in the list is passed over.
    Physics::IgnoreCollisions(std::vector<Ref<Collider>>{box, nullptr, ground});
    crate->Object().SetActive(true);
    Step(15);
    EXPECT_LT(crate->Position().y, 0.1f);
    // The colliders are named in the opposite order here, so the pair has no direction. The crate,
    // by now sunk into the ground, is pushed back out to its resting height.
    Physics::IgnoreCollision(ground, box, false);
    Step(30);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ABoltThatLosesItsBodyJoinsTheOneAbove) {
    const Ref<RigidBody> crate = AddBody("Crate", {});
    const Ref<RigidBody> bolt = AddBody("Bolt", {2, 0}, {1, 0.1f}, crate->Object());
    const Ref<SceneObject> stuck = bolt->Object();
    RunFor(0.1f);
    // Just the body goes; the object and its collider stay and now count towards the crate's body.
    Destroy(bolt);
    RunFor(0.5f);
    // The ray starts inside the bolt's collider, which therefore is what it finds.
    const std::optional<RayHit> hit = Physics::Raycast(stuck->Position(), {1, 0}, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, crate);
}

TEST_F(PhysicsTest, QueriesSeeThisFramesChangesNearestFirst) {
    const Ref<Collider> far = AddBox("Far", {6, 0}, {1, 1});
    const Ref<Collider> near = AddBox("Near", {0, 9}, {1, 1});
    const Ref<Collider> zone = AddBox("Zone", {}, {1, 1});
    const Ref<RigidBody> probe = AddBody("Probe", {0, -5});
    zone->SetTrigger(true);
    Step();
    // No step follows these changes, so the queries must take them in themselves. Mirroring turns
    // the offset round, which centres the box on 4 - 1 = 3 and puts its near face at 2.5.
    near->Object().SetPosition({4, 0});
    near->SetOffset({1, 0});
    near->Object().SetMirrored(true);

    EXPECT_THAT(Physics::OverlapCircle({}, 5.6f, {LayerMask::Of("Map")}), IsEmpty());
    // The box reaches 6 units either way and touches both. The trigger at the origin is left out
    // unless the filter asks for everything.
    EXPECT_THAT(Physics::OverlapBox({}, {12, 1}), ElementsAre(near, far));
    EXPECT_THAT(Physics::OverlapPoint({}, QueryFilter::Everything()), ElementsAre(zone));
    // The direction need not have length one, and the distance may be infinite.
    EXPECT_TRUE(Near(Physics::Raycast({}, {9, 0}, INFINITY).value().point, {2.5f, 0}));
    // Without a direction the ray is a point, and it reports the collider it lies in.
    EXPECT_EQ(Physics::Raycast({6, 0}, {}, 100).value().collider, far);
    EXPECT_TRUE(Near(near->ClosestPoint({0, 3}), {2.5f, 0.5f}));
    probe->SetPosition({0, 0.7f});
    // The probe's front is at 0.5 and the near box begins at 2.5, which leaves 2.
    EXPECT_NEAR(Physics::Cast(*probe, {1, 0}, 10).at(0).distance, 2, 0.01f);
    // The circle sweeps heights 1 to 3 and passes above the boxes, which end at 0.5.
    EXPECT_THAT(Physics::CircleCast({2, 2}, 1, {1, 0}, 10), IsEmpty());
}

TEST_F(PhysicsTest, AQueryOnAFewLayersIgnoresACrowdOnOthersAndBreaksTiesByAge) {
    // Both boxes cover y = 0 and have their near face at 2.5, so the ray meets them at the same
    // distance and the older one must win.
    const Ref<Collider> older = AddBox("Older", {3, 0.4f}, {1, 1});
    const Ref<Collider> younger = AddBox("Younger", {3, -0.4f}, {1, 1});
    for (int index = 0; index < 200; ++index) {
        // Twenty columns and ten rows, as the index is divided in whole numbers. The lowest row is
        // at y = 2, away from all queries below.
        AddBox("Crowd", {index % 20 * 0.5f - 5, index / 20 * 0.5f + 2}, {0.3f, 0.3f})->Object().SetLayer(7);
    }
    Step();
    // Naming the layer and leaving the filter at its default must give the same answers.
    for (const QueryFilter filter : {QueryFilter{LayerMask::Of("Default")}, QueryFilter{}}) {
        EXPECT_EQ(Physics::Raycast({-6, 0}, {1, 0}, 20, filter).value().collider, older);
        EXPECT_THAT(Physics::OverlapBox({3, 0}, {0.2f, 0.2f}, 0, filter), ElementsAre(older, younger));
        EXPECT_EQ(Physics::CircleCast({-6, 0}, 0.1f, {1, 0}, 20, filter).size(), 2u);
    }
}

TEST_F(PhysicsTest, UnusableNumbersAreSkippedWithAWarning) {
    AddGround();
    const Ref<RigidBody> crate = AddBody("Crate", {0, 0.5f});
    // Besides infinite and undefined numbers, these include a box without height, a mass of zero,
    // a path whose points lie on one line and so enclose nothing, and an empty path.
    const std::function<void()> mistakes[] = {
        [&] {
            crate->AddForce({NAN, 0});
        },
        [&] {
            crate->AddImpulse({INFINITY, 0});
        },
        [&] { crate->MoveRotation(NAN); },
        [&] {
            crate->Object().SetPosition({NAN, 0});
        },
        [&] {
            AddBody("Flat", {}, {1, 0})->SetMass(0);
        },
        [&] {
            AddBox("Lost", {NAN, 0}, {1, 1});
        },
        [&] {
            Physics::Raycast({}, {NAN, 1}, 1);
        },
        [&] { Build(R"({"Line": {"components": {"PolygonCollider": {"paths": [[[0, 0], [1, 1], [2, 2]], []]}}}})"); }};
    for (const auto& mistake : mistakes) {
        // Clearing first ties the warning to the mistake that follows.
        log.clear();
        mistake();
        Step(2);
        EXPECT_THAT(log, testing::Not(IsEmpty())) << &mistake - mistakes;
        // The crate must still rest on the ground, unmoved by any bad value.
        EXPECT_TRUE(Near(crate->Position(), {0, 0.5f}, 0.03f));
    }
}

}  // namespace
}  // namespace sandlark
