/*
 * Adds the drawing code's physics material asset and its two marker components to the type
 * registry it is given.
 */
#include "event_modes/Types.h"
#include "engine/scene/TypeRegistry.h"
#include "event_modes/path_drawing/LineRendererColliderGenerator.h"
#include "event_modes/path_drawing/Markers.h"

namespace sandlark::event_modes::path_drawing {

void RegisterTypes(TypeRegistry& types) {
    types.Add<PhysicsMaterial2D>();
    types.Add<StartPointTarget>();
    types.Add<LineRendererCollision>();
}

}  // namespace sandlark::event_modes::path_drawing
