#pragma once

#include "engine/base/Curve.h"
#include "world/active_ragdoll/HipCalculus.h"

namespace sandlark::world {

/// One of the skeleton's feet: a point on the ground that steps ahead when the hip has left it behind.
class Foot {
public:
    static constexpr float StepTime = 0.35f;

    /// `direction` is the hip's own, 1 or -1. The foot leaves the hip for its parent, so as to stay where it is put.
    Foot(Ref<SceneObject> foot, const HipCalculus& hipCalculus, const Curve& heightCurve, const Stat& direction,
         const Stat& speed, bool isForward);

    bool IsSteping() const { return _isSteping; }
    Vec2 Position() const;

    /// Puts it on the ground, that far to the right of the hip.
    void PlaceFoot(float offset);
    void PositionWalkFoot(bool isForward);
    void SetDefaultPosition() { Plant(0); }
    void SetSitPosition() { PlaceFoot(_direction.Value * Step() * 0.5f); }
    void SetAttackFoot() { Plant(Step() * (_isForward ? 0.5f : -0.5f)); }
    /// Once a frame.
    void Update();
    bool IsNextPositionTooHigh(Vec2 point) const;

private:
    /// A foot that is set down for walking is this much short of a whole step.
    static constexpr float Slack = 0.05f;
    static constexpr float RayLength = 5;

    /// Grows with the ragdoll.
    float Step() const { return _step * _hipCalculus.Size(); }
    void Plant(float offset);
    void StartStepIfBehind();

    Ref<SceneObject> _foot;
    const HipCalculus& _hipCalculus;
    const Curve& _heightCurve;
    const Stat& _direction;
    float _step;
    bool _isForward;

    Vec2 _stepStart;
    Vec2 _stepEnd;
    float _elapsedTime = 0;
    bool _isSteping = false;
};

}  // namespace sandlark::world
