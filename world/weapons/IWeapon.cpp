/*
 * Joins a weapon's entity state with its own; the entity check comes first, so something that is
 * not a selectable entity is refused.
 */
#include "world/weapons/IWeapon.h"

#include "core/entities/Entity.h"
#include "engine/physics/RigidBody.h"

namespace sandlark::world {

bool IsTakeable(Ref<IWeapon> weapon) {
    const auto entity = weapon.As<core::ISelectedEntity>();
    return entity && !entity->IsFreezed() && !entity->IsPositionFixed() && !weapon->HasActiveted() &&
           weapon->CanRaise() && weapon->HasInitialized() && !weapon->ParentRigidbody()->IsKinematic();
}

}  // namespace sandlark::world
