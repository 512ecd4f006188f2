/*
 * Moves the body that carries the skeleton and steps its two feet. Each frame OnUpdate refreshes
 * the ground data, makes the ragdoll fall when there is none, and updates the feet; each physics
 * step OnFixedUpdate turns direction, height error, seat and shove into one move of the body.
 * Construct has to run first, because the feet do not exist before it.
 */
#include "world/active_ragdoll/HipHandler.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/IRagdoll.h"

namespace sandlark::world {

void HipHandler::Describe(Fields& fields) {
    FIELDS(_limb, _freezeJoint, _fixJoint, _speed, _hipCalaculus, _frontFoot, _backFoot, _heightCurve);
}

// Enable comes after the feet are made, since it places them through Stop. The ground is checked
// last, on data that Enable has just refreshed at the hip's position.
void HipHandler::Construct(Ref<IRagdoll> ragdoll) {
    _ragdoll = ragdoll;
    _rb = Object().GetComponent<RigidBody>();
    _rb->SetKinematic(false);
    _hipCalaculus.Construct(Object(), _frontFoot, _backFoot);
    _rfoot.emplace(_frontFoot, _hipCalaculus, _heightCurve, _direction, _speed, true);
    _lfoot.emplace(_backFoot, _hipCalaculus, _heightCurve, _direction, _speed, false);
    Enable();
    if (!_hipCalaculus.HaveGround()) _ragdoll->Fall();
}

bool HipHandler::CanStand() {
    // The ragdoll also asks this while it is limp and this component is disabled, when OnUpdate
    // does not keep the scale current.
    MatchScale();
    return _hipCalaculus.GroundInReach(_limb->Position()).has_value();
}

void HipHandler::Go() {
    // Only the first call after a stop places the feet; repeated calls leave the running steps
    // alone.
    if (!std::exchange(_isMoving, true)) PlaceWalkFoot();
}

void HipHandler::Stop() {
    _hipCalaculus.Update();
    _isMoving = false;
    PlaceIdleFoots();
}

void HipHandler::Sit() {
    Stop();
    _isSitting = true;
}

void HipHandler::StandUp() {
    _isSitting = false;
    if (!_isMoving) PlaceIdleFoots();
}

void HipHandler::SetLookSide(float direction) {
    _direction.Value = direction;
    MatchScale();
    if (_isMoving) PlaceWalkFoot();
    if (!_isSitting) return;
    _rfoot->SetSitPosition();
    _lfoot->SetSitPosition();
}

void HipHandler::Freeze() {
    _freezeJoint->SetEnabled(true);
}

void HipHandler::UnFreeze() {
    _freezeJoint->SetEnabled(false);
}

void HipHandler::Fixate() {
    _fixJoint->SetEnabled(true);
}

void HipHandler::UnFixate() {
    _fixJoint->SetEnabled(false);
}

// The body is moved to the hip before Stop, which reads the ground and places the feet from there.
// Sitting is not reset, so a ragdoll that sat when it went limp sits again.
void HipHandler::Enable() {
    SetEnabled(true);
    MatchScale();
    _rb->SetPosition(_limb->Position());
    _rb->SetVelocity({});
    _rb->SetFreezeRotation(true);
    _rb->SetSimulated(true);
    // A pin that is switched on again holds it here, rather than where it last stood.
    for (const Ref<HingeJoint>& pin : {_freezeJoint, _fixJoint}) {
        if (!pin->Enabled()) continue;
        pin->SetEnabled(false);
        pin->SetEnabled(true);
    }
    Stop();
    // Its height depends on the feet, which have only now been placed.
    _hipCalaculus.Update();
}

void HipHandler::Disable() {
    SetEnabled(false);
    _shove = 0;
    _isMoving = false;
    _rb->SetSimulated(false);
}

void HipHandler::PlaceIdleFoots() {
    _rfoot->SetDefaultPosition();
    _lfoot->SetDefaultPosition();
}

void HipHandler::PlaceWalkFoot() {
    // The feet get opposite values, so one leads and the other trails. At equal x the front foot
    // counts as ahead.
    const bool forward = FrontFoot().x >= BackFoot().x;
    _rfoot->PositionWalkFoot(forward);
    _lfoot->PositionWalkFoot(!forward);
}

void HipHandler::Shove(Vec2 velocity) {
    // Only the horizontal part counts. A blow of 10 units a second gives 10 * 0.3 = 3, which is
    // cut to 1.5; further blows add up, but not beyond that limit.
    _shove = Clamp(_shove + velocity.x * ShoveShare, -MaxShove, MaxShove);
}

void HipHandler::OnUpdate() {
    MatchScale();
    _hipCalaculus.Update();
    if (!_hipCalaculus.HaveGround()) return _ragdoll->Fall();
    if (!_isMoving) PlaceIdleFoots();
    // One foot steps at a time. If the right foot starts a step in this update, the left one
    // already sees it and waits.
    if (!_lfoot->IsSteping()) _rfoot->Update();
    if (!_rfoot->IsSteping()) _lfoot->Update();
}

void HipHandler::OnFixedUpdate() {
    if (!_hipCalaculus.HaveGround()) return;
    const Vec2 position = _rb->Position();
    const float size = _hipCalaculus.Size();
    Vec2 motion{_isMoving ? _direction.Value * size : 0, (_hipCalaculus.CurrentCenter().y - position.y) * Lift};
    if (_isSitting) {
        // Without ground within reach below the body, the centre of the ground under the feet
        // serves as the seat. Walking is dropped here, but a shove still slides a sitting ragdoll.
        const Vec2 seat = _hipCalaculus.GroundBelow(position, SeatRayLength).value_or(GroundCenter());
        motion = {0, seat.y + SeatHeight * size - position.y};
    }
    // A bigger ragdoll is heavier to shove.
    motion.x += _shove / (_speed.Value * size);
    // The shove was divided by the speed because the move below multiplies by it again. The
    // exponential makes the decay independent of the length of a step: 0.2 seconds leave about
    // 0.37 of it.
    _shove *= std::exp(-Time::FixedDelta / ShoveTime);
    _rb->MovePosition(position + motion * (_speed.Value * Time::FixedDelta));
}

void HipHandler::MatchScale() {
    const float size = _limb->LocalScale().y;
    const Vec2 scale{size * _direction.Value, size};
    // The sign of x mirrors the skeleton to the side it faces. Writing only on a change spares
    // needless transform updates.
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

}  // namespace sandlark::world
