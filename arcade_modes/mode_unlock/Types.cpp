/*
 * Registers the mode buttons and unlock windows with the type registry.
 */
#include "arcade_modes/mode_unlock/Types.h"

#include "arcade_modes/mode_unlock/GameModeUnlocker.h"
#include "arcade_modes/mode_unlock/UnlockWindows.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::mode_unlock {

// `GameModeUnlocker` is left out because it is abstract; its three concrete buttons are listed
// instead.
void RegisterTypes(TypeRegistry& types) {
    types.Add<FlappyUnlocker>();
    types.Add<PlatformerUnlocker>();
    types.Add<SandboxUnlocker>();
    types.Add<FlappyPlatformerUnlocker>();
    types.Add<AngryFlappyUnlocker>();
    types.Add<SandboxUnlockHint>();
}

}  // namespace sandlark::arcade_modes::mode_unlock
