/*
 * Keeps a hinge's limits for both facings and applies the one in use. `Construct` must come first,
 * while the joint still has its right-facing limits, from which the left ones are mirrored.
 */
#include "world/active_ragdoll/HingeHandler.h"

#include "engine/scene/SceneObject.h"
#include "world/active_ragdoll/HingeExtensions.h"

namespace sandlark::world {

void HingeHandler::Construct() {
    _isLookingRight = true;
    _joint = Object().GetComponent<HingeJoint>();
    _rightJointAngleLimits = _joint->Limits();
    _leftJointAngleLimits = HingeExtensions::GetFlipedLimits(_rightJointAngleLimits);
}

void HingeHandler::DisableLimits(float time) {
    _joint->SetLimits(NoLimits);
    StartCoroutine(RestoreLimits(time));
}

void HingeHandler::OnJointBreak(Joint& joint) {
    if (&joint != _joint.Get()) return;
    JointBroke.Raise();
    Object().SetParent({});
}

void HingeHandler::Look(bool right) {
    _isLookingRight = right;
    if (_joint) _joint->SetLimits(right ? _rightJointAngleLimits : _leftJointAngleLimits);
}

Routine HingeHandler::RestoreLimits(float time) {
    co_await Seconds(time);
    // Uses the side faced now, so a turn made during the wait is kept.
    Look(_isLookingRight);
}

}  // namespace sandlark::world
