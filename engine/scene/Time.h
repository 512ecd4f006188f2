#pragma once

#include <cstdint>

namespace sandlark {

/// The clocks, in seconds. Game time follows the time scale; real time does not.
struct Time {
    /// Game time of one physics step.
    static constexpr float FixedDelta = 0.02f;

    /// Game time of this frame; within a physics step, `FixedDelta`.
    static float Delta();
    static float RealDelta();
    /// Since the engine started.
    static double Now();
    static double RealNow();
    static int64_t Frame();
    /// How far the frame has come from the last physics step towards the next, 0 to 1.
    static float StepFraction();

    /// Every scene starts at 1.
    static float Scale();
    static void SetScale(float scale);

    /// The calendar time, in seconds since 1970 UTC.
    static int64_t UnixTime();
};

}  // namespace sandlark
