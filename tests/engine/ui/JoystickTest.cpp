#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Types.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class JoystickTest : public EngineTest {
protected:
    JoystickTest() : EngineTest(RegisterUiTypes) {}

    /// Two sticks of 300 pixels, one low on each side, over a button that fills the screen.
    void Show() {
        Build(R"({"Hud": {"extends": "Ui/Canvas", "children": {
            "Behind": {"extends": "Ui/Button", "$anchor": "Fill"},
            "Move": {"extends": "Ui/Joystick", "$anchor": "BottomLeft", "$margin": 80},
            "Aim": {"extends": "Ui/Joystick", "$anchor": "BottomRight", "$margin": 80}}}})");
        move = Find<Joystick>("Hud/Move");
        aim = Find<Joystick>("Hud/Aim");
        Find<Button>("Hud/Behind")->Clicked.Add(Find("Hud"), [this] { ++clicks; });
    }

    /// A point `pull` reference pixels off the stick's middle.
    static Vec2 Off(const Joystick& stick, Vec2 pull) {
        return Ui::ScreenPoint(stick.Object()) + pull * Canvas::ScreenScale();
    }
    /// How far its knob is off its middle, in reference pixels.
    static Vec2 KnobPull(const Joystick& stick) {
        return (Ui::ScreenPoint(*stick.Object().Find("Knob")) - Ui::ScreenPoint(stick.Object())) /
               Canvas::ScreenScale();
    }

    void Down(int finger, Vec2 point) {
        InputFeed::BeginTouch(finger, point);
        RunFrames();
    }
    void Move(int finger, Vec2 point) {
        InputFeed::MoveTouch(finger, point);
        RunFrames();
    }
    void Up(int finger) {
        InputFeed::EndTouch(finger);
        RunFrames();
    }

    Ref<Joystick> move;
    Ref<Joystick> aim;
    int clicks = 0;
};

TEST_F(JoystickTest, OneFingerSteersItUpToTheRimAtAnyWindowSizeAndLetsGoOnLift) {
    struct Pull {
        Vec2 finger;
        Vec2 direction;
        Vec2 knob;
    };
    // The reach is half the stick's width, 150; the first tenth of it steers nothing.
    const std::vector<Pull> pulls{
        {{10, -5}, {}, {10, -5}},
        {{0, 150}, {0, 1}, {0, 150}},
        {{-82.5f, 0}, {-0.5f, 0}, {-82.5f, 0}},
        {{90, 120}, {0.6f, 0.8f}, {90, 120}},
        {{600, 0}, {1, 0}, {150, 0}},
        {{-450, -600}, {-0.6f, -0.8f}, {-90, -120}},
    };
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{960, 540}, Vec2{2960, 1440}}) {
        SCOPED_TRACE(testing::Message() << "a screen of " << screen.x << "x" << screen.y);
        engine->SetScreenSize(screen);
        Show();
        RunFrames();
        Down(1, Off(*move, {}));
        EXPECT_TRUE(move->IsHeld());
        for (const Pull& pull : pulls) {
            Move(1, Off(*move, pull.finger));
            EXPECT_TRUE(Near(move->Direction(), pull.direction, 1e-3f)) << testing::PrintToString(pull.finger);
            EXPECT_FLOAT_EQ(move->Horizontal(), move->Direction().x);
            EXPECT_FLOAT_EQ(move->Vertical(), move->Direction().y);
            EXPECT_TRUE(Near(KnobPull(*move), pull.knob, 0.1f)) << testing::PrintToString(pull.finger);
        }
        Up(1);
        EXPECT_FALSE(move->IsHeld());
        EXPECT_EQ(move->Direction(), Vec2{});
        EXPECT_TRUE(Near(KnobPull(*move), {}, 0.1f));
        EXPECT_EQ(aim->Direction(), Vec2{});
        Destroy(Find("Hud"));
        RunFrames();
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(JoystickTest, TwoFingersHoldTwoSticksAndOthersDisturbNeither) {
    Show();
    RunFrames();
    Down(4, Off(*move, {}));
    Down(7, Off(*aim, {}));
    Move(4, Off(*move, {-150, 0}));
    Move(7, Off(*aim, {0, 300}));

    // A third finger that comes down on the button between them, then slides over both sticks.
    Down(2, {960, 540});
    Move(2, Off(*move, {40, 40}));
    Move(2, Off(*aim, {-40, -40}));
    EXPECT_TRUE(Near(move->Direction(), {-1, 0}));
    EXPECT_TRUE(Near(aim->Direction(), {0, 1}));

    // Lifting one leaves the other where it was, and the finger that came down elsewhere does not take it up.
    Up(4);
    EXPECT_EQ(move->Direction(), Vec2{});
    Move(2, Off(*move, {0, 100}));
    EXPECT_FALSE(move->IsHeld());
    Up(2);
    EXPECT_TRUE(Near(aim->Direction(), {0, 1}));
    Move(7, Off(*aim, {75 + 7.5f, 0}));
    EXPECT_TRUE(Near(aim->Direction(), {0.5f, 0}));

    // A new finger on the first stick takes it again, though the other one is still down.
    Down(9, Off(*move, {0, -150}));
    EXPECT_TRUE(Near(move->Direction(), {0, -1}));
    InputFeed::CancelTouch(9);
    Up(7);
    RunFrames();
    EXPECT_EQ(move->Direction(), Vec2{});
    EXPECT_EQ(aim->Direction(), Vec2{});
    EXPECT_EQ(clicks, 0);
}

TEST_F(JoystickTest, APressOnItIsItsOwnAndOnlyPressesThatReachItTakeIt) {
    Show();
    RunFrames();
    // Neither a finger nor the mouse on the stick counts as a press on the button behind it.
    Down(1, Off(*move, {}));
    Up(1);
    InputFeed::MoveMouse(Off(*move, {}));
    InputFeed::SetMouseButton(MouseButton::Left, true);
    RunFrames();
    InputFeed::MoveMouse(Off(*move, {0, 300}));
    RunFrames();
    EXPECT_TRUE(Near(move->Direction(), {0, 1}));
    InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrames();
    EXPECT_EQ(move->Direction(), Vec2{});
    EXPECT_EQ(clicks, 0);

    // A stick that cannot be used, or lies under a panel, takes no press.
    const Ref<CanvasGroup> group = move->Object().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Down(1, Off(*move, {0, 150}));
    EXPECT_FALSE(move->IsHeld());
    Up(1);
    group->SetInteractable(true);
    Build(R"({"Over": {"extends": "Ui/Canvas", "children": {"Panel": {"extends": "Ui/Panel", "$anchor": "Fill"}}}})");
    RunFrames();
    Down(1, Off(*move, {0, 150}));
    EXPECT_FALSE(move->IsHeld());
    Up(1);
    Destroy(Find("Over"));
    RunFrames();

    // A held stick lets go when it can no longer be used, and when the game loses the focus.
    Down(1, Off(*move, {0, 150}));
    group->SetInteractable(false);
    RunFrames();
    EXPECT_EQ(move->Direction(), Vec2{});
    group->SetInteractable(true);
    Move(1, Off(*move, {0, -150}));
    EXPECT_FALSE(move->IsHeld());
    Up(1);

    Down(1, Off(*move, {0, 150}));
    Down(2, Off(*aim, {150, 0}));
    engine->SetFocus(false);
    RunFrames();
    EXPECT_FALSE(move->IsHeld());
    EXPECT_FALSE(aim->IsHeld());
    EXPECT_TRUE(Near(KnobPull(*aim), {}, 0.1f));
}

TEST_F(JoystickTest, AButtonToHoldWorksUnderASecondFingerWhileAThumbSteers) {
    Show();
    Build(R"({"Pad": {"extends": "Ui/Canvas", "children": {
        "Jump": {"extends": "Ui/HoldButton", "$anchor": "Center"}}}})");
    const Ref<HoldButton> jump = Find<HoldButton>("Pad/Jump");
    int presses = 0, releases = 0;
    jump->Pressed.Add(Find("Pad"), [&] { ++presses; });
    jump->Released.Add(Find("Pad"), [&] { ++releases; });
    RunFrames();
    const Vec2 onJump = Ui::ScreenPoint(jump->Object());

    // The thumb on the stick is the finger that stands for the mouse; the button still hears the second one.
    Down(1, Off(*move, {}));
    Move(1, Off(*move, {150, 0}));
    Down(2, onJump);
    EXPECT_TRUE(jump->IsHeld());
    Move(2, onJump + Vec2{400, 0});
    EXPECT_TRUE(jump->IsHeld());
    EXPECT_TRUE(Near(move->Direction(), {1, 0}));
    Up(2);
    EXPECT_FALSE(jump->IsHeld());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    // A finger that slides onto it from elsewhere does not press it; one that comes down again does.
    Down(3, {100, 1000});
    Move(3, onJump);
    EXPECT_FALSE(jump->IsHeld());
    Down(4, onJump);
    Up(1);
    EXPECT_TRUE(jump->IsHeld());
    jump->Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace sandlark
