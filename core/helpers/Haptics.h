#pragma once

#include "engine/host/Vibrator.h"

namespace sandlark::core {

/// The game's use of the device's vibrator. Times are in milliseconds.
struct Haptics {
    static constexpr int64_t DefaultDuration = 250;

    static void Vibrate(int64_t milliseconds = DefaultDuration) { Vibrate({0, milliseconds}, Vibrator::NoRepeat); }
    /// Rests and buzzes by turns, starting with a rest, and then goes on from the index `repeat` until cancelled.
    static void Vibrate(std::vector<int64_t> pattern, int repeat) { Vibrator::Play(std::move(pattern), repeat); }
    static void Cancel() { Vibrator::Cancel(); }
    /// Always: on a device without one, the calls above do nothing.
    static bool HasVibrator() { return true; }
};

}  // namespace sandlark::core
