#pragma once

#include "engine/base/Math.h"

namespace sandlark::world {

/// Points a fixed step apart, on which blocks sit.
struct BlockGrid {
    /// The nearest point; an exact half goes to the even step.
    Vec2 Snap(Vec2 point) const { return Vec2{std::nearbyint(point.x / step), std::nearbyint(point.y / step)} * step; }

    float step;
};

/// For a block that is being placed, and the finer one for a block that is dragged afterwards.
inline constexpr BlockGrid PlacingGrid{0.64f};
inline constexpr BlockGrid DraggingGrid{0.32f};

}  // namespace sandlark::world
