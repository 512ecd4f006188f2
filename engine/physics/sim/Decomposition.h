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

/// Joins convex pieces into at most `maxPieces` that cover them, each the hull of those it joins: first the two whose
/// hull adds the least area. A hull of more than `maxCorners` loses the corners that hold the least of it.
std::vector<Polygon> Coarsen(std::vector<Polygon> pieces, size_t maxPieces, size_t maxCorners);

}  // namespace sandlark
