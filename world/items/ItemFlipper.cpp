/*
 * Mirrors the scene object of an item's body and reads the facing back from it, so that no second
 * copy can go stale.
 */
#include "world/items/ItemFlipper.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::world {

void ItemFlipper::Construct(Ref<RigidBody> body, bool isFliped, std::function<bool()> isInUse) {
    _body2D = body;
    _isInUse = std::move(isInUse);
    // This goes through the lock too.
    if (isFliped) Flip(true);
}

bool ItemFlipper::IsFliped() const {
    return _body2D && _body2D->Object().Mirrored();
}

void ItemFlipper::Flip(bool isFliped) {
    if (_isInUse && _isInUse()) return;
    _body2D->Object().SetMirrored(isFliped);
}

}  // namespace sandlark::world
