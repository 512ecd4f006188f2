#pragma once

#include <string>

#include "engine/base/Math.h"

namespace sandlark {

/// What the game knows of the machine that it runs on.
struct Device {
    /// In pixels. Screen points count from the bottom left.
    static Vec2 ScreenSize();
    /// Whether it is played by touch.
    static bool IsMobile();
    static bool HasFocus();
    /// How often the focus has been lost, also where it came back before the next frame.
    static int FocusLosses();
    static const std::string& DataDirectory();
    /// Frames a second; never more than 60.
    static void SetTargetFrameRate(int rate);
};

}  // namespace sandlark
