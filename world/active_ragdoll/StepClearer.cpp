/*
 * Each physics step, this keeps a set of low, non-dynamic colliders near an enabled hip whose
 * collisions with the listed limbs are switched off. The search runs while the hip moves and
 * during the first second after it is enabled; otherwise the last set stays in force. Once the hip
 * is disabled, those pairs collide again and the timer starts over.
 */
#include "world/active_ragdoll/StepClearer.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/HipHandler.h"

namespace sandlark::world {

void StepClearer::Describe(Fields& fields) {
    FIELDS(_hip, _limbs);
}

void StepClearer::OnFixedUpdate() {
    if (_hip->Enabled()) {
        _standingTime += Time::FixedDelta;
        if (_hip->IsMoving() || _standingTime < GetUpTime) FindSteps();
        return;
    }
    for (const Ref<Collider>& step : _steps) SetIgnored(step, false);
    _steps.clear();
    _standingTime = 0;
}

void StepClearer::FindSteps() {
    const Pose& hip = Object().WorldPose();
    // With the hip at height 10 and scale 2, a collider must end no higher than 9.7.
    const float top = hip.position.y - Clearance * hip.scale.y;
    std::vector<Ref<Collider>> steps =
        Physics::OverlapBox(hip.position, Vec2{Reach, Reach} * hip.scale.y, 0, {LayerMask::Of("Default")});
    std::erase_if(steps, [top](const Ref<Collider>& collider) {
        const Ref<RigidBody> body = collider->AttachedBody();
        return (body && body->Type() == BodyType::Dynamic) || collider->Bounds().max.y > top;
    });

    // Only the differences between the old and new sets reach the physics, so _steps must be
    // replaced last.
    for (const Ref<Collider>& step : _steps) {
        if (std::ranges::find(steps, step) == steps.end()) SetIgnored(step, false);
    }
    for (const Ref<Collider>& step : steps) {
        if (std::ranges::find(_steps, step) == _steps.end()) SetIgnored(step, true);
    }
    _steps = std::move(steps);
}

void StepClearer::SetIgnored(Ref<Collider> step, bool ignored) const {
    for (const Ref<Collider>& limb : _limbs) Physics::IgnoreCollision(limb, step, ignored);
}

}  // namespace sandlark::world
