/*
 * Turns a closed path into convex pieces and, on request, fewer and coarser ones. Decompose makes
 * the path counter-clockwise, cuts it into triangles and merges neighbours while the result stays
 * convex and small enough. Coarsen takes such pieces, replaces pairs by their common hull until
 * few enough are left, and trims corners last. The helpers rely on counter-clockwise order, in
 * which a convex corner has a positive Turn.
 */
#include "engine/physics/sim/Decomposition.h"

#include <algorithm>
#include <optional>

namespace sandlark {
namespace {

constexpr float Flat = 1e-9f;

/// Positive where the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

Polygon CornerAt(const Polygon& polygon, size_t index) {
    const size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

bool IsEar(const Polygon& corner, const Polygon& polygon) {
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    // A straight corner or a spike counts as an ear so that it gets removed; Triangulate makes no
    // triangle of it.
    if (std::abs(Turn(a, b, c)) <= Flat) return true;
    return Turn(a, b, c) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
               // Corners are compared by value, so a path that touches itself at one of these
               // three points does not block the ear. Other points block it even from its edge.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

// Taking the shortest cut first avoids slivers.
std::vector<Polygon> Triangulate(Polygon polygon) {
    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        std::optional<size_t> best;
        float shortest = INFINITY;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Polygon corner = CornerAt(polygon, index);
            const float cut = Distance(corner[0], corner[2]);
            if (cut < shortest && IsEar(corner, polygon)) {
                best = index;
                shortest = cut;
            }
        }
        // No ear is left, as can happen when the path crosses itself; the triangles found so far
        // are kept. Otherwise each round removes one corner, so the loop ends.
        if (!best) break;
        if (Polygon ear = CornerAt(polygon, *best); SignedArea(ear) > Flat) triangles.push_back(std::move(ear));
        polygon.erase(polygon.begin() + *best);
    }
    return triangles;
}

/// The two as one, when they share an edge and stay convex.
std::optional<Polygon> Unite(const Polygon& a, const Polygon& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            // Both run counter-clockwise, so they pass a shared edge in opposite directions. Exact
            // comparison works because the corners are copies from the same path.
            if (a[i] != b[(j + 1) % b.size()] || b[j] != a[(i + 1) % a.size()]) continue;
            Polygon united;
            // Each loop leaves out one end of the shared edge, which the other supplies: two
            // triangles give 3 + 3 - 2 = 4 corners.
            for (size_t k = 1; k < a.size(); ++k) united.push_back(a[(i + k) % a.size()]);
            for (size_t k = 1; k < b.size(); ++k) united.push_back(b[(j + k) % b.size()]);
            // Only the two ends of the shared edge get a new angle, and they now stand at these
            // places. A straight angle is allowed.
            for (const size_t seam : {size_t(0), a.size() - 1}) {
                if (SignedArea(CornerAt(united, seam)) < -Flat) return std::nullopt;
            }
            return united;
        }
    }
    return std::nullopt;
}

/// The convex hull, counter-clockwise, with no corner on a straight edge.
Polygon Hull(Polygon points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    if (points.size() < 3) return points;
    Polygon hull(2 * points.size());
    size_t count = 0;
    const auto add = [&](Vec2 point, size_t floor) {
        while (count >= floor && Turn(hull[count - 2], hull[count - 1], point) <= Flat) --count;
        hull[count++] = point;
    };
    for (const Vec2 point : points) add(point, 2);
    // The way back starts at the last but one point. The higher floor protects the end of the
    // lower chain from removal.
    for (size_t index = points.size() - 1, lower = count + 1; index-- > 0;) add(points[index], lower);
    // The first point was added again at the end: a square leaves a count of 5 and a hull of 4.
    hull.resize(count - 1);
    return hull;
}

/// Drops the corners whose triangle with their neighbours is smallest, until `maxCorners` are left.
void Trim(Polygon& hull, size_t maxCorners) {
    while (hull.size() > std::max<size_t>(maxCorners, 3)) {
        size_t least = 0;
        float leastArea = INFINITY;
        for (size_t index = 0; index < hull.size(); ++index) {
            // The area is what the hull would lose with this corner. It is measured anew each
            // round, as a removal changes the neighbours' triangles.
            if (const float area = SignedArea(CornerAt(hull, index)); area < leastArea) {
                least = index;
                leastArea = area;
            }
        }
        hull.erase(hull.begin() + least);
    }
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float twice = 0;
    for (size_t index = 2; index < polygon.size(); ++index) {
        // A fan of triangles around the first corner, each counted twice: the unit square gives 1
        // + 1, halved to 1. Fewer than three corners give 0.
        twice += Turn(polygon[0], polygon[index - 1], polygon[index]);
    }
    return twice / 2;
}

std::vector<Polygon> Decompose(Polygon path, size_t maxCorners) {
    if (SignedArea(path) < 0) std::ranges::reverse(path);
    std::vector<Polygon> pieces = Triangulate(std::move(path));
    for (size_t first = 0; first < pieces.size(); ++first) {
        for (size_t second = first + 1; second < pieces.size(); ++second) {
            std::optional<Polygon> united = Unite(pieces[first], pieces[second]);
            if (!united || united->size() > maxCorners) continue;
            pieces[first] = std::move(*united);
            pieces.erase(pieces.begin() + second);
            // The grown piece may now fit pieces that were passed over, so the search starts again
            // right after `first`.
            second = first;
        }
    }
    return pieces;
}

std::vector<Polygon> Coarsen(std::vector<Polygon> pieces, size_t maxPieces, size_t maxCorners) {
    while (pieces.size() > std::max<size_t>(maxPieces, 1)) {
        size_t first = 0, second = 1;
        Polygon best;
        float leastAdded = INFINITY;
        for (size_t a = 0; a < pieces.size(); ++a) {
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                Polygon joined = pieces[a];
                joined.insert(joined.end(), pieces[b].begin(), pieces[b].end());
                joined = Hull(std::move(joined));
                // What the hull covers beyond the two pieces. Two halves of a square add 0 and so
                // are joined before a pair with a gap between them.
                const float added = SignedArea(joined) - SignedArea(pieces[a]) - SignedArea(pieces[b]);
                if (added >= leastAdded) continue;
                first = a;
                second = b;
                best = std::move(joined);
                leastAdded = added;
            }
        }
        pieces[first] = std::move(best);
        pieces.erase(pieces.begin() + second);
    }
    for (Polygon& piece : pieces) Trim(piece, maxCorners);
    return pieces;
}

}  // namespace sandlark
