#pragma once

#include "engine/scene/Component.h"

namespace sandlark::event_modes::path_drawing {

/// Marks the object on which a stroke of an interruptible path must start.
class StartPointTarget final : public Component {};

/// Marks the body made from a drawn line.
class LineRendererCollision final : public Component {};

}  // namespace sandlark::event_modes::path_drawing
