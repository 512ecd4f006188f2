/*
 * Adds the tap game's configuration to an event level, and on disposal destroys the level's own
 * scene object.
 */
#include "event_modes/ninja/NinjaEventLevel.h"

#include "engine/scene/Fields.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"

namespace sandlark::event_modes::ninja {

void NinjaEventLevel::Describe(Fields& fields) {
    EventLevel::Describe(fields);
    FIELDS(_config);
}

void NinjaEventLevel::Dispose() {
    Destroy(Object());
}

}  // namespace sandlark::event_modes::ninja
