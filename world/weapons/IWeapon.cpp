#include "world/weapons/IWeapon.h"

#include "core/entities/Entity.h"

namespace sandlark::world {

bool IsTakeable(Ref<IWeapon> weapon) {
    const auto entity = weapon.As<core::ISelectedEntity>();
    return entity && !entity->IsFreezed() && !entity->IsPositionFixed() && !weapon->HasActiveted() &&
           weapon->CanRaise() && weapon->HasInitialized();
}

}  // namespace sandlark::world
