/*
 * Gives ragdolls their response to hits and moves the launched ones. The presenter connects the
 * body parts to an AngryDestructableSystem, which plays the hit, calls its owner back, and then
 * either breaks the joints or wakes the bodies and marks the damage. The enemies of a level use
 * the same system with a different callback. AngryRagdollMovement handles dragging, release and
 * push separately from damage.
 */
#include "arcade_modes/slingshot/AngryRagdoll.h"

#include <algorithm>

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "world/damage/SpriteDamage.h"

namespace sandlark::arcade_modes::slingshot {

void AngryDestructableSystem::Describe(Fields& fields) {
    FIELDS(_powerDamageGroung, _pointerExplosion, _bodies, _joints, _ignoreLayerMask);
}

void AngryDestructableSystem::Construct(Ref<ICoroutine> coroutine, Ref<core::ISoundMaster> soundMaster,
                                        Action onCollided, Action onDead) {
    _collided = std::move(onCollided);
    _dead = std::move(onDead);
    _coroutine = coroutine;
    _soundMaster = Require(soundMaster, "soundMaster");
    _coroutine->StartCoroutine(Decay());
}

// Takes one off the count of recent marks at each step, which makes room for new ones in
// MarkDamage. The loop ends by itself after the system turns inactive.
Routine AngryDestructableSystem::Decay() {
    const sandlark::Wait step = Seconds(Wait);
    while (_isActive) {
        co_await step;
        if (_damageCount > 0) --_damageCount;
    }
}

void AngryDestructableSystem::OnCollided(const Collision& collision) {
    if (!_isActive) return;
    _soundMaster->Play(core::SoundType::Hit);
    if (_collided) _collided();
    // Health is tested before this hit is marked, so the hit that brings it to zero leaves the
    // ragdoll whole. With health at 1, one marked hit makes it 0 and the next collision lets go of
    // the joints.
    if (_health <= 0) {
        for (const Ref<Joint>& joint : _joints) {
            if (joint) joint->SetEnabled(false);
        }
        // From here on collisions return at the top, without sound or callback.
        _isActive = false;
        if (_dead) _dead();
        return;
    }
    WakeUp(collision);
    MarkDamage(collision);
}

void AngryDestructableSystem::WakeUp(const Collision& collision) {
    // One kinematic body is enough to count as still, and then all are freed together. Once none
    // is kinematic, later hits do not overwrite the velocities. A collider without a body has no
    // motion to pass on, so it wakes nothing.
    const bool still = std::ranges::any_of(_bodies, [](const Ref<RigidBody>& body) { return body->IsKinematic(); });
    if (!still || !collision.otherBody) return;
    // Knocked along the hit, as the other body came.
    for (const Ref<RigidBody>& body : _bodies) {
        body->SetKinematic(false);
        body->SetVelocity(collision.otherVelocity);
    }
}

void AngryDestructableSystem::MarkDamage(const Collision& collision) {
    // Limits how fast health is lost: above MaxCount a hit leaves no mark and costs nothing until
    // Decay has lowered the count.
    if (_damageCount > MaxCount) return;
    if (_ignoreLayerMask.bits == 1u << collision.otherCollider->Object().Layer()) return;
    --_health;
    ++_damageCount;
    Instantiate(_pointerExplosion, collision.point)->SetSize({_powerDamageGroung, _powerDamageGroung});
}

void AngryRagdollMovement::Describe(Fields& fields) {
    FIELDS(_rigidbody, _colliders, _rigidbodies);
}

void AngryRagdollMovement::Construct() {
    _collidersIgnor.emplace();
    // The ragdoll's own colliders overlap at the joints, so they are set to ignore one another.
    _collidersIgnor->SetIgnoreOwnCollisions(_colliders, true);
}

void AngryRagdollMovement::OnDragged(Vec2 position) {
    _rigidbody->SetPosition(position);
}

void AngryRagdollMovement::Push(Vec2 force) {
    _rigidbody->AddImpulse(force);
}

void AngryRagdollMovement::SetActive() {
    // The main body is released by itself, so it need not be listed among the others.
    _rigidbody->SetKinematic(false);
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetKinematic(false);
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(true);
}

void AngryRagdollPresenter::Describe(Fields& fields) {
    FIELDS(_parts, _destructableSystem, _movement, _type);
}

void AngryRagdollPresenter::Construct(Action onCollided, Ref<core::ISoundMaster> soundMaster) {
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->Construct(&_destructableSystem);
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->InitializeDestructibles();
    for (const Ref<core::CommonRagdollPart>& part : _parts) part->Rebuild();
    _movement.Construct();
    _destructableSystem.Construct(this, soundMaster, std::move(onCollided), {});
}

Vec2 AngryRagdollPresenter::Position() const {
    return Object().Position();
}

void AngryCollisionHandler::Describe(Fields& fields) {
    FIELDS(_angryRagdoll);
}

void AngryCollisionHandler::OnCreate() {
    // A missing link fails at creation rather than at the first contact with a block.
    if (!_angryRagdoll) throw DeadReferenceError("name");
}

}  // namespace sandlark::arcade_modes::slingshot
