#include "engine/host/FramePacer.h"

#include <thread>
#include <utility>

namespace sandlark {

// A frame counts from when it was due, not from when the sleep ended, so that oversleeping does not add up.
double FramePacer::WaitForFrame(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    const Clock::time_point due = std::max(_lastFrame + period, Clock::now());
    std::this_thread::sleep_until(due);
    return std::chrono::duration<double>(due - std::exchange(_lastFrame, due)).count();
}

}  // namespace sandlark
