/*
 * Places the anchor for a tool's free end and, for the jointed kinds, ties the held body to it.
 */
#include "world/joining_tools/EmptyObjects.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "world/joining_tools/Pin.h"

namespace sandlark::world {

void StaticEmptyObject::Describe(Fields& fields) {
    FIELDS(_rigidbody);
}

void StaticEmptyObject::SetAnchor(Vec2 anchorPosition, Ref<RigidBody> /*body*/) {
    Object().SetActive(true);
    Object().SetPosition(anchorPosition);
}

void JointedEmptyObject::Describe(Fields& fields) {
    StaticEmptyObject::Describe(fields);
    FIELDS(_joint);
}

void JointedEmptyObject::SetAnchor(Vec2 anchorPosition, Ref<RigidBody> body) {
    // The anchor has to be moved before the joint is pinned, since Pin() turns the point into
    // local coordinates from where both objects lie at that moment.
    StaticEmptyObject::SetAnchor(anchorPosition, body);
    Pin(*_joint, body, PinPoint(anchorPosition, *body));
}

Vec2 FixedEmptyObject::PinPoint(Vec2 /*anchorPosition*/, const RigidBody& body) const {
    return body.Position();
}

}  // namespace sandlark::world
