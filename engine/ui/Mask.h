#pragma once

#include "engine/scene/Component.h"

namespace sandlark {

/// Confines the drawing and picking of all below its object to that object's upright rectangle.
class Mask final : public Component {};

}  // namespace sandlark
