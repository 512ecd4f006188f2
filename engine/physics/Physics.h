#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace sandlark {

/// Which colliders a query finds: unless set, the solid ones of every layer.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = false;

    static constexpr QueryFilter Everything() { return {LayerMask::All(), true}; }
};

/// Where a ray or a cast shape meets a collider. One that starts in the collider hits at distance 0, with the
/// normal against its direction.
struct RayHit {
    Ref<Collider> collider;
    /// The collider's attached body, or none.
    Ref<RigidBody> body;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// The physical world as a whole. Queries see every change made so far, give one entry for each collider and put
/// the nearest first. A direction may have any length and a distance may be infinite.
struct Physics {
    static constexpr Vec2 DefaultGravity{0, -9.81f};

    /// Every scene starts with the default.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    /// Makes one extra step of that length now, with its contact calls but without the fixed calls.
    static void Simulate(float seconds);
    /// The rigid bodies that are in the simulation.
    static int BodyCount();

    /// An ignored pair neither collides nor triggers. That lasts until it is undone, whether the colliders are
    /// active or not, but clones do not inherit it. Colliders that are none are skipped.
    static void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
    /// The same for every pair within the list, much faster than pair by pair.
    static void IgnoreCollisions(std::span<const Ref<Collider>> colliders, bool ignore = true);
    static bool IsIgnored(const Collider& a, const Collider& b);

    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
    static std::vector<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                          QueryFilter filter = {});
    /// What the body's solid colliders would meet on the way, but for its own and those that they ignore.
    static std::vector<RayHit> Cast(const RigidBody& body, Vec2 direction, float distance, QueryFilter filter = {});

    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, QueryFilter filter = {});
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    static std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, QueryFilter filter = {});
    /// The others that overlap its shape, even while it is switched off.
    static std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, QueryFilter filter = {});
};

}  // namespace sandlark
