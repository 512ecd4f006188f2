#include "world/items/Hook.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {
namespace {

/// Heavy enough to take its load along at once, light enough for the load's contacts to stop it.
constexpr float MassPerLoad = 2;
/// The torque of the pivot's friction, for each unit of the load's mass.
constexpr float PivotFriction = 1;
/// The force with which a joint may pull it, for each unit of its mass.
constexpr float MaxPull = 1000;

}  // namespace

void Hook::Describe(Fields& fields) {
    FIELDS(_rigidbody, _hingeJoint);
}

void Hook::Construct(Ref<RigidBody> body, BodyType bodyType) {
    _hingeJoint->SetConnectedBody(body);
    _hingeJoint->SetAutoConnectedAnchor(false);
    _rigidbody->SetType(bodyType);
}

void Hook::UseMotor() {
    _hingeJoint->SetUseMotor(true);
}

void Hook::Carry() {
    const float load = _hingeJoint->ConnectedBody()->Mass();
    _rigidbody->SetType(BodyType::Dynamic);
    _rigidbody->SetMass(load * MassPerLoad);
    _hingeJoint->SetMaxMotorTorque(load * PivotFriction);
    UseMotor();
}

void Hook::PrepareStep() {
    // When an impact has stopped the load short, closing the gap would pull it into what it hit.
    _rigidbody->SetPosition(_hingeJoint->ConnectedBody()->Object().ToWorld(_hingeJoint->ConnectedAnchor()));
    if (const auto pull = Object().GetComponent<TargetJoint>()) pull->SetMaxForce(_rigidbody->Mass() * MaxPull);
}

}  // namespace sandlark::world
