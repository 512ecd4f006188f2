/*
 * Evaluates a curve as one cubic per pair of neighbouring keys, with tangents derived from the
 * keys at each call.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace sandlark {
namespace {

float Slope(Vec2 from, Vec2 to) {
    // Keys at the same time count as flat, which avoids dividing by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

// The harmonic mean of the neighbouring slopes keeps every span monotonic.
float Tangent(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Flat at a peak or valley, so the curve turns exactly at the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` below is never 0.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
    if (next == 0) return keys.front().y;
    if (next == keys.size()) return keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

}  // namespace sandlark
