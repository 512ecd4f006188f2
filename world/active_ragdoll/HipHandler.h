#pragma once

#include "engine/scene/Component.h"
#include "world/active_ragdoll/Foot.h"
#include "world/active_ragdoll/IFreezable.h"
#include "world/active_ragdoll/ILookSide.h"

namespace sandlark {
class HingeJoint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::world {

class IRagdoll;

/// The root of the skeleton: a body that hovers at leg height, walks, sits down and bumps into things.
class HipHandler final : public Component, public ILookSide, public IFreezable {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<IRagdoll> ragdoll);

    bool IsMoving() const { return _isMoving; }
    bool IsSitting() const { return _isSitting; }
    Vec2 GroundCenter() const { return _hipCalaculus.GroundCenter(); }
    Vec2 FrontFoot() const { return _rfoot->Position(); }
    Vec2 BackFoot() const { return _lfoot->Position(); }
    /// Whether the legs would find ground from where the ragdoll's hip is now.
    bool CanStand();

    void Go();
    void Stop();
    void Sit();
    void StandUp();
    /// 1 is right, -1 left.
    void SetLookSide(float direction);
    void LookLeft() override { SetLookSide(-1); }
    void LookRight() override { SetLookSide(1); }
    void Freeze();
    void UnFreeze();
    void Fixate();
    void UnFixate();
    /// Takes over from where the ragdoll's hip is.
    void Enable();
    /// Leaves the simulation, so that a limp ragdoll costs only its limbs.
    void Disable();
    void PlaceIdleFoots();
    void PlaceWalkFoot();
    /// A blow carries it along by a share of the blow's speed, which the ground soon takes up.
    void Shove(Vec2 velocity);
    /// A swing is all in the arms.
    void PlaceAttackFoots() {}

private:
    /// How much faster it corrects its height than it walks.
    static constexpr float Lift = 10;
    static constexpr float SeatRayLength = 1;
    static constexpr float SeatHeight = 0.2f;
    static constexpr float ShoveShare = 0.3f;
    static constexpr float MaxShove = 1.5f;
    /// The seconds in which a shove slows to a third.
    static constexpr float ShoveTime = 0.2f;

    void OnLoaded() override { SetEnabled(false); }
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void MatchScale();

    /// The ragdoll's own hip.
    Ref<SceneObject> _limb;
    Ref<HingeJoint> _freezeJoint;
    Ref<HingeJoint> _fixJoint;
    /// Units a second, at scale 1.
    Stat _speed;
    HipCalculus _hipCalaculus;
    Ref<SceneObject> _frontFoot;
    Ref<SceneObject> _backFoot;
    /// The share of the step height that a foot is lifted by, over its step.
    Curve _heightCurve;

    Ref<RigidBody> _rb;
    std::optional<Foot> _rfoot;
    std::optional<Foot> _lfoot;
    Ref<IRagdoll> _ragdoll;
    Stat _direction{1};
    bool _isMoving = false;
    bool _isSitting = false;
    /// Units a second, at scale 1.
    float _shove = 0;
};

}  // namespace sandlark::world
