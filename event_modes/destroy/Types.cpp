/*
 * Adds the destroy mode's components and its level configuration to the type registry.
 * DestroyEnemyObserver is not among them, since the level holds it by value and describes it as
 * one of its own fields.
 */
#include "event_modes/Types.h"
#include "engine/scene/TypeRegistry.h"
#include "event_modes/destroy/CompositeRootDestroy.h"
#include "event_modes/destroy/DestroyRagdollEnemy.h"
#include "event_modes/destroy/DestroyRagdollItemsDestructor.h"
#include "event_modes/destroy/DestroyRagdollLevel.h"

namespace sandlark::event_modes::destroy {

void RegisterTypes(TypeRegistry& types) {
    types.Add<DestroyRagdollLevelConfiguration>();
    types.Add<HealthView>();
    types.Add<DestroyCollisionPart>();
    types.Add<DestroyRagdollItemsDestructor>();
    types.Add<IndestructibleEntity>();
    types.Add<DestroyRagdollEnemy>();
    types.Add<DestroyRagdollLevel>();
    types.Add<CompositeRootDestroy>();
}

}  // namespace sandlark::event_modes::destroy
