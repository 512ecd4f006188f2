/*
 * Registers the components of the flappy mode with the type registry.
 */
#include "arcade_modes/flappy/Types.h"

#include "arcade_modes/flappy/CompositeRootFlappy.h"
#include "arcade_modes/flappy/FlappyChooseRagdollButtons.h"
#include "arcade_modes/flappy/FlappyRagdollPresenter.h"
#include "arcade_modes/flappy/HUDFlappyPresenter.h"
#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "arcade_modes/flappy/PipeObstacle.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::flappy {

// `RagdollMovement` and `ParalaxBackground` are absent because they derive from `Tracked`, not
// from `Component`; a new component of this mode that data files name needs its own line here.
void RegisterTypes(TypeRegistry& types) {
    types.Add<PipeObstacle>();
    types.Add<ObstacleGenerator>();
    types.Add<FlappyRagdollPresenter>();
    types.Add<RagdollTypeButton>();
    types.Add<HUDFlappyPresenter>();
    types.Add<CompositeRootFlappy>();
}

}  // namespace sandlark::arcade_modes::flappy
