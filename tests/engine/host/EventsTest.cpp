/*
 * Sends real SDL window events through PumpEvents and checks the pointer position that Input
 * reports.
 */
#include <SDL.h>

#include "engine/host/Events.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

class EventsGlTest : public EngineTest {
protected:
    /// Hands the window's events to the engine and runs a frame on them.
    void Pump() {
        ASSERT_TRUE(PumpEvents(window));
        RunFrames();
    }

    Window window{{.width = 400, .height = 300, .offscreen = true}};
};

TEST_F(EventsGlTest, ThePointerStaysWhereItIsInTheWindowWhileTheWindowChangesSize) {
    SDL_WarpMouseInWindow(window.Handle(), 100, 60);
    Pump();
    // SDL counts y from the top and Input from the bottom: 300 - 60 = 240.
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 240));

    // No mouse event accompanies a resize, yet y must follow the new height, as in 700 - 60 = 640.
    // The last width leaves the pointer outside the window, at an unchanged x.
    for (const auto& [width, height] : {std::pair{400, 700}, {1200, 200}, {60, 90}}) {
        SDL_SetWindowSize(window.Handle(), width, height);
        Pump();
        EXPECT_TRUE(Near(Input::MousePosition(), Vec2(100, height - 60))) << width << "x" << height;
    }
}

}  // namespace
}  // namespace sandlark
