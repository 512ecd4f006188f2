#pragma once

#include "engine/physics/Collider.h"

namespace sandlark {

class Joint;

/// A contact between two solid colliders, as one of them sees it. An exit has only the colliders and bodies.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> otherCollider;
    /// The colliders' attached bodies, or none.
    Ref<RigidBody> body;
    Ref<RigidBody> otherBody;
    /// The first point of contact, in the world.
    Vec2 point;
    /// Of length 1, out of the other collider towards this one.
    Vec2 normal;
    /// The bodies' velocities on arrival, before the contact changed them.
    Vec2 velocity;
    Vec2 otherVelocity;

    Vec2 RelativeVelocity() const { return otherVelocity - velocity; }
};

/// A component that also derives from this hears, while it is live, of the colliders on its object and of those
/// attached to its object's body. The calls come after each step, once for a pair of colliders, and may change
/// anything.
class IPhysicsListener {
public:
    virtual ~IPhysicsListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// Both the trigger and what overlaps it are told, each of the other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A joint on its object broke; the joint is gone at the end of the frame.
    virtual void OnJointBreak(Joint&) {}

private:
    friend class Touches;

    /// At each step between the entry and the exit. A listener that does not override one is called only once.
    virtual void OnTriggerStay(Collider& /*other*/) { _wantsStay = false; }
    /// The collision has the velocities at the start of the step.
    virtual void OnCollisionStay(const Collision&) { _wantsContactStay = false; }

    bool _wantsStay = true;
    bool _wantsContactStay = true;
};

}  // namespace sandlark
