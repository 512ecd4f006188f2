/*
 * Draws ropes and bars between bodies, or from a body to a point in empty space, and checks that
 * they hold, follow, break and disappear as they should. The bodies are frozen first so that they
 * keep still during the stroke. Draw then makes the tool, and a second Freeze lets them go, so the
 * load comes on only when the joints are in place. From there the tests pull, throw, flip or
 * delete a body and watch the ends of the tool, the speeds and the references. A reference to a
 * tool turns false once the tool is gone, which is how breaking is noticed.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/WorldTest.h"
#include "world/joining_tools/Line.h"
#include "world/joining_tools/RopePresenter.h"

namespace sandlark::world {
namespace {

using namespace core;

// Tests of what ropes and bars have in common go through this list. Those about the stiffness or
// refitting of bars name their own types, as a rope would behave differently there.
constexpr ToolsType AllTools[] = {ToolsType::Rope, ToolsType::SteelBar, ToolsType::ToughSteelBar,
                                  ToolsType::FreeSteelBar};

class JoiningTools : public WorldTest {
protected:
    // Freeze works as a switch: the same action given again releases the item, and the tests do so
    // once their tools are drawn.
    Ref<Entity> PlaceFrozen(ItemsType type, Vec2 position, bool isFliped = false) {
        const Ref<Entity> item = Place(type, position, isFliped);
        Act(item, Actions::Freeze);
        return item;
    }

    /// Gives the tool, or none when the stroke made none.
    Ref<Entity> Draw(ToolsType type, Vec2 from, Vec2 to) {
        // Success is read from the container growing, and the newest entity is taken as the tool.
        // This holds only if nothing else is added or removed during the stroke.
        const size_t before = container->Entities().size();
        ChooseTool(type);
        Drag(from, to, 0.1f);
        // The default tool is put back so that a later press grabs a body instead of starting
        // another stroke.
        ChooseTool(ToolsType::Default);
        return container->Entities().size() > before ? container->Entities().back().As<Entity>() : nullptr;
    }

    /// Where its picture begins and ends.
    static std::pair<Vec2, Vec2> EndsOf(Ref<Entity> tool) {
        // A bar is pictured by one line with two points, kept in the line's own space and so
        // converted to world space here. The tool must exist, so a failed stroke may not be passed
        // in.
        if (!tool.As<RopePresenter>()) {
            const auto line = tool->Object().GetComponentInChildren<LineRenderer>();
            return {line->Object().ToWorld(line->Position(0)), line->Object().ToWorld(line->Position(1))};
        }
        // A rope has no such line. Its ends are the top of the first piece and the bottom of the
        // last, half a piece from their centres. The first piece's size serves for both, so the
        // pieces must be equally long.
        const auto pieces = tool->Object().GetComponentsInChildren<RopePiecePresenter>();
        const Vec2 top{0, pieces.front()->Size() / 2};
        return {pieces.front()->Object().ToWorld(top), pieces.back()->Object().ToWorld(-top)};
    }

    static bool ShowsLine() { return static_cast<bool>(SceneManager::Root().GetComponentInChildren<Line>()); }
};

TEST_F(JoiningTools, AToolStaysWhereItWasDrawnOnItsBodiesAndLeavesNothingBehind) {
    for (const ToolsType type : AllTools) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> first = PlaceFrozen(ItemsType::SteelBlock, {-1, 0}, true);
        const Ref<Entity> second = PlaceFrozen(ItemsType::Kettlebell, {1, 1});
        const Ref<Entity> tool = Draw(type, {-0.8f, 0.2f}, {0.9f, 0.9f});
        // The grips are given in each body's own space, so they stay valid when it moves, turns,
        // flips or grows. The first body is at -1 and flipped: the stroke starts at -0.8, 0.2 to
        // its right, which is -0.2 in its mirrored space. The second is at (1, 1), so (0.9, 0.9)
        // becomes (-0.1, -0.1).
        const auto expectAttached = [&] {
            EXPECT_TRUE(Near(EndsOf(tool).first, first->Object().ToWorld({-0.2f, 0.2f}), 0.04f));
            EXPECT_TRUE(Near(EndsOf(tool).second, second->Object().ToWorld({-0.1f, -0.1f}), 0.04f));
        };
        expectAttached();
        EXPECT_TRUE(first->IsPositionFixed() && second->IsPositionFixed());

        Act(first, Actions::Freeze);
        Act(second, Actions::Freeze);
        Press(first->Object().Position());
        MoveTo({6, 5}, 0.5f);
        RunFor(1);
        EXPECT_TRUE(Near(first->Object().Position(), {6, 5}, 0.3f));
        expectAttached();
        Release();
        RunFor(4);
        expectAttached();
        Act(first, Actions::Flip);
        // Growing moves the grip away from the body's centre: 0.1 in its own space is 0.25 in the
        // world at this scale. The tool has to be refitted to the new distance or its end would
        // come off the body.
        second->Object().SetLocalScale({2.5f, 2.5f});
        RunFor(6);
        expectAttached();

        // The tool was made after both items, so it is the last one and goes alone. The items must
        // then be free again, with no joint left under the container.
        container->RemoveLast();
        RunFrames(3);
        EXPECT_FALSE(first->IsPositionFixed() || second->IsPositionFixed());
        EXPECT_TRUE(container->Object().GetComponentsInChildren<Joint>().empty());
        container->RemoveAll();
    }
}

TEST_F(JoiningTools, AnAnchoredToolHoldsItsBodyUpAndGoesWhenThatBreaks) {
    for (const ToolsType type : AllTools) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> window = PlaceFrozen(ItemsType::Glass, {0, 0});
        // The stroke ends in empty space, which anchors the tool there. Released, the window has
        // nothing else to hold it up.
        const Ref<Entity> tool = Draw(type, {0, 0.3f}, {0, 2});
        Act(window, Actions::Freeze);
        RunFor(1);
        EXPECT_TRUE(Near(window->Object().Position(), {0, 0}, 0.03f));

        // Two units away at a speed of 30, the kettlebell strikes after about 0.07 seconds, well
        // within the half second that follows.
        BodyOf(Place(ItemsType::Kettlebell, {-2, 0})).SetVelocity({30, 0});
        RunFor(0.5f);
        EXPECT_TRUE(window->CheckBroken());
        EXPECT_FALSE(tool);
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(JoiningTools, AWeightSwingsOnAnAnchoredRopeWithoutStretchingIt) {
    const Ref<Entity> weight = PlaceFrozen(ItemsType::OneTon, {4, 3});
    const Vec2 anchor{0, 4};
    const Vec2 ring{0, 0.3f};
    // The rope's length is taken from the ring and not from the weight's centre: from (4, 3.3) to
    // (0, 4) is about 4.06. In the swing this distance may grow by 0.03 at most.
    const float length = Distance(anchor, weight->Object().ToWorld(ring));
    const Ref<Entity> rope = Draw(ToolsType::Rope, weight->Object().ToWorld(ring), anchor);
    Act(weight, Actions::Freeze);

    float leftmost = 0;
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        ASSERT_LT(Distance(anchor, weight->Object().ToWorld(ring)), length + 0.03f);
        // The stroke began at the weight, yet the ring is looked for at the second end: the pieces
        // of an anchored rope are expected to run from the anchor to the body.
        ASSERT_TRUE(Near(EndsOf(rope).second, weight->Object().ToWorld(ring), 0.06f));
        leftmost = std::min(leftmost, weight->Object().Position().x);
    }
    // Let go 4 to the right of the anchor, the weight must come past 3 on the left, so a rope that
    // eats up much of the swing fails too.
    EXPECT_LT(leftmost, -3);
}

TEST_F(JoiningTools, AWhippedRopeStaysInOnePieceAndComesToRest) {
    const Ref<Entity> parcel = PlaceFrozen(ItemsType::PaperBox, {4, -3.2f});
    const Ref<Entity> block = PlaceFrozen(ItemsType::SteelBlock, {-6, -3.1f});
    const Ref<Entity> rope = Draw(ToolsType::Rope, {4, -3.2f}, {-6, -3.1f});
    const auto pieces = rope->Object().GetComponentsInChildren<RopePiecePresenter>();
    for (const Ref<Entity>& end : {parcel, block}) Act(end, Actions::Freeze);

    Press({4, -3.2f});
    for (const Vec2 target : {Vec2{-2, 3}, Vec2{2, 0}, Vec2{0, -3}}) {
        MoveTo(target, 0.3f);
        for (size_t index = 1; index < pieces.size(); ++index) {
            // Neighbouring pieces drifting apart are the first sign of a rope coming undone, while
            // its two ends could still look right.
            ASSERT_LT(Distance(pieces[index - 1]->Object().Position(), pieces[index]->Object().Position()), 0.4f);
        }
    }
    RunFor(0.5f);
    Release();
    RunFor(8);
    // Sleeping is stricter than slow: the solver puts a body to sleep only after it has stayed
    // nearly still for a while, so a rope that keeps trembling fails.
    EXPECT_TRUE(pieces.front()->RopeRigidbody()->IsSleeping());
}

// Mirrored, a body takes its ends of the joints to its other side, away from the anchors, until the bars are refitted.
TEST_F(JoiningTools, AThingHeldByAnchoredBarsFlipsWhereItIs) {
    for (const ToolsType type : {ToolsType::SteelBar, ToolsType::ToughSteelBar, ToolsType::FreeSteelBar}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> gun = PlaceFrozen(ItemsType::BigMachineGun, {0, GroundY + 0.4f});
        // The two bars lead up to anchors on either side, so the gun hangs between them and cannot
        // simply swing out of the way when it is mirrored.
        Draw(type, {-0.6f, GroundY + 0.35f}, {-2, 0});
        Draw(type, {0.5f, GroundY + 0.3f}, {1.5f, 1.5f});
        Act(gun, Actions::Freeze);
        RunFor(1);
        // The place is noted after a second of hanging, so that the sag on release is not mistaken
        // for a shift caused by flipping.
        const Vec2 place = gun->Object().Position();
        // An even number of flips brings the gun back to its first facing, so its place can be
        // compared with the one noted. The height is checked in each frame, since a gun flung down
        // could be back up by the end.
        for (int flip = 0; flip < 4; ++flip) {
            Act(gun, Actions::Flip);
            for (int frame = 0; frame < 30; ++frame) {
                RunFrames();
                ASSERT_GT(gun->Object().Position().y, GroundY) << "flip " << flip << ", frame " << frame;
            }
        }
        EXPECT_TRUE(Near(gun->Object().Position(), place, 0.3f));
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(JoiningTools, OfTheAnchoredBarsOnlyTheToughOneKeepsItsBodyFromSwinging) {
    for (const ToolsType type : {ToolsType::SteelBar, ToolsType::ToughSteelBar, ToolsType::FreeSteelBar}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> box = PlaceFrozen(ItemsType::Box, {3, 2});
        Draw(type, {3, 2}, {0, 2});
        Act(box, Actions::Freeze);
        RunFor(1);
        // The bar is 3 long and its anchor is at height 2. A bar that turns about the anchor lets
        // the box down to 2 - 3 = -1, while the tough one keeps it level at 2.
        EXPECT_NEAR(box->Object().Position().y, type == ToolsType::ToughSteelBar ? 2 : -1, 0.1f);
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(JoiningTools, ARagdollIsHoistedOnAToolWhichGoesWhenTheRagdollIsDeleted) {
    for (const ToolsType type : AllTools) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> ragdoll = Place(RagdollType::Default, {0, -2.5f});
        const Ref<Entity> weight = PlaceFrozen(ItemsType::SteelBlock, {0, 0});
        RunFor(1.5f);
        const Ref<SceneObject> head = ragdoll->Object().Find("Body/Head");
        // The head's position is read only after the ragdoll has had time to settle, as the stroke
        // must end on the head where it is now.
        const Ref<Entity> tool = Draw(type, {0, 0}, head->Position());
        Act(weight, Actions::Freeze);
        Press({0, 0});
        MoveTo({0, 5}, 1);
        RunFor(2);
        EXPECT_GT(head->Position().y, 2);
        EXPECT_TRUE(Near(EndsOf(tool).second, head->Position(), 0.1f));

        // Only the ragdoll is removed, and the weight is still there and held by the pointer.
        // Losing one of its two bodies must be enough for the tool to go.
        container->RemoveTarget(ragdoll);
        RunFrames(3);
        EXPECT_FALSE(tool);
        Release();
        container->RemoveAll();
        RunFrames();
    }
}

// Dragged along its grid, a block carries the end of a tough bar far from the thing at its other end, which ropes
// hold to the empty space. Pulled about, that thing must not be flung from one side of its ropes to the other (until
// the solver turns the lot into NaN): the bar's joints, torn far past their reach, break and the bar goes.
TEST_F(JoiningTools, ABarTornFarApartBreaksRatherThanFightTheRopes) {
    const Ref<Entity> block = PlaceFrozen(ItemsType::Block27, {-1, 0});
    const Ref<Entity> syringe = PlaceFrozen(ItemsType::HealSyringe, {1.5f, 0});
    const Ref<Entity> bar = Draw(ToolsType::ToughSteelBar, {-0.9f, 0}, {1.5f, 0});
    const Vec2 anchors[] = {{1, 2.5f}, {3, 2}};
    Draw(ToolsType::Rope, {1.5f, 0}, anchors[0]);
    Draw(ToolsType::Rope, {1.55f, 0}, anchors[1]);
    Act(syringe, Actions::Freeze);
    RunFor(0.5f);

    Press(block->Object().Position());
    // The block stays where it is dragged, so this stretches a bar of 2.4 to several times its
    // length within a tenth of a second.
    MoveTo({8, 9}, 0.1f);
    Release();
    RunFor(0.5f);
    Press(syringe->Object().Position());
    for (const Vec2 to : {Vec2{-1, 4}, Vec2{4, 5}, Vec2{0, 6}}) MoveTo(to, 0.1f);
    Vec2 last = syringe->Object().Position();
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // The search covers the whole scene because a NaN in one body spreads through joints and
        // contacts to others. The path in the message tells which body was hit first.
        for (const Ref<RigidBody>& body : SceneManager::Root().GetComponentsInChildren<RigidBody>()) {
            ASSERT_TRUE(body->Position().IsFinite()) << body->Object().Path() << " at frame " << frame;
        }
        // The first 31 frames are left for the syringe to catch up with the pointer, which still
        // holds it. After that a step of 0.2 in one frame would mean that it is being flung about.
        if (frame > 30) {
            ASSERT_LT(Distance(syringe->Object().Position(), last), 0.2f) << "at frame " << frame;
        }
        last = syringe->Object().Position();
    }
    Release();
    RunFor(2);
    EXPECT_FALSE(bar);
    EXPECT_TRUE(Near(block->Object().Position(), {8, 9}, 0.5f));
    // The ropes are about 2.55 and 2.47 long, so 2.7 leaves room for the syringe's centre lying
    // off the grips, but not for a torn or stretched rope.
    for (const Vec2 anchor : anchors) EXPECT_LT(Distance(syringe->Object().Position(), anchor), 2.7f);
}

TEST_F(JoiningTools, WheelsBarsAndAnEngineMakeACartThatDrives) {
    const Ref<Entity> engine = PlaceFrozen(ItemsType::Engine, {-10, -2.4f});
    const Ref<Entity> rear = PlaceFrozen(ItemsType::Tire, {-11, -3.1f});
    const Ref<Entity> front = PlaceFrozen(ItemsType::WoodenWheel, {-9, -3.1f});
    for (const Ref<Entity>& wheel : {rear, front}) {
        // Both bars of a wheel meet at one point close to its centre. They start from two points
        // on the engine, so they form a triangle that holds the wheel in place and still lets it
        // turn.
        const Vec2 nearHub = wheel->Object().Position() + Vec2{0.1f, 0.05f};
        Draw(ToolsType::FreeSteelBar, {-10.15f, -2.25f}, nearHub);
        Draw(ToolsType::FreeSteelBar, {-9.8f, -2.6f}, nearHub);
    }
    Draw(ToolsType::FreeSteelBar, rear->Object().Position(), front->Object().Position());
    // The parts are released only when the five bars are in place, otherwise the frame would sag
    // while it is being built.
    for (const Ref<Entity>& part : {engine, rear, front}) Act(part, Actions::Freeze);
    RunFor(1);
    Act(engine, Actions::Active);
    RunFor(4);

    EXPECT_GT(engine->Object().Position().x, 0);
    EXPECT_NEAR(engine->Object().Position().y, -2.4f, 0.15f);
    for (const Ref<Entity>& wheel : {rear, front}) {
        // A wheel that rolls without slipping moves at its turning speed in radians times its
        // radius, 0.38. Turning clockwise is negative and drives to the right, hence the minus:
        // -360 degrees a second gives about 6.28 * 0.38 = 2.39.
        EXPECT_NEAR(-Radians(BodyOf(wheel).AngularVelocity()) * 0.38f, BodyOf(wheel).Velocity().x, 0.8f) << "it skids";
    }
}

TEST_F(JoiningTools, OnlyThePlainBarSnapsUnderAGreatBlow) {
    for (const ToolsType type : {ToolsType::SteelBar, ToolsType::ToughSteelBar}) {
        PlaceFrozen(ItemsType::SteelBlock, {0, 0});
        const Ref<Entity> weight = PlaceFrozen(ItemsType::OneTon, {2, 0});
        const Ref<Entity> bar = Draw(type, {0, 0}, {2, 0});
        Act(weight, Actions::Freeze);
        RunFor(1);
        // Between two bodies even the plain bar holds the weight out level, unlike one anchored in
        // empty space, which lets its body swing down.
        EXPECT_TRUE(Near(weight->Object().Position(), {2, 0}, 0.03f));
        // The block at the other end stays frozen, so the blow along the bar goes into the joints
        // instead of carrying both bodies away.
        BodyOf(weight).SetVelocity({20, 0});
        RunFor(0.2f);
        EXPECT_EQ(static_cast<bool>(bar), type == ToolsType::ToughSteelBar);
        container->RemoveAll();
        RunFrames();
    }
}

// A light thing barred to two ragdolls far apart, and one of them pulled into the ground by its foot.
TEST_F(JoiningTools, BarsFromALightThingToTwoRagdollsHoldCalmlyWhenOneIsPulled) {
    for (const ToolsType first : {ToolsType::SteelBar, ToolsType::ToughSteelBar}) {
        SCOPED_TRACE(NameOf(first));
        const Ref<Entity> near = Stand(10, true);
        const Ref<Entity> far = Stand(1.5f);
        const Ref<Entity> syringe = Place(ItemsType::HealSyringe, {9.3f, -3.3f});
        RunFor(1);
        // The bar to the near foot is a plain one in both rounds, and only the bar to the far
        // ragdoll changes its type.
        ASSERT_TRUE(Draw(ToolsType::SteelBar, syringe->Object().Position(), Limb(near, "FrontLeg/Foot").Position()));
        RunFor(1);
        ASSERT_TRUE(Draw(first, Limb(far, "FrontArm/UpperArm").Position(), syringe->Object().Position()));
        RunFor(1);
        const Vec2 foot = Limb(near, "FrontLeg/Foot").Position();
        Press(foot);
        MoveTo(foot + Vec2{1.5f, -1}, 0.3f);
        RunFor(1);
        Release();

        float fastest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            for (const Ref<RigidBody>& body : SceneManager::Root().GetComponentsInChildren<RigidBody>()) {
                // Bodies that are not live take no part in the simulation, so their state says
                // nothing about how calm the scene is.
                if (!body->IsLive()) continue;
                ASSERT_TRUE(body->Position().IsFinite()) << body->Object().Path();
                // The bound on x catches a body thrown out through the side walls, which could be
                // slow again by then and pass the check of speed.
                ASSERT_LT(std::abs(body->Position().x), 19.f) << body->Object().Path();
                fastest = std::max(fastest, body->Velocity().Length());
            }
        }
        EXPECT_LT(fastest, 20);
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(JoiningTools, ALimbHeldFarFromItsAnchorByAToughBarStaysCalmWhenTheRagdollIsPulled) {
    const Ref<Entity> ragdoll = Stand(-8);
    RunFor(1);
    const Vec2 forearm = Limb(ragdoll, "FrontArm/Forearm").Position();
    ASSERT_TRUE(Draw(ToolsType::ToughSteelBar, forearm, {9, 5}));
    RunFor(1);
    Drag(Limb(ragdoll, "Chest").Position(), {-3, 4}, 0.3f);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        for (const Ref<RigidBody>& body : SceneManager::Root().GetComponentsInChildren<RigidBody>()) {
            if (!body->IsLive()) continue;
            ASSERT_TRUE(body->Position().IsFinite()) << body->Object().Path();
        }
    }
    // A tough bar in empty space keeps its body from moving, so the forearm must be where it was
    // before the stroke, although the chest was pulled several units away.
    EXPECT_TRUE(Near(Limb(ragdoll, "FrontArm/Forearm").Position(), forearm, 0.05f));
}

TEST_F(JoiningTools, AToughBarFromALightThingToAHeadStaysCalmWhenTheRagdollIsSwungAbout) {
    const Ref<Entity> ragdoll = Stand(4, false, RagdollType::Strumbo);
    const Ref<Entity> syringe = Place(ItemsType::HealSyringe, {-3, -3.3f});
    RunFor(1);
    ASSERT_TRUE(Draw(ToolsType::ToughSteelBar, syringe->Object().Position(), Limb(ragdoll, "Head").Position()));
    RunFor(1);
    Press(Limb(ragdoll, "FrontArm/UpperArm").Position());
    for (const Vec2 point : {Vec2{-3, 4}, Vec2{6, 6}, Vec2{-6, 2}, Vec2{5, 7}, Vec2{-4, 5}, Vec2{3, 3}})
        MoveTo(point, 0.3f);

    float fastest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The pointer holds on for 100 frames, the next 100 let the swinging die down, and only
        // the last 100 count towards the top speed. The check for finite positions runs from the
        // start.
        if (frame == 100) Release();
        RunFrames();
        for (const Ref<RigidBody>& body : SceneManager::Root().GetComponentsInChildren<RigidBody>()) {
            if (!body->IsLive()) continue;
            ASSERT_TRUE(body->Position().IsFinite()) << body->Object().Path() << " at frame " << frame;
            if (frame >= 200) fastest = std::max(fastest, body->Velocity().Length());
        }
    }
    EXPECT_LT(fastest, 20);
}

TEST_F(JoiningTools, ABarWhoseEndsHaveMetIsFittedAnewWithoutLosingItsShape) {
    for (const ToolsType type : {ToolsType::SteelBar, ToolsType::ToughSteelBar, ToolsType::FreeSteelBar}) {
        SCOPED_TRACE(NameOf(type));
        const Ref<Entity> first = PlaceFrozen(ItemsType::Box, {0, 0});
        const Ref<Entity> second = PlaceFrozen(ItemsType::Box, {2, 0});
        const Ref<Entity> bar = Draw(type, {0, 0}, {2, 0});
        ASSERT_TRUE(bar);
        // Both grips now lie at the same point, so the bar has no length and no direction to be
        // fitted by. The change of scale then asks for exactly such a fitting.
        second->Object().SetPosition({0, 0});
        first->Object().SetLocalScale({1.2f, 1.2f});
        RunFrames(2);
        // Taking the log out empties it, so the lines of one bar are not counted again for the
        // next.
        for (const std::string& line : std::exchange(log, {}))
            EXPECT_EQ(line.find("unusable"), std::string::npos) << line;
        container->RemoveAll();
        RunFrames();
    }
}

TEST_F(JoiningTools, AFailedStrokeLeavesNeitherToolNorLine) {
    const Ref<Entity> box = PlaceFrozen(ItemsType::Box, {0, 0});
    // The strokes fail for different reasons, but Draw reports them alike, as a container that has
    // not grown. The first is only 0.12 long although it leaves the box, whose edge is at 0.32.
    EXPECT_FALSE(Draw(ToolsType::Rope, {0.3f, 0}, {0.42f, 0})) << "too short";
    EXPECT_FALSE(Draw(ToolsType::Rope, {-0.2f, 0}, {0.2f, 0})) << "on one body";
    EXPECT_FALSE(Draw(ToolsType::Rope, {3, 3}, {0, 0})) << "from empty space";
    EXPECT_FALSE(Draw(ToolsType::Spring, {0, 0}, {3, 3})) << "no such template";

    ChooseTool(ToolsType::Rope);
    Press({0, 0});
    MoveTo({2, 2});
    EXPECT_TRUE(ShowsLine());
    // The box is moved from under the start of the stroke while the pointer is down, so the
    // release finds no body there and must make nothing. The box itself is the one entity left.
    box->Object().SetPosition({-3, 0});
    Release();
    EXPECT_EQ(container->Entities().size(), 1u) << "the body has left";
    EXPECT_FALSE(ShowsLine());

    Press({-3, 0});
    EXPECT_TRUE(ShowsLine());
    // The body goes in the middle of a stroke. The line has to vanish by itself within two frames,
    // and moving the pointer or releasing it afterwards must bring back neither line nor tool.
    container->RemoveAll();
    RunFrames(2);
    EXPECT_FALSE(ShowsLine()) << "the body is gone, though the pointer has not moved";
    MoveTo({2, 2}, 0.1f);
    EXPECT_FALSE(ShowsLine());
    Release();
    EXPECT_TRUE(container->Entities().empty());
}

}  // namespace
}  // namespace sandlark::world
