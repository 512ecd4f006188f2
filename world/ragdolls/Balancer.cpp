/*
 * Holds a ragdoll upright by turning its limbs part of the way to their target angles at each
 * step. BalancerRoot takes the trunk's angle from the config and the limbs' angles from the
 * animation's current pose, and leaves the turning to the balancer. Construct has to come before
 * Update, as it supplies both the balancer and the animation.
 */
#include "world/ragdolls/Balancer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/ragdolls/RagdollAnimator.h"

namespace sandlark::world {

void RagdollConfig::Describe(Fields& fields) {
    FIELDS(GravityScale, GravityScaleArms, CommonRotation, CommonForce);
    FIELDS(FrontThighRotation, FrontThighForce, BackThighRotation, BackThighForce);
    FIELDS(FrontUpperArmRotation, FrontUpperArmForce, BackUpperArmRotation, BackUpperArmForce);
}

void CenterOfMassSetter::Describe(Fields& fields) {
    FIELDS(_centerOfMass);
}

void CenterOfMassSetter::OnEnable() {
    Object().GetComponent<RigidBody>()->SetCenterOfMass(_centerOfMass->LocalPosition());
}

void Balancer::Move(RigidBody& body, Vec2 offset) {
    body.MovePosition(body.Position() + offset);
}

void Balancer::Rotate(RigidBody& body, float rotation, float force) {
    const float haste = std::abs(body.Velocity().x + body.Velocity().y) * 1000;
    // Force 1000 at velocity (2, 0) gives a haste of 2000 and a share of 0.5, so half of the
    // remaining angle is turned in this step. Up to a haste of 1 the force stays undivided, which
    // also avoids a division by zero at rest.
    const float share = haste > 1 ? force / haste : force;
    body.MoveRotation(body.Rotation() + Clamp01(share) * DeltaAngle(body.Rotation(), rotation));
}

void BalancerRoot::Describe(Fields& fields) {
    FIELDS(_config, _groundTrackerFront, _groundTrackerBack, _ragdoll, _allBodies, _bodies, _arms, _breathDepth);
}

void BalancerRoot::Construct(IBalancer& balancer, Ref<IAnimationData> animation) {
    _balancer = &balancer;
    _animation = animation;
    // Where it was put down sets its pace, so that a row of one kind does not breathe as one.
    const Vec2 place = _bodies.front()->Position();
    // The unsigned arithmetic may wrap. The same place gives the same seed, and so the same pace.
    uint32_t seed = static_cast<uint32_t>(std::lround(place.x * 997)) * 2654435761u;
    seed ^= static_cast<uint32_t>(std::lround(place.y * 991));
    const auto dice = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The 24 bits that remain fit a float exactly, so the result is at least 0 and stays below
        // 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // Between 3.6 and just under 4.6 seconds. The draws share one seed, so their order matters.
    _breathPeriod = BreathPeriod + dice();
    _breathPhase = 2 * Pi * dice();
    _breathing = -SettleTime;
}

void BalancerRoot::Update() {
    // The breathing clock also stands still here, so only time spent on both feet counts towards
    // settling.
    if (_hasPaused || _hasStoped || !_groundTrackerFront->IsOnGround() || !_groundTrackerBack->IsOnGround()) return;
    const RagdollConfig& config = *_config;
    const BodyPose& pose = _animation->CurrentPose();
    const auto turn = [&](const Ref<RigidBody>& body, float rotation, float force) {
        _balancer->Rotate(*body, rotation * _direction, force);
    };

    // It first stands firm for a while after it is put down.
    _breathing += Time::FixedDelta;
    // The clock starts at -2, so this is 0 for two seconds and then grows to 1 over the third;
    // after 2.5 seconds it is 0.5.
    const float rest = Clamp01(_breathing);
    const float breath = rest * _breathDepth * std::sin(2 * Pi * _breathing / _breathPeriod + _breathPhase);
    // The test below adds 2 to the index rather than subtracting it from the size, which would
    // wrap for fewer than two bodies.
    for (size_t index = 0; index < _bodies.size(); ++index) {
        // The chest and the head, which come last.
        const float rise = index + 2 >= _bodies.size() ? breath * _direction : 0;
        _balancer->Rotate(*_bodies[index], config.CommonRotation + rise, config.CommonForce);
    }
    // Each shin and foot takes its angle from the pose but shares its thigh's force.
    turn(_ragdoll.ThigFront, pose.FrontThighRotation, config.FrontThighForce);
    turn(_ragdoll.ThigBack, pose.BackThighRotation, config.BackThighForce);
    turn(_ragdoll.ShinFront, pose.FrontShinRotation, config.FrontThighForce);
    turn(_ragdoll.ShinBack, pose.BackShinRotation, config.BackThighForce);
    turn(_ragdoll.FootFront, pose.FrontFootRotation, config.FrontThighForce);
    turn(_ragdoll.FootBack, pose.BackFootRotation, config.BackThighForce);
    // A zero here means that the pose leaves the arms alone, the front one included.
    if (pose.BackUpperArmRotation != 0) {
        turn(_ragdoll.UpperArmBack, pose.BackUpperArmRotation, config.BackUpperArmForce);
        turn(_ragdoll.ForearmBack, pose.BackForearmRotation, config.BackUpperArmForce);
        turn(_ragdoll.HandBack, pose.BackHandRotation, config.BackUpperArmForce);
        turn(_ragdoll.UpperArmFront, pose.FrontUpperArmRotation, config.BackUpperArmForce);
        turn(_ragdoll.ForearmFront, pose.FrontForearmRotation, config.BackUpperArmForce);
        turn(_ragdoll.HandFront, pose.FrontHandRotation, config.BackUpperArmForce);
    }
    // The pose gives the feet's speeds, which the step's length turns into offsets. A foot's
    // height alone starts no movement.
    if (pose.FrontFootX != 0 || pose.BackFootX != 0) {
        _balancer->Move(*_ragdoll.FootFront, Vec2{pose.FrontFootX * _direction, pose.FrontFootY} * Time::FixedDelta);
        _balancer->Move(*_ragdoll.FootBack, Vec2{pose.BackFootX * _direction, pose.BackFootY} * Time::FixedDelta);
    }
    // The first body stands for its whole list, so the scale is written only when it differs
    // there.
    if (_bodies.front()->GravityScale() != config.GravityScale) SetGravityScale(_bodies, config.GravityScale);
    if (_arms.front()->GravityScale() != config.GravityScaleArms) SetGravityScale(_arms, config.GravityScaleArms);
}

void SetGravityScale(const std::vector<Ref<RigidBody>>& bodies, float scale) {
    for (const Ref<RigidBody>& body : bodies) body->SetGravityScale(scale);
}

}  // namespace sandlark::world
