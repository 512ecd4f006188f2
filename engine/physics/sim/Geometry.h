#pragma once

#include <span>
#include <vector>

#include "engine/physics/sim/Numbers.h"

namespace sandlark {

class Sprite;

/// A convex counter-clockwise polygon, or a disc around its only point.
struct Convex {
    b2Vec2 points[b2_maxPolygonVertices] = {};
    int count = 0;
    float radius = 0;

    static Convex Disc(Vec2 center, float radius) { return {{ToB2(center)}, 1, radius}; }

    b2DistanceProxy Proxy() const;
    Rect Bounds(const b2Transform& transform = NoTransform) const;
    b2Fixture* AttachTo(b2Body& body, b2FixtureDef definition) const;
};

/// The exact shape of a fixture, without the skin that the solver gives polygons.
b2DistanceProxy ProxyOf(const b2Fixture& fixture);

/// The gap between two shapes, 0 where they overlap, and the nearest point of each.
b2DistanceOutput Gap(const b2DistanceProxy& a, const b2Transform& placeOfA, const b2DistanceProxy& b,
                     const b2Transform& placeOfB);

Rect Union(Rect a, Rect b);

/// Collects shapes as convex pieces, placed by a pose. What is too small or no number is left out.
class Geometry {
public:
    explicit Geometry(const Pose& pose) : _pose(pose) {}

    void AddCircle(float radius);
    void AddBox(Vec2 size, float cornerRadius = 0);
    /// With `maxPieces`, a concave path is covered by at most that many convex pieces instead of filled exactly.
    void AddPath(const std::vector<Vec2>& path, size_t maxPieces = 0);
    /// A quad along each segment and a disc at each point.
    void AddLine(const std::vector<Vec2>& points, float width);
    void AddOutline(const Sprite& sprite, size_t maxPieces = 0);

    std::vector<Convex> Take() { return std::move(_pieces); }

private:
    void AddConvex(std::vector<Vec2> corners);

    Pose _pose;
    std::vector<Convex> _pieces;
};

}  // namespace sandlark
