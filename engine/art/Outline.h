#pragma once

#include "engine/art/Pixels.h"

namespace sandlark {

/// The simplified outer contour of the largest solid part of a raster that covers `bounds`, counter-clockwise.
/// With nothing solid in it, that is the bounds.
std::vector<Vec2> TraceOutline(const Pixels& pixels, Rect bounds);

}  // namespace sandlark
