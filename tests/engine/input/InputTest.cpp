/*
 * Feeds raw input through InputFeed and checks what Input reports frame by frame. Fed events wait
 * for the next frames, and several button changes are spread over as many frames, so that game
 * code polling once a frame misses none. Watch turns a run of frames into one string, such as
 * "down@10 up@10 ", which lets a test compare a whole sequence at once.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class InputTest : public EngineTest {
protected:
    /// What the left button does in each of the next frames, and at which x.
    std::string Watch(int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // The states are asked in this order, so a frame in which the button goes down reads
            // "down" even if it also counts as held.
            const char* state = Input::MouseDown()   ? "down"
                                : Input::MouseHeld() ? "held"
                                : Input::MouseUp()   ? "up"
                                                     : "";
            // An exclamation mark follows the state when the press was cancelled rather than
            // released.
            seen += fmt::format("{}{}@{} ", state, Input::PressCancelled() ? "!" : "", Input::MousePosition().x);
        }
        return seen;
    }
};

TEST_F(InputTest, AWholeDragWithinOneFrameIsSeenStepByStep) {
    InputFeed::MoveMouse({10, 0});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::MoveMouse({20, 0});
    InputFeed::MoveMouse({30, 0});
    InputFeed::SetMouseButton(MouseButton::Left, false);
    InputFeed::MoveMouse({40, 0});
    // The press takes the move before it along at 10, the moves to 20 and 30 merge into one frame,
    // the release gets its own, and the move to 40 waits until after it.
    EXPECT_EQ(Watch(4), "down@10 held@30 up@30 @40 ");
}

TEST_F(InputTest, QuickTapsEachCountAsTheLeftButton) {
    // Both taps use the same finger id, so the second must not be mistaken for a continuation of
    // the first.
    for (const float x : {10.f, 50.f}) {
        InputFeed::BeginTouch(7, {x, 0});
        InputFeed::EndTouch(7);
    }
    EXPECT_EQ(Watch(5), "down@10 up@10 down@50 up@50 @50 ");
    // The position stays at 50 after the last finger lifts, so it alone does not tell whether a
    // pointer is there.
    EXPECT_FALSE(Input::HasPointer());
}

TEST_F(InputTest, ASecondFingerHasItsOwnPhasesAndLeavesTheMouseAlone) {
    InputFeed::BeginTouch(1, {10, 0});
    InputFeed::BeginTouch(2, {100, 0});
    InputFeed::MoveTouch(2, {110, 0});
    InputFeed::MoveTouch(2, {130, 5});
    InputFeed::EndTouch(2);
    EXPECT_EQ(Watch(2), "down@10 held@10 ");
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    // The two moves merge into one: from (100, 0) to (130, 5). The lift is still waiting at this
    // point.
    EXPECT_EQ(Input::Touches()[1].delta, (Vec2{30, 5}));
    EXPECT_EQ(Watch(2), "held@10 held@10 ");
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    InputFeed::BeginTouch(1, {10, 0});
    InputFeed::SetKey("space", true);
    RunFrames();
    // The key was fed as "space", so the case of its name does not matter.
    EXPECT_TRUE(Input::KeyDown("Space"));
    engine->SetFocus(false);
    EXPECT_EQ(Watch(1), "up!@10 ");
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::KeyUp("Space"));

    engine->SetFocus(true);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    EXPECT_EQ(Watch(1), "down@10 ");
    engine->SetFocus(false);
    // The cancellation shows for one frame, and the next one reads as idle.
    EXPECT_EQ(Watch(2), "up!@10 @10 ");

    // As when the window was minimized and shown again while no frames ran.
    engine->SetFocus(true);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    EXPECT_EQ(Watch(1), "down@10 ");
    engine->SetFocus(false);
    engine->SetFocus(true);
    // Focus is already back when the frame runs, but the press from before the loss must still
    // end.
    EXPECT_EQ(Watch(1), "up!@10 ");
}

TEST_F(InputTest, TheHorizontalAxisComesFromTheLetterAndTheArrowKeys) {
    // Opposite keys cancel out, and two keys for the same direction give 1, not 2.
    const std::vector<std::pair<std::vector<std::string>, float>> cases{
        {{}, 0},        {{"D"}, 1},      {{"Right"}, 1},     {{"a"}, -1},
        {{"Left"}, -1}, {{"A", "D"}, 0}, {{"Left", "D"}, 0}, {{"Right", "D"}, 1},
    };
    for (const auto& [keys, value] : cases) {
        for (const std::string& key : keys) InputFeed::SetKey(key, true);
        RunFrames();
        EXPECT_EQ(Input::Axis("Horizontal"), value) << testing::PrintToString(keys);
        // Releasing the keys and running a frame lets the next case start from nothing.
        for (const std::string& key : keys) InputFeed::SetKey(key, false);
        RunFrames();
    }

    // A misspelt name reads as no input, and says so once.
    const size_t lines = log.size();
    for (int time = 0; time < 3; ++time) EXPECT_EQ(Input::Axis("Sideways"), 0);
    // Three reads add a single line to the log.
    ASSERT_EQ(log.size(), lines + 1);
    EXPECT_THAT(log.back(), testing::HasSubstr("Sideways"));
}

}  // namespace
}  // namespace sandlark
