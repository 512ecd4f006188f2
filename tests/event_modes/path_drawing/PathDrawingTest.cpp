/*
 * Draws strokes with simulated mouse and touch input and checks what the path records, shows and
 * hands on. Pointer events go from InputFeed through the input object to the path, which tests the
 * press, gathers points, feeds the line and calls back at the start and at the release. A finished
 * stroke blocks the input, so a test that draws again must first lift the block or open the scene
 * anew. The last test turns a drawn line into a physical body and lets it fall.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/path_drawing/LineRendererColliderGenerator.h"
#include "event_modes/path_drawing/Markers.h"
#include "event_modes/path_drawing/ProjectilePath.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "tests/core/CoreTest.h"

namespace sandlark::event_modes::path_drawing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Draws with the pointer as a mode does, on either kind of path, and keeps what the path hands on.
class Sketch final : public Component {
public:
    // Both paths are filled from the scene under their own names, although Construct picks just
    // one of them.
    void Describe(Fields& fields) override {
        FIELDS(_switcher, _camera, _lineRenderer);
        fields.Add("plain", plain);
        fields.Add("fenced", fenced);
    }

    // The input must exist and run before the path is given it. The path gets a bare pointer,
    // while this component keeps the ownership.
    void Construct(bool touch, bool isFenced) {
        if (touch) {
            input = std::make_unique<TouchInput>(this, _switcher);
        } else {
            input = std::make_unique<MouseInput>(this, _switcher);
        }
        input->StartUpdate();
        path = isFenced ? static_cast<ProjectilePath*>(&fenced) : &plain;
        path->Construct(input.get(), _camera);
        // The points arrive by value, so a kept stroke stays as it was when the path later clears
        // or reuses its list.
        path->SetPathCallbacks([this] { ++starts; }, [this](std::vector<Vec2> points) { strokes.push_back(points); });
        for (const char* name : {"down", "drag", "up"}) heard[name] = 0;
        path->PointerDown.Add(this, [this](Vec2) { ++heard["down"]; });
        path->PointerDrag.Add(this, [this](Vec2) { ++heard["drag"]; });
        path->PointerUp.Add(this, [this](Vec2) { ++heard["up"]; });
    }

    /// The points that the line shows.
    std::vector<Vec2> Shown() const {
        // Read from the line renderer rather than from the path's list, so that what is seen can
        // be compared with what was recorded.
        std::vector<Vec2> points;
        for (int index = 0; index < _lineRenderer->PositionCount(); ++index)
            points.push_back(_lineRenderer->Position(index));
        return points;
    }

    ProjectilePath plain;
    InterruptibleProjectilePath fenced;
    std::unique_ptr<DrawDrawUserInput> input;
    ProjectilePath* path = nullptr;
    int starts = 0;
    std::vector<std::vector<Vec2>> strokes;
    std::map<std::string, int> heard;

private:
    // The path goes first because it was constructed on the input and has to let go while that
    // still exists. Either may be missing if Construct never ran.
    void OnDestroy() override {
        if (path) path->Dispose();
        if (input) input->Dispose();
    }

    Ref<sandbox_screen::InterfaceWindowSwitcher> _switcher;
    Ref<Camera> _camera;
    Ref<LineRenderer> _lineRenderer;
};

/// A view 10 high over a ground on which one may draw, with the start at (-3, 0) and a fence at x = 1.
class PathDrawingTest : public core::CoreTest<Sketch> {
protected:
    // Can be called repeatedly in one test, as the loops do: a second call restarts first, so no
    // stroke, block or line is left from the turn before.
    void Open(bool touch = false, bool isFenced = true) {
        if (sketch) Restart();
        // The ground reaches 6 to either side and 4 up and down; the fence covers x from 0.8 to
        // 1.2 and y from -1 to 1. The decoy shares the start's layer but has no StartPointTarget,
        // which tells apart a test of the layer from a test of the component. The marker is
        // inactive, as it only serves as a template.
        Build(R"({
          "Camera": {"components": {"Camera": {"size": 5}}},
          "Switcher": {"components": {"InterfaceWindowSwitcher": {}}},
          "Ground": {"layer": "Drawable", "components": {"BoxCollider": {"size": [12, 8]}}},
          "Start": {"position": [-3, 0], "layer": "DrawStart", "components": {
            "BoxCollider": {"size": [0.6, 0.6]}, "StartPointTarget": {}}},
          "Decoy": {"position": [3, 0], "layer": "DrawStart", "components": {"BoxCollider": {"size": [0.6, 0.6]}}},
          "Fence": {"position": [1, 0], "layer": "Map", "components": {"BoxCollider": {"size": [0.4, 2]}}},
          "Line": {"components": {"LineRenderer": {"width": 0.2}}},
          "Refused": {"components": {"LineRenderer": {"width": 0.1}}},
          "Marker": {"active": false},
          "Sketch": {"components": {"Sketch": {
            "switcher": "Switcher", "camera": "Camera", "lineRenderer": "Line",
            "plain": {"followParticle": "Marker", "Layer": ["DrawStart"], "lineRenderer": "Line"},
            "fenced": {
              "followParticle": "Marker", "Layer": ["Drawable"], "lineRenderer": "Line", "firstCastLayerMask": ["DrawStart"],
              "interruptedPath": "Refused", "interruptibleLineMask": ["Map"]
            }
          }}}
        })");
        sketch = Find<Sketch>("Sketch");
        sketch->Construct(touch, isFenced);
        RunFrames(2);
    }

    // The tests speak in world units, while the input feed takes screen positions.
    static Vec2 Screen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
    // The pointer is moved and pressed within one frame, so the path never sees the button held at
    // the old place.
    void Press(Vec2 world) {
        InputFeed::MoveMouse(Screen(world));
        InputFeed::SetMouseButton(MouseButton::Left, true);
        RunFrames(1);
    }
    /// Moves there in steps of a tenth of a unit, a frame each.
    void MoveTo(Vec2 world) {
        // Starts from wherever the pointer is now, so calls can be chained. A move of 2 units
        // takes about 20 frames; the minimum of one step keeps a very short move from dividing by
        // zero and still runs a frame.
        const Vec2 from = Camera::Main()->ScreenToWorld(Input::MousePosition());
        const int steps = std::max(1, static_cast<int>(Distance(from, world) / 0.1f));
        for (int step = 1; step <= steps; ++step) {
            InputFeed::MoveMouse(Screen(Lerp(from, world, static_cast<float>(step) / steps)));
            RunFrames(1);
        }
    }
    void Release() {
        InputFeed::SetMouseButton(MouseButton::Left, false);
        RunFrames(1);
    }
    /// Whether the copy of the marker that follows the pointer shows.
    static bool MarkerShows() {
        // The template under the same name stays inactive, so an active object called Marker can
        // only be the copy.
        return std::ranges::any_of(SceneManager::Root().Children(),
                                   [](const auto& object) { return object->Name() == "Marker" && object->IsActive(); });
    }

    Ref<Sketch> sketch;
};

// The stroke goes 2 units to the right and then 1.5 up, and nothing may be handed on while the
// button is still down.
TEST_F(PathDrawingTest, AStrokeFromTheStartAddsAPointEachFifthOfAUnitAndHandsThemOnAtItsRelease) {
    Open();
    Press({-3, 0});
    EXPECT_EQ(sketch->starts, 1);
    MoveTo({-1, 0});
    MoveTo({-1, 1.5f});
    const std::vector<Vec2> shown = sketch->Shown();
    ASSERT_GE(shown.size(), 10u);
    EXPECT_TRUE(Near(shown.front(), {-3, 0}, 0.11f));
    // A point is added in the first frame in which the pointer is more than the least distance
    // from the last one. As the pointer moves up to 0.1 per frame, the gap can exceed that
    // distance by about as much, hence the slack of 0.11.
    for (size_t index = 1; index < shown.size(); ++index) {
        EXPECT_GT(Distance(shown[index - 1], shown[index]), ProjectilePath::MinPointDistance);
        EXPECT_LT(Distance(shown[index - 1], shown[index]), ProjectilePath::MinPointDistance + 0.11f);
    }
    EXPECT_THAT(sketch->strokes, IsEmpty());
    Release();
    ASSERT_THAT(sketch->strokes, SizeIs(1));
    // The stroke has to match the line exactly, so the release itself adds no further point.
    EXPECT_EQ(sketch->strokes.front(), shown);
    EXPECT_EQ(sketch->heard["up"], 1);
    EXPECT_EQ(sketch->Shown(), shown) << "the line went before it was cleared";

    // The input is blocked now: a second stroke starts nothing.
    Press({-3, 0});
    MoveTo({-3, 1});
    Release();
    EXPECT_EQ(sketch->starts, 1);
    EXPECT_THAT(sketch->strokes, SizeIs(1));
}

// The first press is on the ground but away from the start, the second hits the decoy, and the
// third is beyond the ground's left edge at -6. A refused press must stay refused while it is
// dragged and released.
TEST_F(PathDrawingTest, APressThatItsTestRefusesStartsNothing) {
    for (const Vec2 press : {Vec2{0, 2}, Vec2{3, 0}, Vec2{-7.5f, 0}}) {
        Open();
        Press(press);
        MoveTo(press + Vec2{1, 1});
        Release();
        EXPECT_EQ(sketch->starts, 0) << press.x;
        EXPECT_EQ(sketch->heard["down"] + sketch->heard["drag"] + sketch->heard["up"], 0) << press.x;
        EXPECT_FALSE(MarkerShows()) << press.x;
        EXPECT_THAT(sketch->Shown(), IsEmpty()) << press.x;
    }
}

// Uses the plain path. The press gives the first point, and a pointer at rest never gets far
// enough from it to give a second.
TEST_F(PathDrawingTest, AHeldButtonDragsEveryFrameButAddsOnlyTheFirstPointUntilItMoves) {
    Open(false, false);
    Press({-3, 0});
    RunFrames(5);
    EXPECT_EQ(sketch->heard["drag"], 1) << "only the first point is passed on";
    EXPECT_EQ(sketch->path->CurrentPointList.size(), 1u);
    EXPECT_THAT(sketch->Shown(), IsEmpty()) << "a line of one point shows";
    // The move of 0.3 has room for one more point at a spacing above 0.2 but not for two, and with
    // two points the line appears.
    MoveTo({-2.7f, 0});
    EXPECT_EQ(sketch->path->CurrentPointList.size(), 2u);
    EXPECT_THAT(sketch->Shown(), SizeIs(2));
}

// A tap is not a stroke: it is counted as a start, but neither the callback nor PointerUp hears of
// an end. Nor does it block the input, which is why the next press works without lifting a block.
TEST_F(PathDrawingTest, AReleaseWithOnePointForgetsTheStrokeAndTheNextPressStartsAgain) {
    Open();
    Press({-3, 0});
    RunFrames(3);
    Release();
    EXPECT_EQ(sketch->starts, 1);
    EXPECT_THAT(sketch->strokes, IsEmpty());
    EXPECT_EQ(sketch->heard["up"], 0);
    EXPECT_FALSE(sketch->path->IsDrawing());
    EXPECT_FALSE(MarkerShows());

    Press({-3, 0});
    MoveTo({-3, 1});
    Release();
    EXPECT_EQ(sketch->starts, 2);
    ASSERT_THAT(sketch->strokes, SizeIs(1));
    EXPECT_TRUE(Near(sketch->strokes.front().front(), {-3, 0}, 0.11f));
}

// In both cases the button comes up while the input is not listening, so the path still believes
// it is drawing when the input returns. The next press has to drop those points without handing
// them on, and then start afresh.
TEST_F(PathDrawingTest, AStrokeThatLostItsReleaseEndsAtTheNextPressInsteadOfGrowingFromIt) {
    // Looked up at each call, because Open builds a new switcher for every case.
    const auto switcher = [&] { return Find<sandbox_screen::InterfaceWindowSwitcher>("Switcher"); };
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the HUD hidden",
         [&] {
             switcher()->HideWindows();
             Release();
             switcher()->ShowWindows();
         }},
        {"the input blocked",
         [&] {
             sketch->input->SetBlock(true);
             Release();
             sketch->input->SetBlock(false);
         }},
    };
    for (const auto& [way, lose] : ways) {
        Open();
        Press({-3, 0});
        MoveTo({-3, 2});
        lose();
        EXPECT_TRUE(sketch->path->IsDrawing()) << way;
        EXPECT_THAT(sketch->strokes, IsEmpty()) << way;

        Press({-3, 0});
        EXPECT_THAT(sketch->Shown(), IsEmpty()) << way << ": the lost stroke stays";
        MoveTo({-2, 0});
        Release();
        ASSERT_THAT(sketch->strokes, SizeIs(1)) << way;
        // The lost stroke climbed to y = 2 and the new one runs along y = 0, so any point above
        // the slack must be left over from the lost one.
        for (const Vec2 point : sketch->strokes.front()) {
            EXPECT_LT(point.y, 0.11f) << way << ": the new stroke took the lost one's points";
        }
    }
}

// A refused segment is not added but shown on a line of its own, from the last good point to the
// pointer. The stroke stays alive, so the player can lead the pointer back round the obstacle.
TEST_F(PathDrawingTest, ASegmentAcrossTheFenceOrOffTheGroundIsRefusedAndDrawingGoesOnFromTheLastPoint) {
    Open();
    // A reference to the path's own list, so every later check sees the points as they are by
    // then.
    const std::vector<Vec2>& points = sketch->path->CurrentPointList;
    const auto farthest = [&](float Vec2::*axis) {
        return std::ranges::max(points | std::views::transform([&](Vec2 point) { return point.*axis; }));
    };
    const Ref<LineRenderer> refused = Find<LineRenderer>("Refused");
    Press({-3, 0});
    MoveTo({2, 0});
    // The fence begins at x = 0.8 and the line is 0.2 wide, so its middle has to stay 0.1 away, at
    // less than 0.7.
    EXPECT_LT(farthest(&Vec2::x), 0.8f - 0.1f) << "a point was taken on or past the fence";
    ASSERT_EQ(refused->PositionCount(), 2);
    EXPECT_EQ(refused->Position(0), points.back());
    EXPECT_TRUE(Near(refused->Position(1), {2, 0}, 0.01f));

    const size_t before = points.size();
    // Back on the near side the segment from the last point is clear again. The refused line must
    // vanish and points must be added once more.
    MoveTo({0, 1.08f});
    EXPECT_EQ(refused->PositionCount(), 0) << "the refused segment stays";
    EXPECT_GT(points.size(), before) << "drawing did not go on";

    // Over the fence's top, where a thin ray would pass, the line's width touches it.
    MoveTo({2, 1.08f});
    // The fence ends at y = 1 and the pointer passes at 1.08. The gap of 0.08 is less than half
    // the line's width of 0.1, so the segment is still refused.
    EXPECT_LT(farthest(&Vec2::x), 0.8f - 0.1f);

    // The same refusal for another reason: nothing is in the way here, but the ground ends at y =
    // 4.
    MoveTo({0, 4.6f});
    EXPECT_LT(farthest(&Vec2::y), 4) << "a point was taken off the ground";
    EXPECT_EQ(refused->PositionCount(), 2);

    // Letting go while a segment is refused still completes the stroke with the points taken so
    // far, and clears the refused line.
    Release();
    EXPECT_EQ(refused->PositionCount(), 0);
    EXPECT_THAT(sketch->strokes, SizeIs(1));
}

// Prohibiting freezes the stroke rather than dropping it: the marker goes at once and no points
// are added, but the release still hands on what was drawn.
TEST_F(PathDrawingTest, ProhibitingStopsTheStrokeWhereItIsAndAllowingLetsANewOneStart) {
    Open();
    Press({-3, 0});
    MoveTo({-3, 1});
    sketch->path->ProhibitDrawing();
    EXPECT_FALSE(MarkerShows());
    const size_t held = sketch->path->CurrentPointList.size();
    MoveTo({-3, 2});
    EXPECT_EQ(sketch->path->CurrentPointList.size(), held);
    Release();
    ASSERT_THAT(sketch->strokes, SizeIs(1)) << "the stroke under way did not complete";

    // The finished stroke blocked the input, so the block is lifted by hand. Otherwise the next
    // press would fail because of the block and would say nothing about the prohibition.
    sketch->input->SetBlock(false);
    Press({-3, 0});
    MoveTo({-2, 0});
    Release();
    EXPECT_EQ(sketch->starts, 1) << "a prohibited path starts a stroke";

    // No block needs lifting this time, since the refused press never became a stroke that could
    // set one.
    sketch->path->AllowDrawing();
    Press({-3, 0});
    EXPECT_TRUE(MarkerShows());
    MoveTo({-2, 0});
    Release();
    EXPECT_EQ(sketch->starts, 2);
    EXPECT_THAT(sketch->strokes, SizeIs(2));
}

// The finger that began the stroke owns it. While a second one is down, its moves add nothing, yet
// lifting it must still complete the stroke.
TEST_F(PathDrawingTest, OneFingerDrawsAndASecondSilencesItsDragsButNotItsRelease) {
    Open(true);
    // Each call is one event followed by one frame, so the path gets to see every single position.
    const auto touch = [&](int finger, Vec2 world, bool begin = false) {
        begin ? InputFeed::BeginTouch(finger, Screen(world)) : InputFeed::MoveTouch(finger, Screen(world));
        RunFrames(1);
    };
    touch(1, {-3, 0}, true);
    // Steps of a tenth of a unit, as in MoveTo. At up to about 0.3 between points, a drag of 0.9
    // still gives at least four, counting the first.
    for (float y = 0.1f; y <= 1; y += 0.1f) touch(1, {-3, y});
    const size_t drawn = sketch->path->CurrentPointList.size();
    ASSERT_GE(drawn, 4u);
    RunFrames(5);
    EXPECT_EQ(sketch->path->CurrentPointList.size(), drawn) << "a finger that stands still";

    // The first finger moves on by nearly a unit, which alone would have added several points.
    touch(2, {2, 3}, true);
    for (float y = 1.1f; y <= 2; y += 0.1f) touch(1, {-3, y});
    EXPECT_EQ(sketch->path->CurrentPointList.size(), drawn) << "a second finger on the screen";
    // The second finger stays on the screen, so the release has to be recognised for the finger
    // that drew, not by the screen becoming empty.
    InputFeed::EndTouch(1);
    RunFrames(1);
    ASSERT_THAT(sketch->strokes, SizeIs(1)) << "lifting the finger that drew, beside another, lost the stroke";
    EXPECT_EQ(sketch->strokes.front().size(), drawn);

    // The finger left behind neither draws nor ends anything.
    sketch->input->SetBlock(false);
    // With the block lifted, only the path's own rules keep the remaining finger from drawing or
    // from ending a stroke a second time.
    touch(2, {1, 3});
    InputFeed::EndTouch(2);
    RunFrames(1);
    EXPECT_THAT(sketch->strokes, SizeIs(1));
    EXPECT_EQ(sketch->starts, 1);
}

// The way crosses itself near (-1.67, 1), where a body built as one filled outline could have a
// hole or overlap itself.
TEST_F(PathDrawingTest, TheBodyOfADrawnLineIsOneSolidDynamicBodyAlongAllOfItEvenWhereItCrossesItself) {
    Open();
    Press({-3, 0});
    // A loop that crosses its own way and ends where it began.
    for (const Vec2 corner : {Vec2{-1, 1.5f}, Vec2{-1, 0.5f}, Vec2{-3, 2}, Vec2{-3, 0}}) MoveTo(corner);
    Release();
    ASSERT_THAT(sketch->strokes, SizeIs(1));
    const std::vector<Vec2> drawn = sketch->strokes.front();

    // Works from the line on the screen, which still shows the stroke because a release does not
    // clear it.
    LineRendererColliderGenerator generator(Find<LineRenderer>("Line"), std::make_shared<PhysicsMaterial2D>());
    const Ref<SceneObject> mesh = generator.GenerateMesh();
    EXPECT_EQ(mesh->Name(), "Mesh");
    EXPECT_FALSE(mesh->Parent());
    EXPECT_TRUE(mesh->GetComponent<LineRendererCollision>());
    const Ref<RigidBody> body = mesh->GetComponent<RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
    EXPECT_TRUE(body->Continuous());
    const Ref<LineRenderer> look = mesh->GetComponent<LineRenderer>();
    // The points are kept relative to the body, so the line moves with it. They have to be taken
    // through the body's pose before they can be compared with the drawn ones.
    EXPECT_FALSE(look->UsesWorldSpace());
    ASSERT_EQ(look->PositionCount(), static_cast<int>(drawn.size()));
    for (size_t index = 0; index < drawn.size(); ++index) {
        EXPECT_TRUE(Near(mesh->WorldPose().ToWorld(look->Position(static_cast<int>(index))), drawn[index]));
    }

    const Ref<Collider> solid = mesh->GetComponent<LineCollider>();
    // The middle of each segment must hit exactly this one collider: no hit would mean a gap, and
    // two would mean that the line was split into parts. The query is limited to the Default
    // layer, which leaves out the ground, the start and the fence.
    for (size_t index = 1; index < drawn.size(); ++index) {
        EXPECT_THAT(Physics::OverlapPoint((drawn[index - 1] + drawn[index]) / 2, {LayerMask::Of("Default")}),
                    ElementsAre(solid))
            << "segment " << index;
    }
    // It falls as one, and its look goes along.
    const float start = mesh->Position().y;
    RunFor(0.5f);
    EXPECT_LT(mesh->Position().y, start - 0.5f);
    // The middles are worked out anew from the line's points and the pose after the fall, so a
    // collider that lagged behind its look would be missed here.
    for (int index = 1; index < look->PositionCount(); ++index) {
        const Vec2 middle = mesh->WorldPose().ToWorld((look->Position(index - 1) + look->Position(index)) / 2);
        EXPECT_THAT(Physics::OverlapPoint(middle, {LayerMask::Of("Default")}), ElementsAre(solid))
            << "segment " << index;
    }
}

}  // namespace
}  // namespace sandlark::event_modes::path_drawing
