#pragma once

#include <chrono>

namespace sandlark {

/// Keeps the frames at an even rate by sleeping between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the one before.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
};

}  // namespace sandlark
