/*
 * Breaks a sprite into shards with a Voronoi split: it scatters seeds over the picture's bounds
 * and gives each the region nearest to it. Each region is cut twice, from the outline for the
 * solid shape and from the bounding frame for the picture's clip. Every shard flies off as soon as
 * it is cut.
 */
#include "world/items/structures/ShardCutter.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "world/items/structures/Part.h"

namespace sandlark::world {
namespace {

using Polygon = std::vector<Vec2>;

/// In local units: the least room for a shard, and the area below which one is left out as a crumb.
constexpr float MinSpacing = 0.16f;
constexpr float MinArea = 0.003f;

/// Evenly but irregularly spread points, about `count` of them.
std::vector<Vec2> Scatter(Rect area, int count) {
    const Vec2 size = area.Size();
    // An area of 2 by 1 with a count of 8 gives a spacing of 0.5, so 4 by 2 cells. A small area
    // hits the minimum and gets fewer points than asked for.
    const float spacing = std::max(MinSpacing, std::sqrt(size.x * size.y / static_cast<float>(count)));
    const Vec2 cells{std::max(1.f, std::round(size.x / spacing)), std::max(1.f, std::round(size.y / spacing))};
    std::vector<Vec2> points;
    for (float row = 0; row < cells.y; ++row) {
        for (float column = 0; column < cells.x; ++column) {
            // The margin of a tenth keeps seeds of neighbouring cells apart.
            const Vec2 cell{column + Random::Range(0.1f, 0.9f), row + Random::Range(0.1f, 0.9f)};
            points.push_back(area.min + cell / cells * size);
        }
    }
    return points;
}

/// The part of the polygon that is nearer to `seed` than to any other of `seeds`.
Polygon NearestPart(Polygon polygon, Vec2 seed, const std::vector<Vec2>& seeds) {
    // The seed is in the list too, but its difference from itself is zero, so that round cuts
    // nothing.
    for (const Vec2 other : seeds) {
        // Positive on the other seed's side of the line midway between the two, zero on it.
        const auto beyond = [&](Vec2 point) { return Dot(point - (seed + other) / 2, other - seed); };
        Polygon kept;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index];
            const Vec2 to = polygon[(index + 1) % polygon.size()];
            if (beyond(from) <= 0) kept.push_back(from);
            // Only an edge that truly crosses adds a point; a corner on the line was kept already.
            // For seeds at x = 0 and 2, an edge from x = 0 to 3 measures -2 and 4, so it is cut a
            // third of the way, at x = 1.
            if (beyond(from) * beyond(to) < 0)
                kept.push_back(Lerp(from, to, beyond(from) / (beyond(from) - beyond(to))));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// The sign follows the winding: counter-clockwise is positive. A clockwise outline would come out
// negative and lose every shard to the crumb check.
float Area(const Polygon& polygon) {
    float doubled = 0;
    for (size_t index = 0; index < polygon.size(); ++index) {
        doubled += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return doubled / 2;
}

// Builds one side of the hull from left to right, then the other on the reversed points. It needs
// at least one point, which the area check in `Shatter` ensures.
Polygon ConvexHull(Polygon points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Polygon hull;
    for (int side = 0; side < 2; ++side) {
        const size_t start = hull.size();
        for (const Vec2 point : points) {
            // Drops points that make no left turn, among them duplicates and points along a
            // straight edge. `start` protects the side already finished.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of this side is the first of the next.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace

void ShardCutter::Describe(Fields& fields) {
    FIELDS(_spriteRenderer, _partTemplate, _dustTemplate, _count);
}

void ShardCutter::Shatter() {
    const Sprite& sprite = _spriteRenderer->GetSprite();
    // The shards are cut from the picture as it is drawn, stretched to the renderer's size.
    const Vec2 stretch = _spriteRenderer->Size() / sprite.Bounds().Size();
    const Rect bounds{sprite.Bounds().min * stretch, sprite.Bounds().max * stretch};
    Polygon outline = sprite.Outline();
    for (Vec2& point : outline) point = point * stretch;
    const Polygon frame{bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}};
    const std::vector<Vec2> seeds = Scatter(bounds, _count);
    SceneObject& whole = _spriteRenderer->Object();

    for (const Vec2 seed : seeds) {
        const Polygon solid = NearestPart(outline, seed, seeds);
        if (Area(solid) < MinArea) continue;
        const Ref<Part> part = Instantiate(_partTemplate, whole);
        // A box cut by straight lines stays convex, as the clip must be, while the outline may
        // have notches, so its piece needs the hull.
        part->CutFrom(*_spriteRenderer, NearestPart(frame, seed, seeds), ConvexHull(solid));
        part->FlyAway();
        if (_dustTemplate) Instantiate(_dustTemplate, whole.ToWorld(seed));
    }
}

}  // namespace sandlark::world
