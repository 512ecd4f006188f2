#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/sim/Numbers.h"

namespace sandlark {

class Simulation;

/// What every kind of joint is made from. The solver's body A is the connected one, B the joint's own.
class JointPlan {
public:
    b2Body* connected;
    b2Body* own;
    b2Vec2 connectedAnchor;
    b2Vec2 anchor;
    /// Degrees from the connected body to its own in the rest pose.
    float restAngle;

    /// The rest angle in radians, by as many whole turns as put the joint's angle nearest to `degrees`.
    float ReferenceNear(float degrees) const;

    template <class Definition>
    Definition Start() const {
        Definition definition;
        definition.bodyA = connected;
        definition.bodyB = own;
        if constexpr (requires { definition.localAnchorA; }) {
            definition.localAnchorA = connectedAnchor;
            definition.localAnchorB = anchor;
        }
        return definition;
    }
    b2Joint& Create(b2JointDef& definition);

    bool collideConnected;
    b2Joint* made = nullptr;
};

/// A joint's place in the solver. Any change builds it anew from the component, which holds the rest pose.
class SimJoint final : public Tracked {
public:
    explicit SimJoint(Joint& owner) : _owner(owner) {}

    static SimJoint& Of(b2Joint& joint) { return *reinterpret_cast<SimJoint*>(joint.GetUserData().pointer); }

    bool IsBuilt() const { return _joint != nullptr; }
    Vec2 ReactionForce() const;
    bool IsOverloaded() const;
    /// Whether its anchors are further past its reach than any load opens a joint, as when a teleport carries one
    /// body off: the solver cannot meet such a joint along with the others, and can blow the lot up into NaN.
    bool IsTornApart() const;

    void Enable();
    void Disable();
    void Invalidate();
    /// Leaves the solver at once.
    void Remove();
    void Sync();
    void Break();

private:
    Joint& _owner;
    Simulation* _simulation = nullptr;
    b2Joint* _joint = nullptr;
    bool _stale = false;
};

}  // namespace sandlark
