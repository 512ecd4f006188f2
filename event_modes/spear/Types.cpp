/*
 * Adds the spear mode's components, from the player and enemies to the platforms and roots, to the
 * type registry that it is given. ThrowSpearWeapon is absent because it is no component but a
 * plain field of its thrower.
 */
#include "event_modes/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "event_modes/spear/Enemies.h"
#include "event_modes/spear/EnemyPlatforms.h"
#include "event_modes/spear/SpearRoots.h"
#include "event_modes/spear/ThrowSpearLevel.h"
#include "event_modes/spear/ThrowSpearPlayerRoot.h"
#include "event_modes/spear/ThrowSpearProjectile.h"

namespace sandlark::event_modes::spear {

void RegisterTypes(TypeRegistry& types) {
    types.Add<ThrowSpearPlayerRoot>();
    types.Add<ThrowSpearProjectile>();
    types.Add<ThrowSpearEnemyRoot>();
    types.Add<MeleeEnemyRoot>();
    types.Add<MeleeWeapon>();
    types.Add<MovingPlatform>();
    types.Add<TeleportingPlatform>();
    types.Add<ThrowSpearEnemyObserver>();
    types.Add<ThrowSpearLevel>();
    types.Add<CompositeRootThrowSpear>();
    types.Add<CompositeRootHalloween>();
}

}  // namespace sandlark::event_modes::spear
