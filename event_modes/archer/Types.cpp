/*
 * Registers the archer mode's components and its level configuration with the type registry.
 */
#include "event_modes/Types.h"
#include "engine/scene/TypeRegistry.h"
#include "event_modes/archer/ArcherEnemy.h"
#include "event_modes/archer/ArcherLevel.h"
#include "event_modes/archer/ArcherObstacles.h"
#include "event_modes/archer/ArcherProjectile.h"
#include "event_modes/archer/CompositeRootArcher.h"
#include "event_modes/archer/ThrowableWeapon.h"

namespace sandlark::event_modes::archer {

// HandAnimation and ArcherTutorial are not listed here: each is a plain member that its owner
// describes as a nested field, in ThrowableWeapon and CompositeRootArcher.
void RegisterTypes(TypeRegistry& types) {
    types.Add<ArcherProjectile>();
    types.Add<ThrowableWeapon>();
    types.Add<ArcherEnemy>();
    types.Add<ArcherEnemyObserver>();
    types.Add<ArcherObstacle>();
    types.Add<ArcherBreakableObstacle>();
    types.Add<ArcherExplodeableObstacle>();
    types.Add<ArcherPushableObstacle>();
    types.Add<ArcherRagdollLevel>();
    types.Add<ArcherLevelConfiguration>();
    types.Add<CompositeRootArcher>();
}

}  // namespace sandlark::event_modes::archer
