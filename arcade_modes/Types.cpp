#include "arcade_modes/Types.h"

#include "arcade_modes/flappy/Types.h"
#include "arcade_modes/mode_unlock/Types.h"
#include "arcade_modes/pixel_action/Types.h"
#include "arcade_modes/platformer/Types.h"
#include "arcade_modes/slingshot/Types.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes {

void RegisterTypes(TypeRegistry& types) {
    flappy::RegisterTypes(types);
    mode_unlock::RegisterTypes(types);
    platformer::RegisterTypes(types);
    pixel_action::RegisterTypes(types);
    slingshot::RegisterTypes(types);
}

}  // namespace sandlark::arcade_modes
