#include "event_modes/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "event_modes/level_flow/AmmunitionView.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/HUDShootRagdollPresenter.h"

namespace sandlark::event_modes {

void RegisterTypes(TypeRegistry& types) {
    types.Add<EventLevelConfiguration>();
    types.Add<AmmunitionIcon>();
    types.Add<ProgressBarEntity>();
    types.Add<FinalProgressBarEntity>();
    types.Add<EventProgressBarView>();
    types.Add<EventHealthUser>();
    types.Add<ParticleEventHealthUser>();
    types.Add<HUDShootRagdollPresenter>();
    shoot::RegisterTypes(types);
}

}  // namespace sandlark::event_modes
