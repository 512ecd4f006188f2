/*
 * Answers overlap, ray and cast queries, and passes gravity, steps and ignored pairs to the
 * simulation. Queries sync the simulation, take the fixtures near a covering rectangle, filter
 * them by layer and trigger, and test the rest exactly. Hits are found per fixture, and one
 * collider may have several, so `Ranked` reduces a list to the nearest hit of each collider and
 * puts it in a repeatable order. Calls given unusable numbers log a warning and change or find
 * nothing.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/sim/Simulation.h"

namespace sandlark {
namespace {

/// Stands for an infinite distance.
constexpr float Farthest = 2000;

Simulation& Synced() {
    Simulation& simulation = SystemOf<Simulation>();
    simulation.Sync();
    return simulation;
}

template <class... T>
bool AreUsable(T... values) {
    const bool sane = (IsSane(values) && ...);
    if (!sane) Log::Warning("Physics: skipped a call with an unusable number");
    return sane;
}

bool Passes(b2Fixture& fixture, QueryFilter filter) {
    return (filter.triggers || !fixture.IsSensor()) && filter.layers.Contains(SimShape::Of(fixture).Layer());
}

RayHit HitOn(b2Fixture& fixture, Vec2 point, Vec2 normal, float distance) {
    const SimShape& shape = SimShape::Of(fixture);
    return {shape.Owner(), shape.Body(), point, normal, distance};
}

/// Leaves each collider's nearest hit, the nearest first.
std::vector<RayHit> Ranked(std::vector<RayHit> hits) {
    const auto serial = [](const RayHit& hit) { return SimShape::Of(*hit.collider).Serial(); };
    // Puts the nearest hit of each collider at the head of its run, which is the one `unique`
    // keeps. Hits of collider 1 at 5 and 3 and of collider 2 at 4 become 3, 5, 4, and then 3, 4.
    std::ranges::sort(hits, {}, [&](const RayHit& hit) { return std::pair(serial(hit), hit.distance); });
    hits.erase(std::ranges::unique(hits, {}, serial).begin(), hits.end());
    // Serials break ties, so equal distances do not leave the order to the index.
    std::ranges::sort(hits, {}, [&](const RayHit& hit) { return std::pair(hit.distance, serial(hit)); });
    return hits;
}

std::vector<Ref<Collider>> Overlap(std::span<const Convex> pieces, Vec2 center, QueryFilter filter) {
    const Simulation& simulation = Synced();
    const Convex dot = Convex::Disc(center, 0);
    std::vector<RayHit> hits;
    for (const Convex& piece : pieces) {
        simulation.ForEachFixtureNear(piece.Bounds(), filter.layers, [&](b2Fixture& fixture) {
            const auto gapTo = [&](const Convex& shape) {
                return Gap(shape.Proxy(), NoTransform, ProxyOf(fixture), fixture.GetBody()->GetTransform()).distance;
            };
            // Without a gap the two overlap. The distance recorded is that from the center, 0 if
            // it lies inside, so that results come nearest to the center first.
            if (Passes(fixture, filter) && gapTo(piece) == 0) hits.push_back(HitOn(fixture, {}, {}, gapTo(dot)));
        });
    }
    std::vector<Ref<Collider>> colliders;
    for (const RayHit& hit : Ranked(std::move(hits))) colliders.push_back(hit.collider);
    return colliders;
}

/// A straight way from wherever something is.
struct Way {
    // An infinite distance becomes 2000 and a negative one 0, which keeps the covering rectangle
    // finite.
    Way(Vec2 toward, float distance) : direction(toward.Normalized()), length(Clamp(distance, 0, Farthest)) {}

    bool IsUsable() const { return AreUsable(direction, length); }
    Rect Covering(Rect start) const {
        // The rectangle around start and end also holds the places between them; what else it
        // takes in on a slanted way, the exact tests sort out.
        return Union(start, {start.min + direction * length, start.max + direction * length});
    }

    Vec2 direction;
    float length;
};

std::optional<RayHit> RayAgainst(b2Fixture& fixture, Vec2 origin, Way way) {
    // Box2D's ray cast misses a shape that the ray starts in, so this case is answered first, with
    // a normal facing back along the ray.
    if (fixture.TestPoint(ToB2(origin))) return HitOn(fixture, origin, -way.direction, 0);
    b2RayCastOutput met;
    if (!fixture.RayCast(&met, {ToB2(origin), ToB2(origin + way.direction * way.length), 1}, 0)) return std::nullopt;
    const float distance = met.fraction * way.length;
    return HitOn(fixture, origin + way.direction * distance, FromB2(met.normal), distance);
}

template <class OnHit>
void ForEachRayHit(Vec2 origin, Way way, QueryFilter filter, OnHit&& onHit) {
    if (!AreUsable(origin) || !way.IsUsable()) return;
    Synced().ForEachFixtureNear(way.Covering({origin, origin}), filter.layers, [&](b2Fixture& fixture) {
        if (!Passes(fixture, filter)) return;
        if (const std::optional<RayHit> hit = RayAgainst(fixture, origin, way)) onHit(*hit);
    });
}

// Advances by what the gap allows until it is closed, which for two convex shapes takes a few rounds.
std::optional<RayHit> CastAgainst(b2Fixture& fixture, const Convex& piece, Way way) {
    constexpr float Closed = 1e-3f;
    // Stands in when the shapes overlap at the start, where a gap of 0 gives no direction.
    Vec2 normal = -way.direction;
    float travelled = 0;
    for (int round = 0; round < 32 && travelled <= way.length; ++round) {
        const b2Transform place(ToB2(way.direction * travelled), b2Rot(0));
        const b2DistanceOutput gap = Gap(piece.Proxy(), place, ProxyOf(fixture), fixture.GetBody()->GetTransform());
        if (gap.distance > 0) normal = FromB2(gap.pointA - gap.pointB) / gap.distance;
        if (gap.distance < Closed) return HitOn(fixture, FromB2(gap.pointB), normal, travelled);
        const float approach = -Dot(normal, way.direction);
        // The gap no longer shrinks along the way, and convex shapes that stop approaching do not
        // meet later.
        if (approach <= 0) break;
        // Dividing by `approach` turns the gap into distance along the way. Half of `Closed` is
        // left over so that the next round can find a gap below it: with a flat face 2 straight
        // ahead, it moves 1.9995 and leaves 0.0005.
        travelled += (gap.distance - Closed / 2) / approach;
    }
    return std::nullopt;
}

/// `own` is the collider that the piece belongs to, if any.
void CastPiece(const Convex& piece, const SimShape* own, Way way, QueryFilter filter, std::vector<RayHit>& hits) {
    Synced().ForEachFixtureNear(way.Covering(piece.Bounds()), filter.layers, [&](b2Fixture& fixture) {
        if (!Passes(fixture, filter)) return;
        // A moving body must not be stopped by its own fixtures, nor by colliders that this one
        // ignores.
        if (own && (fixture.GetBody() == own->Carrier() || own->Ignores(SimShape::Of(fixture)))) return;
        if (const std::optional<RayHit> hit = CastAgainst(fixture, piece, way)) hits.push_back(*hit);
    });
}

}  // namespace

Vec2 Physics::Gravity() {
    return FromB2(SystemOf<Simulation>().World().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    if (!AreUsable(gravity) || gravity == Gravity()) return;
    b2World& world = SystemOf<Simulation>().World();
    world.SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so they would stay where they rest until
    // something woke them.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void Physics::Simulate(float seconds) {
    // Zero, negative and tiny steps are skipped silently; only an unusable number is warned about.
    if (AreUsable(seconds) && seconds > 1e-6f) SystemOf<Simulation>().Step(seconds);
}

int Physics::BodyCount() {
    return Synced().BodyCount();
}

void Physics::IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore) {
    const Ref<Collider> pair[] = {a, b};
    SimShape::Ignore(pair, ignore);
}

void Physics::IgnoreCollisions(std::span<const Ref<Collider>> colliders, bool ignore) {
    SimShape::Ignore(colliders, ignore);
}

bool Physics::IsIgnored(const Collider& a, const Collider& b) {
    return &a != &b && SimShape::Of(a).Ignores(SimShape::Of(b));
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    ForEachRayHit(origin, {direction, distance}, filter, [&](const RayHit& hit) {
        // Of two at the same distance, the older, whatever order the index gives them in.
        const auto key = [](const RayHit& any) {
            return std::pair(any.distance, SimShape::Of(*any.collider).Serial());
        };
        if (!nearest || key(hit) < key(*nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<RayHit> hits;
    ForEachRayHit(origin, {direction, distance}, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    return Ranked(std::move(hits));
}

std::vector<RayHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    const Way way(direction, distance);
    if (!AreUsable(origin, radius) || !way.IsUsable()) return {};
    std::vector<RayHit> hits;
    CastPiece(Convex::Disc(origin, NonNegative(radius)), nullptr, way, filter, hits);
    return Ranked(std::move(hits));
}

std::vector<RayHit> Physics::Cast(const RigidBody& body, Vec2 direction, float distance, QueryFilter filter) {
    const Way way(direction, distance);
    if (!way.IsUsable()) return {};
    // Carriers and world pieces are read below, before `CastPiece` syncs, so the simulation has to
    // be current here.
    Synced();
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : body.Object().GetComponentsInChildren<Collider>()) {
        const SimShape& shape = SimShape::Of(*collider);
        // Leaves out colliders that have no carrier, that belong to another body further down, or
        // that are triggers.
        if (!shape.Carrier() || shape.Body().Get() != &body || collider->IsTrigger()) continue;
        for (const Convex& piece : shape.WorldPieces()) CastPiece(piece, &shape, way, filter, hits);
    }
    return Ranked(std::move(hits));
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    return OverlapCircle(point, 0, filter);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    if (!AreUsable(center, radius)) return {};
    // A negative radius counts by its size, so -2 searches like 2; 0 tests the center alone, as
    // `OverlapPoint` needs.
    const Convex disc[] = {Convex::Disc(center, std::abs(radius))};
    return Overlap(disc, center, filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, QueryFilter filter) {
    if (!AreUsable(center, size, degrees)) return {};
    // The pose places and turns the box, which yields pieces in world space as `Overlap` expects.
    Geometry box(Pose::Of(center, degrees));
    box.AddBox(size);
    return Overlap(box.Take(), center, filter);
}

std::vector<Ref<Collider>> Physics::OverlapCollider(const Collider& collider, QueryFilter filter) {
    std::vector<Ref<Collider>> found =
        Overlap(SimShape::Of(collider).WorldPieces(), collider.Bounds().Center(), filter);
    // A collider in the simulation overlaps itself and would otherwise be among the results.
    std::erase_if(found, [&](const Ref<Collider>& other) { return other.Get() == &collider; });
    return found;
}

}  // namespace sandlark
