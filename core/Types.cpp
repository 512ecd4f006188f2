/*
 * Adds the core components that scenes share, such as input, sound, timers and triggers, to the
 * registry it is given.
 */
#include "core/Types.h"

#include "core/analytics/GameModeTimer.h"
#include "core/analytics/TimeTracker.h"
#include "core/bootstrap/StartApplication.h"
#include "core/camera/CameraTargetGroup.h"
#include "core/entities/CommonRagdollPart.h"
#include "core/entities/Shmot.h"
#include "core/helpers/Trigger.h"
#include "core/input/FlappyInput.h"
#include "core/input/InputRoot.h"
#include "core/sound/SoundMaster.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::core {

// The entries are in alphabetical order, and a new core component needs its own line here to be
// registered.
void RegisterTypes(TypeRegistry& types) {
    types.Add<CameraTargetGroup>();
    types.Add<CommonRagdollPart>();
    types.Add<FlappyInput>();
    types.Add<GameModeTimer>();
    types.Add<InputRoot>();
    types.Add<Shmot>();
    types.Add<SoundMaster>();
    types.Add<SoundPresenter>();
    types.Add<StartApplication>();
    types.Add<TimeTracker>();
    types.Add<Trigger>();
}

}  // namespace sandlark::core
