#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace sandlark {

using Polygon = std::vector<Vec2>;

/// Positive when it runs counter-clockwise.
float SignedArea(const Polygon& polygon);

/// Cuts a closed path into convex counter-clockwise pieces of at most `maxCorners`. Of a path that crosses itself,
/// some part may be missing.
std::vector<Polygon> Decompose(Polygon path, size_t maxCorners);

}  // namespace sandlark
