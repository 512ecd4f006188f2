/*
 * Plays the sandbox through its on-screen controls, once for each pairing of three screen sizes
 * with mouse or touch. The fixture writes the parameter into the options and then starts the
 * sandbox, so a test body begins with a running scene. Gestures are mostly given as shares of the
 * screen or as world points and turned into pixels only when they are made, which lets one body
 * serve each size. Results are read back from the placed things, the camera, the time scale and
 * the screen rectangles of the interface.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "tests/support/SandboxTest.h"

namespace sandlark {
namespace {

struct Screen {
    Vec2 size;
    bool touch;
};

/// On every shape of screen, by mouse and by touch.
class ControlsTest : public SandboxTest, public testing::WithParamInterface<Screen> {
protected:
    ControlsTest() {
        // Both options have to be set before StartSandbox, since the game starts with them.
        options.game.size = GetParam().size;
        options.game.touch = GetParam().touch;
        StartSandbox();
    }

    static Vec2 View() { return Camera::Main()->Position(); }
    static Vec2 At(float x, float y) { return Device::ScreenSize() * Vec2{x, y}; }

    /// How far a crate falls in its first third of a second.
    float Fall() {
        // The crate starts at height 0, so its negated y is the distance fallen. Revert then takes
        // it away, and the next call drops its crate from the same empty spot.
        const Ref<core::Entity> box = Spawn("Box", {0, 0}, 0.33f);
        const float fall = -box->Object().Position().y;
        Tap("*/Revert", 0.1f);
        return fall;
    }

    void DragHandle(const std::string& handle, Vec2 shareOfScreen) {
        // The handle is looked up anew for each drag, because resizing moves it. A share of 0.1 is
        // 192 pixels on a screen 1920 wide and 102.4 on one 1024 wide.
        const Vec2 from = game->Reach("*/Resizer/*/" + handle);
        Drag(from, from + Device::ScreenSize() * shareOfScreen, 0.05f);
    }

    /// With the wheel or by pinching, as far as it goes.
    void Zoom(bool isOut) {
        for (int turn = 0; turn < 12; ++turn) {
            if (!GetParam().touch) {
                game->Move(At(0.5f, 0.5f));
                game->Wheel(isOut ? -1 : 1);
                continue;
            }
            // The first finger rests at 0.4 of the width while the second glides between 0.42 and
            // 0.7. Zooming in spreads the gap from 0.02 to 0.3 of the width, and zooming out
            // closes it again. Both fingers lift after each turn, so the next pinch starts afresh.
            const Vec2 near = At(0.42f, 0.5f), far = At(0.7f, 0.5f);
            game->Down(At(0.4f, 0.5f));
            game->Down(isOut ? far : near, 1);
            Glide(isOut ? far : near, isOut ? near : far, 0.05f, 1);
            game->Up(1);
            game->Up();
        }
        game->Wait(0.3f);
    }
};

INSTANTIATE_TEST_SUITE_P(, ControlsTest,
                         testing::Values(Screen{{1920, 1080}, false}, Screen{{1920, 1080}, true},
                                         Screen{{1024, 768}, false}, Screen{{1024, 768}, true},
                                         Screen{{2400, 1080}, false}, Screen{{2400, 1080}, true}),
                         [](auto info) {
                             // Gives names such as Touch1920 or Mouse1024. They stay unique only
                             // while no two sizes share a width for the same kind of input.
                             return (info.param.touch ? "Touch" : "Mouse") + std::to_string(int(info.param.size.x));
                         });

TEST_P(ControlsTest, TheActionMenuFreezesFloatsFollowsAndResizes) {
    for (const char* name : {"Box", "Default"}) {
        SCOPED_TRACE(name);
        const Ref<core::Entity> thing = Spawn(name, {0.5f, -1}, 3);
        SceneObject& part = *thing->MovingPart();
        // Carries the thing up, holds it for a second, lets go and waits for it to settle. The
        // result is its height above the ground: a frozen thing never left it, a weightless one
        // stays up.
        const auto lift = [&] {
            const Vec2 to = OnScreen({0.5f, -1});
            game->Down(GripOf(thing));
            Glide(GripOf(thing), to, 0.5f);
            game->Wait(1);
            game->Up();
            game->Wait(1.5f);
            return part.Position().y - GroundY;
        };

        Select(thing);
        PressAction("Freeze");
        EXPECT_TRUE(IsActionOn("Freeze"));
        EXPECT_LT(lift(), 1);
        // The second press switches the freeze off again. Left on, it would hold the thing down
        // and hide the effect of the gravity toggle.
        PressAction("Freeze");
        PressAction("ChangeGravity");
        EXPECT_GT(lift(), 1.5f);

        PressAction("Resize", 0.4f);
        DragHandle("Horizontal", {0.1f, 0});
        const float wider = part.LocalScale().x;
        EXPECT_GT(wider, 1.2f);
        DragHandle("Vertical", {0, -0.05f});
        EXPECT_GT(part.LocalScale().x, wider + 0.1f);
        // This pull is 960 pixels on the widest 1080p screen here but 512 on the smallest, yet the
        // same 0.68 is expected, so the scale has to stop at a lower limit.
        DragHandle("Horizontal", {-0.5f, 0});
        EXPECT_FLOAT_EQ(part.LocalScale().x, 0.68f);

        PressAction("CameraFollow", 1.5f);
        EXPECT_TRUE(IsActionOn("CameraFollow"));
        EXPECT_NEAR(View().x, part.Position().x, 0.2f);

        PressAction("Clean", 2);
        EXPECT_FLOAT_EQ(part.LocalScale().x, 1);
        // The thing was left floating, so finding it low again shows that Clean brought gravity
        // back as well as the scale.
        EXPECT_LT(part.Position().y - GroundY, 1);
        Select(thing);
        for (const char* toggle : {"Freeze", "ChangeGravity", "Resize", "CameraFollow"})
            EXPECT_FALSE(IsActionOn(toggle));
        PressAction("CleanOnce");
        // CleanOnce destroys the thing and its Ref turns false. The plain reference `part` must
        // not be used from here on.
        EXPECT_FALSE(thing);
    }
}

TEST_P(ControlsTest, TimeStopsAndSlowsAndThingsAreTakenBack) {
    const float normal = Fall();
    Tap("*/TimeMenu/OpenButton");
    Tap("*/TimeScaleButton", 0);
    // The distance fallen grows with the square of time, so a scale of 0.3 leaves 0.3 * 0.3 = 0.09
    // of the normal fall.
    EXPECT_NEAR(Fall(), normal * 0.09f, 0.03f);
    Tap("*/PlayPauseButton", 0);
    // Tapping slow motion during a pause must neither start time nor switch slow motion off:
    // nothing falls here, and resuming further down gives a scale of 0.3 and not 1.
    Tap("*/TimeScaleButton", 0);
    EXPECT_NEAR(Fall(), 0, 0.001f);

    // A window too narrow to play in must not end the pause.
    game->Resize({800, 900});
    game->Wait(0.1f);
    EXPECT_TRUE(Shows("*/UnsuitableRatioView"));
    game->Resize(GetParam().size);
    game->Wait(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("*/PlayPauseButton", 0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);

    Tap("*/MenuHideShowButton");
    EXPECT_FALSE(Shows("*/Revert"));
    Tap("*/TimeMenu/OpenButton");
    Tap("*/MenuHideShowButton");
    EXPECT_TRUE(Shows("*/Content/Box"));

    // The declarators run from left to right, so `third` is the latest thing placed and the one
    // that Revert takes back.
    const Ref<core::Entity> first = Spawn("Box", {-1, 0}), second = Spawn("Box", {0, 0}), third = Spawn("Box", {1, 0});
    Tap("*/Revert", 0.1f);
    EXPECT_TRUE(first && second && !third);
    Tap("*/CleanAll", 0.1f);
    EXPECT_FALSE(first || second);
}

TEST_P(ControlsTest, TheWorldFollowsThePointerAndTheViewStaysInTheCanyon) {
    const Vec2 taken = Camera::Main()->ScreenToWorld(At(0.6f, 0.6f));
    game->Down(At(0.6f, 0.6f));
    Glide(At(0.6f, 0.6f), At(0.4f, 0.55f), 0.1f);
    EXPECT_NEAR(OnScreen(taken).x, At(0.4f, 0).x, 2);
    // The held point started at 0.6 of the height and the pointer ended at 0.55. A view that had
    // not moved vertically would leave it at 0.6 and fail.
    EXPECT_LT(OnScreen(taken).y, At(0, 0.56f).y);
    game->Up();
    const float released = View().x;
    game->Wait(1);
    // The view has to glide on after the release. The drag went left, so the glide raises x.
    EXPECT_GT(View().x, released + 1);

    for (const bool isOut : {false, true}) {
        Zoom(isOut);
        EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), isOut ? 7.5f : 2);
        for (const Vec2 corner : {Vec2{18.5f, 11}, {-18.5f, GroundY}}) {
            // Each drag runs from the corner's side to the opposite one. For the upper right
            // corner that is from (0.7, 0.7) to (0.3, 0.3), which pushes the view right and up
            // until it stops.
            const Vec2 way = Vec2{Sign(corner.x), Sign(corner.y)} * 0.2f;
            for (int drag = 0; drag < 24; ++drag)
                Drag(At(0.5f + way.x, 0.5f + way.y), At(0.5f - way.x, 0.5f - way.y), 0.03f);
            game->Wait(0.5f);
            const Rect shown = Camera::Main()->VisibleRect();
            EXPECT_TRUE(shown.Contains(corner));
            // Only the outer corner of the view on the side it was pushed to is compared with the
            // outer limits.
            EXPECT_TRUE((Rect{{-20, -6}, {20, 11.5f}}.Contains(corner.x > 0 ? shown.max : shown.min)));
        }
    }
}

TEST_P(ControlsTest, AnActionMenuStandsAsideForWhatItServes) {
    const Vec2 right = Camera::Main()->ScreenToWorld(At(0.85f, 0.3f));
    const Ref<core::Entity> under = Spawn("Default", right, 1.5f);
    const Ref<core::Entity> clear = Spawn("Box", Camera::Main()->ScreenToWorld(At(0.5f, 0.3f)), 1.5f);
    // Going from `under` to `clear` and back checks that the menu moves aside, returns to its
    // usual place, and moves aside again.
    for (const Ref<core::Entity>& thing : {under, clear, under}) {
        Select(thing);
        const Ref<SceneObject> menu = OpenActionMenu();
        ASSERT_TRUE(menu);
        const Rect shown = Ui::ScreenRect(*menu);
        for (const Ref<SceneObject>& part : thing->AllParts()) {
            for (const float edge : {-0.2f, 0.f, 0.2f}) {
                EXPECT_FALSE(shown.Contains(OnScreen(part->Position() + Vec2{0, edge}))) << part->Path();
            }
        }
        EXPECT_GT(shown.min.x, 0);
        if (thing == clear) {
            EXPECT_GT(shown.max.x, At(0.95f, 0).x) << "in its own place";
        }
    }
}

TEST_P(ControlsTest, ATileTakenBackOverTheSideBarPlacesItsThingInSightWhereverTheViewIs) {
    Zoom(false);
    const Vec2 clear = At(0.7f, 0.55f);
    for (const float way : {1.f, -1.f}) {
        // Dragging left takes the view to the right, so the first pass ends far right and the
        // second far left.
        for (int drag = 0; drag < 20; ++drag) Drag(clear, clear - At(0.25f * way, 0), 0.05f);
        game->Wait(1);
        for (const std::string tile : {"Default", "Barrel"}) {
            SCOPED_TRACE(tile + (way > 0 ? " on the right" : " on the left"));
            const Vec2 from = ReachTile(tile);
            game->Down(from);
            Glide(from, clear);
            Glide(clear, from);
            game->Up();
            game->Wait(0.5f);
            ASSERT_FALSE(Placed().empty());
            const Vec2 place = OnScreen(Placed().back()->Transform().Position());
            EXPECT_GT(place.x, Ui::ScreenRect(Find("*/SideBar/Window")).max.x);
            EXPECT_LT(place.x, Device::ScreenSize().x);
            EXPECT_TRUE(place.y > 0 && place.y < Device::ScreenSize().y);
        }
    }
}

TEST_P(ControlsTest, EveryControlIsLargeAndInTheClearWithAllPanelsOpen) {
    const Ref<core::Entity> thing = Spawn("Default", {0, -2.4f}, 1.5f);
    Tap("*/TimeMenu/OpenButton");
    Tap("*/ToolMenu/OpenButton");
    Select(thing);
    PressAction("AutoAttack");

    // The smallest size is in HUD units and follows its scale: at a scale of 0.5 it would be 47.95
    // pixels.
    const float smallest = 95.9f * Ui::ScreenPose(Find("Hud")).scale.x;
    for (const Ref<Control>& control : Find("Hud").GetComponentsInChildren<Control>()) {
        const SceneObject& object = control->Object();
        if (!control->IsUsable() || object.Name() == "Scrollbar") continue;
        const Rect rect = Ui::ScreenRect(object);
        EXPECT_GE(std::min(rect.Size().x, rect.Size().y), smallest) << object.Path();
        // Testing one pixel inside two opposite corners finds a control that runs off the screen
        // or is partly covered by another panel.
        for (const Vec2 corner : {rect.min + Vec2{1, 1}, rect.max - Vec2{1, 1}}) {
            const auto hits = Ui::Pick(corner);
            EXPECT_TRUE((Rect{{}, Device::ScreenSize()}.Contains(corner))) << object.Path();
            EXPECT_TRUE(!hits.empty() && hits.front()->IsWithin(object)) << object.Path();
        }
    }
}

}  // namespace
}  // namespace sandlark
