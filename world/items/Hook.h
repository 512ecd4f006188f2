#pragma once

#include "engine/physics/RigidBody.h"

namespace sandlark {
class HingeJoint;
}

namespace sandlark::world {

/// An unseen pivot that an item hangs on while it is dragged or aims by itself.
class Hook final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RigidBody> Rigidbody() const { return _rigidbody; }

    /// Pins the body to it where the two lie.
    void Construct(Ref<RigidBody> body, BodyType bodyType);
    /// Stops the body from swinging.
    void UseMotor();
    /// Makes it fit to be moved about: it gives way where its load is blocked, and calms the load's swing.
    void Carry();
    /// Readies a carried hook for the next physics step.
    void PrepareStep();

private:
    Ref<RigidBody> _rigidbody;
    Ref<HingeJoint> _hingeJoint;
};

}  // namespace sandlark::world
