/*
 * Adds the rigid body, the four kinds of collider and the four kinds of joint to the given
 * registry, so that data files can use them.
 */
#include "engine/physics/Types.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<RigidBody>();
    types.Add<BoxCollider>();
    types.Add<CircleCollider>();
    types.Add<PolygonCollider>();
    types.Add<LineCollider>();
    types.Add<HingeJoint>();
    types.Add<FixedJoint>();
    types.Add<DistanceJoint>();
    types.Add<TargetJoint>();
}

}  // namespace sandlark
