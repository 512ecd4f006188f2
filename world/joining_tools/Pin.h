#pragma once

#include "engine/physics/Joint.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::world {

/// Ties a joint's own body to another as the two lie, at that point of the world.
inline void Pin(Joint& joint, Ref<RigidBody> other, Vec2 point) {
    joint.SetEnabled(false);
    joint.SetConnectedBody(other);
    joint.SetAnchor(joint.Object().ToLocal(point));
    joint.SetConnectedAnchor(other->Object().ToLocal(point));
    joint.SetEnabled(true);
}

}  // namespace sandlark::world
