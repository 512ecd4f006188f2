#include "app/ComponentTypes.h"

#include "arcade_modes/Types.h"
#include "core/Types.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/localization/Types.h"
#include "engine/physics/Types.h"
#include "engine/platform/Types.h"
#include "engine/render/Types.h"
#include "engine/ui/Types.h"
#include "event_modes/Types.h"
#include "menu_rewards/Types.h"
#include "sandbox_screen/Types.h"
#include "world/Types.h"

namespace sandlark::app {

void RegisterAllTypes(TypeRegistry& types) {
    RegisterLocalizationTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterPlatformTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    core::RegisterTypes(types);
    world::RegisterTypes(types);
    sandbox_screen::RegisterTypes(types);
    menu_rewards::RegisterTypes(types);
    event_modes::RegisterTypes(types);
    arcade_modes::RegisterTypes(types);
}

}  // namespace sandlark::app
