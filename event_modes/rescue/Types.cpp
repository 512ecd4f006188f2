/*
 * Adds the rescue mode's components and its level configuration to the type registry it is given,
 * in one function that keeps no state.
 */
#include "event_modes/Types.h"
#include "engine/scene/TypeRegistry.h"
#include "event_modes/rescue/CompositeRootRescueRagdoll.h"
#include "event_modes/rescue/RagdollShelterDraw.h"
#include "event_modes/rescue/RescueRagdoll.h"
#include "event_modes/rescue/RescueRagdollLevel.h"
#include "event_modes/rescue/SurviveTimer.h"
#include "event_modes/rescue/Threats.h"

namespace sandlark::event_modes::rescue {

// The types are named as template arguments, so renaming or removing one breaks the build here
// instead of failing at run time.
void RegisterTypes(TypeRegistry& types) {
    types.Add<RescueLevelConfiguration>();
    types.Add<RescueRagdollPart>();
    types.Add<RescueRagdollObserver>();
    types.Add<PathDistanceView>();
    types.Add<RagdollShelterDraw>();
    types.Add<SurviveTimerView>();
    types.Add<RescueEnemy>();
    types.Add<RescueEnemySpawner>();
    types.Add<RescueRagdollTrap>();
    types.Add<ExplosiveTrap>();
    types.Add<RescueRagdollLevel>();
    types.Add<CompositeRootRescueRagdoll>();
}

}  // namespace sandlark::event_modes::rescue
