/*
 * Gives the registry each stack-and-fight type that data may name. A new component needs its own
 * line here, and its header above.
 */
#include "event_modes/stack_and_fight/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "event_modes/stack_and_fight/Interactables.h"
#include "event_modes/stack_and_fight/RestartButton.h"
#include "event_modes/stack_and_fight/StackAndFightCompositeRoot.h"
#include "event_modes/stack_and_fight/StackAndFightGameRoot.h"
#include "event_modes/stack_and_fight/StackAndFightLevel.h"

namespace sandlark::event_modes::stack_and_fight {

void RegisterStackAndFightTypes(TypeRegistry& types) {
    types.Add<StackAndFightCompositeRoot>();
    types.Add<StackAndFightGameRoot>();
    types.Add<StackAndFightLevel>();
    types.Add<LevelData>();
    types.Add<GameCell>();
    types.Add<Player>();
    types.Add<Wall>();
    types.Add<EndWall>();
    types.Add<Enemy>();
    types.Add<Boss>();
    // Panel has no pure virtual methods, so it is registered in its own right beside
    // InGameStatPresenter, which derives from it.
    types.Add<Panel>();
    types.Add<InGameStatPresenter>();
    types.Add<RestartButton>();
}

}  // namespace sandlark::event_modes::stack_and_fight
