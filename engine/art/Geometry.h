#pragma once

#include <algorithm>
#include <array>

#include "engine/base/Math.h"

namespace sandlark {

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> Corners(Rect rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// The upright rectangle around `rect` once `map` has moved its corners.
template <class Map>
Rect BoundsAfter(Rect rect, Map map) {
    const Vec2 a = map(rect.min), b = map({rect.max.x, rect.min.y}), c = map(rect.max), d = a + c - b;
    return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
            {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
}

inline Rect BoundsInWorld(Rect local, const Pose& pose) {
    return BoundsAfter(local, [&](Vec2 point) { return pose.ToWorld(point); });
}

inline Vec2 Abs(Vec2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

}  // namespace sandlark
