/*
 * Turns collisions between a weapon and its holder off or on, and undoes the previous holder's
 * pairing when a different one arrives.
 */
#include "world/weapons/WeaponCollisionIgnore.h"

#include "core/helpers/SetupOwnCollidersIgnor.h"

namespace sandlark::world {

void WeaponCollisionIgnore::SetIgnoreCollision(core::ISetupOwnCollidersIgnore& collidersIgnore,
                                               std::span<const Ref<Collider>> others, bool ignore) {
    // Holders are told apart by their first collider. Restoring the old group also makes that
    // holder's limbs collide with one another, so the second call ignores those again.
    if (!_lastColliders.empty() && (others.empty() || _lastColliders.front() != others.front())) {
        collidersIgnore.SetIgnoreOwnCollisions(TogetherWith(_lastColliders), false);
        collidersIgnore.SetIgnoreOwnCollisions(_lastColliders, true);
    }
    _lastColliders.assign(others.begin(), others.end());
    collidersIgnore.SetIgnoreOwnCollisions(TogetherWith(others), ignore);
}

std::vector<Ref<Collider>> WeaponCollisionIgnore::TogetherWith(std::span<const Ref<Collider>> others) const {
    std::vector<Ref<Collider>> all(others.begin(), others.end());
    all.insert(all.end(), _colliders.begin(), _colliders.end());
    return all;
}

}  // namespace sandlark::world
