/*
 * Drags a limb's body towards its bone in each physics step while the ragdoll stands. The strength
 * is a local weight times a force shared by the ragdoll's handles. Enabling, disabling and hits
 * work by changing the local weight, with one routine at a time in charge of it.
 */
#include "world/active_ragdoll/RagdollHandle.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::world {

void Weight::Describe(Fields& fields) {
    FIELDS(Value, FollowMultiplier);
}

Vec2 SkeletPart::Position() const {
    return Object().Position();
}

float SkeletPart::Rotation() const {
    return Object().Rotation();
}

void RagdollHandle::Describe(Fields& fields) {
    FIELDS(_defaultLocalWeight, _type, _bone, _rb, _followRotation, _scaleCorrection);
}

void RagdollHandle::Construct(const Weight& weight, Ref<IRagdoll> ragdoll) {
    // Only the address is kept, so the weight must outlive the handle, and later changes to it
    // take effect at once.
    _weight = &weight;
    _ragdoll = ragdoll;
    _isUsing = true;
    _localWeight = _defaultLocalWeight;
    SetEnabled(true);
}

void RagdollHandle::Enable(float time) {
    SetEnabled(true);
    StopWeighting();
    if (Object().IsActive()) _weighting = StartCoroutine(RaiseWeight(_defaultLocalWeight, time));
}

void RagdollHandle::Disable(float /*disablingTime*/) {
    // A routine left running would raise the weight again after it is set to zero.
    StopWeighting();
    _localWeight = 0;
    SetEnabled(false);
}

void RagdollHandle::ReleaseHandle(float releasingTime) {
    if (_isUsing) Enable(releasingTime);
}

void RagdollHandle::StartGrab() {
    if (!_ragdoll->IsStanding()) GrabRagdoll();
}

void RagdollHandle::OnHit(Vec2 velocity) {
    // A limb that is still reeling ignores further hits, whereas a hit does interrupt the recovery
    // begun by Enable.
    if (_ragdoll->IsDead() || _isWeighting) return;
    StopWeighting();
    _weighting = StartCoroutine(Stagger(velocity));
}

void RagdollHandle::AddForce(Vec2 force) {
    _rb->AddForce(force);
}

void RagdollHandle::OnFixedUpdate() {
    if (_ragdoll->IsDead()) SetEnabled(false);
    // The skeleton of a limp ragdoll stays where it last stood.
    if (!_ragdoll->IsStanding()) return;

    SceneObject& bone = _bone->Object();
    const Vec2 size = Object().LocalScale() * _scaleCorrection;
    // The bone takes the limb's size but keeps its own facing: a size of 1.2 turns a bone's x of
    // -1 into -1.2.
    const Vec2 scale{std::copysign(size.x, Sign(bone.LocalScale().x)), size.y};
    if (scale != bone.LocalScale()) bone.SetLocalScale(scale);
    if (_weight->WeightedForce() <= 0 || _localWeight <= 0) return;

    const Vec2 offset = (_bone->Position() - _rb->Position()).ClampedLength(MaxOffset);
    // With a local weight of 1, a force of 20 and steps of 0.02 seconds, the limb covers 0.4 of
    // the offset per step.
    _rb->MovePosition(_rb->Position() + offset * (_localWeight * Time::FixedDelta * _weight->WeightedForce()));
    if (_followRotation) _rb->MoveRotation(_bone->Rotation());
}

void RagdollHandle::StopWeighting() {
    _weighting.Stop();
    // A stopped stagger never reaches its own last line, so the flag is cleared here.
    _isWeighting = false;
}

Routine RagdollHandle::RaiseWeight(float target, float time) {
    // The rate is that of a full rise, so starting halfway takes half the time. A time of zero, or
    // a weight already above the target, goes straight to the target.
    while (time > 0 && _localWeight < target) {
        _localWeight = MoveTowards(_localWeight, target, target / time * Time::Delta());
        co_await NextFrame();
    }
    _localWeight = target;
}

Routine RagdollHandle::Stagger(Vec2 velocity) {
    _isWeighting = true;
    _localWeight = 0;
    _rb->AddImpulse(velocity * HitImpulse);
    // The limb hangs loose for half a second and then recovers over another, so hits are ignored
    // for about 1.5 seconds.
    co_await Seconds(StaggerTime);
    co_await RaiseWeight(1, 1);
    _isWeighting = false;
}

}  // namespace sandlark::world
