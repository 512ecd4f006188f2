#pragma once

#include "engine/physics/Joint.h"

namespace sandlark::world::HingeExtensions {

/// The limits of the same hinge on something that faces the other way.
inline AngleLimits GetFlipedLimits(AngleLimits limits) {
    return limits.Mirrored();
}

}  // namespace sandlark::world::HingeExtensions
