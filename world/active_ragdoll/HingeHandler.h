#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Event.h"
#include "world/active_ragdoll/ILookSide.h"

namespace sandlark::world {

/// A part of a driven ragdoll that is set up with it.
class IConstructable {
public:
    virtual ~IConstructable() = default;

    virtual void Construct() = 0;
};

/// Watches a limb's hinge: when it breaks, the limb leaves its parent.
class HingeHandler final : public Component, public IPhysicsListener, public ILookSide, public IConstructable {
public:
    void Construct() override;

    bool IsLookingRight() const { return _isLookingRight; }
    void LookRight() override { Look(true); }
    void LookLeft() override { Look(false); }
    /// Lets the hinge turn freely for that many seconds.
    void DisableLimits(float time);

    Event<> JointBroke;

private:
    static constexpr AngleLimits NoLimits{-359, 359};

    void OnJointBreak(Joint& joint) override;
    void Look(bool right);
    Routine RestoreLimits(float time);

    Ref<HingeJoint> _joint;
    AngleLimits _rightJointAngleLimits;
    AngleLimits _leftJointAngleLimits;
    bool _isLookingRight = true;
};

}  // namespace sandlark::world
