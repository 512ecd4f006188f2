/*
 * Builds convex pieces for Box2D from circles, boxes, paths, lines and sprite outlines, and
 * measures the gaps between shapes. Except for discs, which are stored directly, each shape ends
 * in AddConvex, which places the corners by the pose, restores their order and drops what is too
 * small. Concave shapes are first cut up by Decompose. Take then moves the pieces out, and
 * AttachTo makes a fixture of each.
 */
#include "engine/physics/sim/Geometry.h"

#include <algorithm>
#include <map>

#include "engine/art/Sprite.h"
#include "engine/physics/sim/Decomposition.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

constexpr float MinLength = 1e-3f;
constexpr float MinArea = 1e-5f;
/// Beyond this a float no longer tells the corners of a small piece apart.
constexpr float MaxExtent = 1e4f;

struct OutlineCache : System {
    struct Entry {
        /// Keeps the key from being reused.
        Sprite sprite;
        // In the sprite's own units, before any pose, so that objects in different places can
        // share them.
        std::vector<Polygon> pieces;
    };

    void SceneUnloaded() override { entries.clear(); }

    std::map<std::pair<const Picture*, size_t>, Entry> entries;
};

bool IsInRange(Vec2 point) {
    // NaN fails the comparison too, so it counts as out of range.
    return point.Length() < MaxExtent;
}

void DropFlatCorners(Polygon& corners) {
    for (size_t index = 0; index < corners.size() && corners.size() >= 3;) {
        const Vec2 in = corners[index] - corners[(index + corners.size() - 1) % corners.size()];
        const Vec2 out = corners[(index + 1) % corners.size()] - corners[index];
        // The cross product of the two unit vectors is the sine of the turn, so a corner needs a
        // left turn of more than about 0.06 degrees.
        if (in.Length() >= MinLength && Cross(in.Normalized(), out.Normalized()) > 1e-3f) {
            ++index;
        } else {
            corners.erase(corners.begin() + index);
            // A removal changes the angles at both neighbours, so corners already passed are
            // checked again.
            index = 0;
        }
    }
}

std::vector<Polygon> Pieces(const std::vector<Vec2>& path, size_t maxPieces) {
    std::vector<Polygon> pieces = Decompose(path, b2_maxPolygonVertices);
    return maxPieces ? Coarsen(std::move(pieces), maxPieces, b2_maxPolygonVertices) : pieces;
}

}  // namespace

b2DistanceProxy Convex::Proxy() const {
    b2DistanceProxy proxy;
    proxy.Set(points, count, radius);
    return proxy;
}

Rect Convex::Bounds(const b2Transform& transform) const {
    b2Vec2 low = b2Mul(transform, points[0]);
    b2Vec2 high = low;
    for (int index = 1; index < count; ++index) {
        const b2Vec2 point = b2Mul(transform, points[index]);
        low = b2Min(low, point);
        high = b2Max(high, point);
    }
    // The radius is added after the rotation, as it is the same in all directions: a disc of
    // radius 2 at (1, 0) reaches from (-1, -2) to (3, 2).
    return {FromB2(low) - Vec2{radius, radius}, FromB2(high) + Vec2{radius, radius}};
}

b2Fixture* Convex::AttachTo(b2Body& body, b2FixtureDef definition) const {
    // Both shapes must outlive the branches below, because the definition only points to one until
    // CreateFixture clones it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (count == 1) {
        circle.m_p = points[0];
        circle.m_radius = radius;
        definition.shape = &circle;
    } else {
        // Filled in by hand: `Set` welds close corners and then asserts on what is left.
        polygon.m_count = count;
        for (int index = 0; index < count; ++index) {
            polygon.m_vertices[index] = points[index];
            // For counter-clockwise corners this points outwards: the bottom edge (1, 0) gives (0,
            // -1).
            polygon.m_normals[index] = b2Cross(points[(index + 1) % count] - points[index], 1.f);
            polygon.m_normals[index].Normalize();
            polygon.m_centroid += (1.f / count) * points[index];
        }
        definition.shape = &polygon;
    }
    return body.CreateFixture(&definition);
}

b2DistanceProxy ProxyOf(const b2Fixture& fixture) {
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);
    if (fixture.GetType() == b2Shape::e_polygon) proxy.m_radius = 0;
    return proxy;
}

b2DistanceOutput Gap(const b2DistanceProxy& a, const b2Transform& placeOfA, const b2DistanceProxy& b,
                     const b2Transform& placeOfB) {
    // The last value makes the distance count from the surfaces: discs of radius 1 with centres 3
    // apart have a gap of 1.
    const b2DistanceInput input{a, b, placeOfA, placeOfB, true};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance < 1e-5f) output.distance = 0;
    return output;
}

Rect Union(Rect a, Rect b) {
    return {FromB2(b2Min(ToB2(a.min), ToB2(b.min))), FromB2(b2Max(ToB2(a.max), ToB2(b.max)))};
}

void Geometry::AddCircle(float radius) {
    // The larger scale applies, so it stays a disc: radius 1 under a scale of (2, -3) becomes 3.
    radius *= std::max(std::abs(_pose.scale.x), std::abs(_pose.scale.y));
    if (radius >= MinLength && radius < MaxExtent && IsInRange(_pose.position)) {
        _pieces.push_back(Convex::Disc(_pose.position, radius));
    }
}

void Geometry::AddBox(Vec2 size, float cornerRadius) {
    const float x = std::abs(size.x) / 2;
    const float y = std::abs(size.y) / 2;
    // The bevel that touches the arc of that radius at its middle.
    const float cut = std::min({NonNegative(cornerRadius), x, y}) * (2 - std::sqrt(2.f));
    if (cut < 5 * MinLength) return AddConvex({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
    AddConvex({{cut - x, -y},
               {x - cut, -y},
               {x, cut - y},
               {x, y - cut},
               {x - cut, y},
               {cut - x, y},
               {-x, y - cut},
               {-x, cut - y}});
}

void Geometry::AddPath(const std::vector<Vec2>& path, size_t maxPieces) {
    if (!std::ranges::all_of(path, IsInRange)) return;
    for (Polygon& piece : Pieces(path, maxPieces)) AddConvex(std::move(piece));
}

void Geometry::AddLine(const std::vector<Vec2>& points, float width) {
    if (!std::ranges::all_of(points, IsInRange)) return;
    const float half = std::abs(width) / 2;
    const float radius = half * std::max(std::abs(_pose.scale.x), std::abs(_pose.scale.y));
    for (size_t index = 0; index < points.size(); ++index) {
        // The discs round the ends and fill the wedges at bends. They skip AddConvex, hence the
        // radius scaled above; the quads use the unscaled half width.
        if (radius >= MinLength && radius < MaxExtent) {
            _pieces.push_back(Convex::Disc(_pose.ToWorld(points[index]), radius));
        }
        if (index == 0) continue;
        const Vec2 from = points[index - 1], to = points[index];
        const Vec2 along = (to - from).Normalized();
        const Vec2 side = Vec2{-along.y, along.x} * half;
        // Two equal points in a row make a quad without area, which is left out.
        AddConvex({from - side, to - side, to + side, from + side});
    }
}

void Geometry::AddOutline(const Sprite& sprite, size_t maxPieces) {
    OutlineCache::Entry& entry = SystemOf<OutlineCache>().entries[{&sprite.Source(), maxPieces}];
    // The sprite marks an entry as filled, so an outline that yields no pieces is not cut up
    // again.
    if (!entry.sprite) entry = {sprite, Pieces(sprite.Outline(), maxPieces)};
    for (const Polygon& piece : entry.pieces) AddConvex(piece);
}

void Geometry::AddConvex(std::vector<Vec2> corners) {
    for (Vec2& corner : corners) corner = _pose.ToWorld(corner);
    if (!std::ranges::all_of(corners, IsInRange)) return;
    // A mirroring pose turns the order clockwise. This must be undone first, or DropFlatCorners
    // would take the corners for right turns and remove them.
    if (_pose.Handedness() < 0) std::ranges::reverse(corners);
    DropFlatCorners(corners);
    if (SignedArea(corners) < MinArea) return;
    Convex& piece = _pieces.emplace_back();
    // The array has room because callers pass at most b2_maxPolygonVertices corners and the steps
    // above only remove some.
    for (const Vec2 corner : corners) piece.points[piece.count++] = ToB2(corner);
}

}  // namespace sandlark
