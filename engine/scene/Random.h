#pragma once

#include <cstdint>

namespace sandlark {

/// A small generator that gives the same numbers for a seed on every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Bits() {
        uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Bits() >> 40) / (1 << 24); }
    /// From `min` up to but excluding `end`; `min` when that leaves nothing.
    int Range(int min, int end) {
        return end > min ? static_cast<int>(min + static_cast<int64_t>(Bits() % (int64_t{end} - min))) : min;
    }

private:
    uint64_t _state;
};

/// The run's seeded generator.
struct Random {
    static RandomSource& Source();
    static float Range(float min, float max) { return Source().Range(min, max); }
    static int Range(int min, int end) { return Source().Range(min, end); }
    /// Any entry of a list; an empty one is an error.
    static const auto& Pick(const auto& list) { return list.at(Range(0, static_cast<int>(list.size()))); }
};

}  // namespace sandlark
