/*
 * Tests what pointer input does to events, the camera and picks, by feeding raw mouse or touch
 * input and running frames. Start builds the scene for one kind of pointer and records presses and
 * releases as text. Down, Move and Up then advance a frame each, so a test reads as the sequence
 * of frames the game sees.
 */
#include <gmock/gmock.h>

#include "core/camera/CameraFollow.h"
#include "core/entities/Entity.h"
#include "core/input/FlappyInput.h"
#include "core/input/InputRoot.h"
#include "core/raycast/RayCaster.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "tests/core/CoreTest.h"

namespace sandlark::core {
namespace {

using testing::ElementsAre;

/// The screen is 2000 x 1000 pixels and shows 20 x 10 units, so a unit is 100 pixels.
class PointerTest : public CoreTest<Entity> {
protected:
    static constexpr Vec2 Middle{1000, 500};

    // The two helpers were built on cameras of the old scene, so they go before Restart, and the
    // options are set before it so that the restarted engine has them.
    void Start(bool touch) {
        cameraFollow.reset();
        rayCaster.reset();
        options.mobile = touch;
        options.screenSize = Middle * 2;
        Restart();
        events.clear();
        Build(R"({"Cameras": {"extends": "Scene/Cameras"}, "Input": {"extends": "Scene/Input"}})");
        const Ref<VirtualCamera> follow = Find<VirtualCamera>("Cameras/FollowCamera");
        rayCaster.emplace(Camera::Main());
        cameraFollow.emplace(FreeCamera(), follow, Find<VirtualCamera>("Cameras/MiniGameCamera"));
        Root().Construct(Camera::Main(), FreeCamera(), follow, *rayCaster);

        IInput& input = *Root().Input();
        input.StartedClick.Add(Root(), [this](Vec2) { events.push_back("press"); });
        input.EndedClick.Add(Root(), [&](Vec2) { events.push_back(input.IsTapped() ? "tap" : "end"); });
        RunFrames();
    }

    // The mouse, or a finger on a phone. Each takes one frame.
    void Down(Vec2 point, int finger = 0) {
        if (options.mobile) {
            InputFeed::BeginTouch(finger, point);
        } else {
            InputFeed::MoveMouse(point);
            InputFeed::SetMouseButton(MouseButton::Left, true);
        }
        RunFrames();
    }
    void Move(Vec2 point, int finger = 0) {
        options.mobile ? InputFeed::MoveTouch(finger, point) : InputFeed::MoveMouse(point);
        RunFrames();
    }
    void Up(int finger = 0) {
        options.mobile ? InputFeed::EndTouch(finger) : InputFeed::SetMouseButton(MouseButton::Left, false);
        RunFrames();
    }
    void Drag(Vec2 from, Vec2 way) {
        Down(from);
        Move(from + way);
        Up();
    }
    /// Gives the zoom afterwards.
    float Wheel(float notches) {
        InputFeed::TurnWheel(notches);
        RunFrames();
        return FreeCamera().OrthographicSize();
    }

    InputRoot& Root() { return *Find<InputRoot>("Input"); }
    VirtualCamera& FreeCamera() { return *Find<VirtualCamera>("Cameras/ActionCamera"); }
    Vec2 View() { return FreeCamera().Object().Position(); }
    std::string Picked(Vec2 point) {
        const Ref<Entity> entity = rayCaster->TryGetEntity<Entity>(point);
        return entity ? entity->Object().Name() : "nothing";
    }

    std::optional<RayCaster> rayCaster;
    std::optional<CameraFollow> cameraFollow;
    std::vector<std::string> events;
};

/// Runs with the mouse and with a finger.
class EitherPointerTest : public PointerTest, public testing::WithParamInterface<bool> {
protected:
    EitherPointerTest() { Start(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Touch, EitherPointerTest, testing::Bool());

TEST_P(EitherPointerTest, ATapStraysFivePixelsAtMost) {
    // 3 and 4 pixels make a distance of exactly 5, which still counts as a tap; 5.1 does not.
    Drag(Middle, {3, 4});
    Drag(Middle, {5.1f, 0});
    EXPECT_THAT(events, ElementsAre("press", "tap", "press", "end"));
}

TEST_P(EitherPointerTest, TheWorldFollowsADragUpToTheBounds) {
    Down(Middle);
    Move(Middle + Vec2{200, -100});
    // The view moves against the drag by the share of the screen crossed: 200 of 2000 and 100 of
    // 1000 pixels are both a tenth, and both give 1.1 units. A whole screen would give 11, so the
    // next move stops at the bounds.
    EXPECT_TRUE(Near(View(), {-1.1f, 1.1f}));
    Move(Middle + Vec2{2000, -1000});
    EXPECT_TRUE(Near(View(), {-9.38f, 5.47f}));
}

TEST_P(EitherPointerTest, AFlickGlidesOnUntilTheNextPress) {
    Drag(Middle, {100, 0});
    RunFor(2);
    // 100 pixels drag the view 0.55 units, and the glide carries it to about nine times that,
    // 4.95.
    EXPECT_TRUE(Near(View(), {-9 * 0.55f, 0}, 0.2f));

    Drag(Middle, {-100, 0});
    Down(Middle);
    const Vec2 caught = View();
    Up();
    RunFor(1);
    // Exact equality: the press has to stop the glide fully, and the release must not start it
    // again.
    EXPECT_EQ(View(), caught);
}

// The first four drags each have one reason not to pan: the box, the panel, the inactive scroller,
// OnAdActive. The last starts where the previous two did and does pan, which shows that the
// suspension was what stopped those.
TEST_P(EitherPointerTest, ADragFromAnEntityOrTheInterfaceOrWhileSuspendedDoesNotPan) {
    Build(R"({"Box": {"components": {"Entity": {}, "BoxCollider": {}}},
        "Hud": {"layer": "UI", "components": {"Canvas": {}}, "children": {
            "Panel": {"components": {"UiRect": {"offset": [500, 0], "size": 300}, "Image": {"rayTarget": true}}}}}})");
    RunFrames();
    Drag(Middle, {200, 0});
    Drag(Middle + Vec2{460, 0}, {200, 0});
    Root().MapScroller()->SetActive(false);
    Drag({100, 100}, {200, 0});
    Root().MapScroller()->SetActive(true);
    Root().ScrollerActive()->OnAdActive(true);
    Drag({100, 100}, {200, 0});
    EXPECT_EQ(View(), Vec2());

    Root().ScrollerActive()->OnAdActive(false);
    Drag({100, 100}, {200, 0});
    EXPECT_LT(View().x, 0);
}

TEST_P(EitherPointerTest, APressThatIsCutShortEndsOnceAndNotAsATap) {
    Down(Middle);
    // True blocks input here. The open press ends at once, and its real release adds nothing.
    Root().ChangeEnteringPossibility(true);
    RunFrames();
    EXPECT_THAT(events, ElementsAre("press", "end"));
    Up();
    Down(Middle);
    // The latest press began while input was blocked, so its release stays silent even though
    // input is allowed again.
    Root().ChangeEnteringPossibility(false);
    Up();
    EXPECT_THAT(events, ElementsAre("press", "end"));

    Down(Middle);
    engine->SetFocus(false);
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("press", "end", "press", "end"));
}

// With the time scale at 0, the zoom and the short wait after a pinch have to run on unscaled
// time. The size falls from 5 to 4.8 as the fingers spread from 100 to 200 pixels apart. A press
// straight after the pinch is ignored; 0.2 seconds later it works.
TEST_F(PointerTest, APinchEndsThePressAndZoomsAndAFingerWorksAgainWhilePaused) {
    Start(true);
    Time::SetScale(0);
    Down(Middle);
    Down(Middle + Vec2{100, 0}, 1);
    EXPECT_THAT(events, ElementsAre("press", "end"));
    Move(Middle + Vec2{140, 0}, 1);
    Move(Middle + Vec2{200, 0}, 1);
    EXPECT_NEAR(FreeCamera().OrthographicSize(), 4.8f, 1e-4f);

    Up(1);
    Up(0);
    Drag(Middle, {});
    EXPECT_THAT(events, ElementsAre("press", "end"));
    RunFor(0.2f);
    Drag(Middle, {});
    EXPECT_THAT(events, ElementsAre("press", "end", "press", "tap"));
}

TEST_F(PointerTest, TheWheelZoomsInStepsWithinTheLimits) {
    Start(false);
    EXPECT_EQ(Wheel(-1), 5);
    // Three notches take off one unit; the last turn finds the limit of 1.
    for (const float expected : {4, 3, 2, 1, 1}) EXPECT_EQ(Wheel(3), expected);
    Root().SetEnabled(false);
    Root().SetEnabled(true);
    // Switching off and on leaves the size at 1 until the wheel turns again; the next notch then
    // sets 4.5 on the free and the follow camera alike.
    EXPECT_EQ(Wheel(0), 1);
    EXPECT_EQ(Wheel(-1), 4.5f);
    EXPECT_EQ(Find<VirtualCamera>("Cameras/FollowCamera")->OrthographicSize(), 4.5f);
}

TEST_F(PointerTest, TheViewFollowsAnEntityAndTheFreeCameraTakesOverFromThere) {
    Start(false);
    const Ref<SceneObject> box = Build(R"({"Box": {"position": [3, 1], "components": {"Entity": {}}}})");
    cameraFollow->SetTarget(box->GetComponent<Entity>());
    EXPECT_TRUE(cameraFollow->HasTarget());
    box->SetPosition({4, 2});
    Drag(Middle, {200, 0});
    RunFor(2);
    EXPECT_EQ(View(), Vec2());
    EXPECT_TRUE(Near(Camera::Main()->Position(), {4, 2}));

    cameraFollow->DislocateToMiniGame();
    RunFor(1);
    EXPECT_TRUE(Near(Camera::Main()->Position(), {}));

    cameraFollow->ResetCameraToOriginal();
    cameraFollow->Reset(true);
    // The box goes elsewhere so that a camera still following it would end at the origin; staying
    // at (4, 2) shows that the free camera took over the followed position.
    box->SetPosition({});
    RunFor(1);
    EXPECT_FALSE(cameraFollow->HasTarget());
    EXPECT_TRUE(Near(Camera::Main()->Position(), {4, 2}));
}

// Scenery has the highest order but no Entity, so it is passed over, and Between, listed after
// Front, shows that order decides. The blade is 4 pixels high: 28 pixels from its middle is 26
// from its edge and still picks it, while 40 is too far.
TEST_F(PointerTest, APickTakesWhatIsDrawnOnTopOrElseWhatIsAFewPixelsAway) {
    Start(false);
    Build(R"({
        "Back": {"components": {"Entity": {}, "BoxCollider": {"size": 2}, "SpriteRenderer": {"order": 1}}},
        "Front": {"components": {"Entity": {}, "BoxCollider": {}, "SpriteRenderer": {"order": 3}}},
        "Between": {"components": {"Entity": {}, "BoxCollider": {}, "SpriteRenderer": {"order": 2}}},
        "Scenery": {"components": {"BoxCollider": {"size": 20}, "SpriteRenderer": {"order": 9}}},
        "Blade": {"position": [3, 0], "components": {"Entity": {}, "BoxCollider": {"size": [1, 0.04]}}}})");
    EXPECT_EQ(Picked(Middle), "Front");
    EXPECT_EQ(Picked(Middle + Vec2{55, 0}), "Back");
    EXPECT_EQ(Picked(Middle + Vec2{300, 28}), "Blade");
    EXPECT_EQ(Picked(Middle + Vec2{300, 40}), "nothing");
}

TEST_F(PointerTest, AnInterfacePickListsEveryElementButOnlyItsLayerCoversTheWorld) {
    Start(false);
    Build(R"({"Hud": {"components": {"Canvas": {}}, "children": {
        "Lower": {"components": {"Image": {"rayTarget": true}, "CanvasGroup": {}}},
        "Upper": {"components": {"Image": {"rayTarget": true}}}}}})");
    RunFrames();
    // There is an entry per element hit, topmost first, and it is empty where the element has no
    // CanvasGroup, as with Upper.
    EXPECT_THAT(rayCaster->TryGetUI<CanvasGroup>(Middle),
                ElementsAre(Ref<CanvasGroup>(), Find<CanvasGroup>("Hud/Lower")));
    // Starts filled, so that the call is seen to clear it.
    Ref<CanvasGroup> top = Find<CanvasGroup>("Hud/Lower");
    EXPECT_TRUE(rayCaster->TryGetUI(Middle, top));
    EXPECT_FALSE(top);
    EXPECT_FALSE(rayCaster->TryGetUI(Middle + Vec2{0, 600}, top));
    EXPECT_TRUE(rayCaster->IsNotUIObject(Middle));
    Find("Hud/Lower").SetLayer(Layers::Index("UI"));
    EXPECT_FALSE(rayCaster->IsNotUIObject(Middle));
}

TEST_F(PointerTest, TheFlappyControlClicksOnceAFrameButNotOnAButton) {
    const Ref<FlappyInput> input = SceneObject::Create("Input")->AddComponent<FlappyInput>();
    Build(
        R"({"Hud": {"extends": "Ui/Canvas", "children": {"Pause": {"extends": "Ui/IconButton", "$anchor": "TopRight"}}}})");
    int clicks = 0;
    input->Clicked.Add(input, [&] { ++clicks; });
    InputFeed::SetKey("Space", true);
    // The key and the press arrive in the same frame and make one click; holding both for three
    // more frames adds none.
    Down(Middle);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    InputFeed::SetKey("Space", false);
    Up();
    Down(Ui::ScreenPoint(Find("Hud/Pause")));
    Up();
    EXPECT_EQ(clicks, 1);
    Down(Middle);
    EXPECT_EQ(clicks, 2);
}

}  // namespace

}  // namespace sandlark::core
