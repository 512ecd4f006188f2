#pragma once

#include <cstdint>
#include <vector>

namespace sandlark {

/// The device's vibrator. Where there is none, nothing happens.
struct Vibrator {
    static constexpr int NoRepeat = -1;

    /// Replaces what is playing. The pattern is milliseconds of rest and of buzzing by turns, starting with a rest;
    /// at its end it goes on from the index `repeat`.
    static void Play(std::vector<int64_t> pattern, int repeat);
    static void Cancel();
};

}  // namespace sandlark
