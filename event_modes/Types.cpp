/*
 * Adds the event modes' component types to the registry that the caller passes in. The types of
 * `level_flow` are added one by one, while each mode adds its own through a function in its
 * namespace.
 */
#include "event_modes/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "event_modes/level_flow/AmmunitionView.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/HUDArcherRagdollPresenter.h"
#include "event_modes/level_flow/HUDDestroyPresenter.h"
#include "event_modes/level_flow/HUDHalloweenPresenter.h"
#include "event_modes/level_flow/HUDRescueRagdollPresenter.h"
#include "event_modes/level_flow/HUDShootRagdollPresenter.h"
#include "event_modes/level_flow/HUDStackAndFight.h"
#include "event_modes/level_flow/HUDThrowSpearPresenter.h"
#include "event_modes/ninja/Types.h"
#include "event_modes/stack_and_fight/Types.h"

namespace sandlark::event_modes {

void RegisterTypes(TypeRegistry& types) {
    // A new component in `level_flow` needs a line here before data files can name it.
    types.Add<EventLevelConfiguration>();
    types.Add<AmmunitionIcon>();
    types.Add<ProgressBarEntity>();
    types.Add<FinalProgressBarEntity>();
    types.Add<EventProgressBarView>();
    types.Add<EventHealthUser>();
    types.Add<ParticleEventHealthUser>();
    types.Add<HUDShootRagdollPresenter>();
    types.Add<HUDThrowSpearPresenter>();
    types.Add<HUDHalloweenPresenter>();
    types.Add<HUDArcherRagdollPresenter>();
    types.Add<HUDRescueRagdollPresenter>();
    types.Add<HUDDestroyPresenter>();
    // The namespace must stay on these calls: a bare `RegisterTypes(types)` would find this very
    // function and recurse without end.
    path_drawing::RegisterTypes(types);
    archer::RegisterTypes(types);
    rescue::RegisterTypes(types);
    types.Add<HUDStackAndFight>();
    shoot::RegisterTypes(types);
    spear::RegisterTypes(types);
    // These two modes declare their functions in their own headers, under names of their own.
    ninja::RegisterNinjaTypes(types);
    stack_and_fight::RegisterStackAndFightTypes(types);
    destroy::RegisterTypes(types);
}

}  // namespace sandlark::event_modes
