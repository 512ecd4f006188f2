/*
 * Turns collisions, direct damage calls and joint breaks on one limb into calls on the ragdoll's
 * destruction system. Construct fills one record with the limb's references, and each hit
 * overwrites the contact fields before the same record is handed on. Collisions and TakeDamage
 * meet in ReportHit, while a broken joint takes its own path to OnBroked.
 */
#include "world/ragdolls/RagdollPart.h"

#include "engine/physics/Joint.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/active_ragdoll/RagdollHandle.h"
#include "world/weapons/IWeapon.h"

namespace sandlark::world {

void RagdollPart::Describe(Fields& fields) {
    FIELDS(_bodyPart, _rigidbody, _joint, _trigger, _boxCollider, _sprites, _bloodParticles, _bloodExpParticles);
    FIELDS(_destructibles, _dontAffectCollider, _invinciblePart);
}

void RagdollPart::Construct(Ref<IDestructionSystem> destructionSystem) {
    _destructionSystem = Require(destructionSystem, "destructionSystem");
    _collidedData = {};
    _collidedData.PartBody = _rigidbody;
    _collidedData.Trigger = _trigger;
    _collidedData.BoxCollider = _boxCollider;
    _collidedData.Joint = _joint;
    _collidedData.ColliderSize = _boxCollider->Size();
    _collidedData.Part = _bodyPart;
    _collidedData.Sprites = _sprites;
    _collidedData.BloodParticles = _bloodParticles;
    _collidedData.BloodExpParticles = _bloodExpParticles;
    _collidedData.Destruction = _destructibles;
    _collidedData.IsAlive = true;
    for (const Ref<DestructibleSprite>& destructible : _destructibles) destructible->SetEnabled(true);
    _handle = Object().GetComponent<RagdollHandle>();
}

void RagdollPart::TakeDamage(Collider& collider) {
    // A striker without a RigidBody does nothing by this route, whereas OnCollisionEnter can also
    // report hits that have no body.
    if (const auto body = collider.Object().GetComponent<RigidBody>()) {
        ReportHit(collider, body, collider.ClosestPoint(Object().Position()));
    }
}

void RagdollPart::OnCollisionEnter(const Collision& collision) {
    if (_invinciblePart || !_destructionSystem || !collision.otherCollider) return;
    const SceneObject& other = collision.otherCollider->Object();
    const auto body = other.GetComponent<RigidBody>();
    // With a body, only the Weapons and Bullet layers hurt; without one, any layer but Map does. A
    // body on some other layer is therefore harmless, while a bodiless object off the Map layer
    // wounds.
    const bool hurts = body ? (LayerMask::Of("Weapons") | LayerMask::Of("Bullet")).Contains(other.Layer())
                            : !LayerMask::Of("Map").Contains(other.Layer());
    if (hurts) {
        _collidedData.Collision = collision;
        ReportHit(*collision.otherCollider, body, collision.point);
    }
    if (_handle && body && other.GetComponent<ISteelWeapon>()) _handle->OnHit(body->Velocity());
}

void RagdollPart::OnJointBreak(Joint& joint) {
    // Other joints may sit on the same object, and only the one that holds this limb counts.
    if (&joint != _joint.Get()) return;
    _collidedData.BreakePart();
    if (_destructionSystem && !_dontAffectCollider) _destructionSystem->OnBroked(_collidedData, false);
}

void RagdollPart::ReportHit(const Collider& other, Ref<RigidBody> otherBody, Vec2 point) {
    _collidedData.OtherBody = otherBody;
    _collidedData.SelfPoint = other.Object().Position();
    _collidedData.OtherPoint = point;
    if (!_destructionSystem) return;
    // Looked up at each hit, because the same striker can be switched on or off between two blows.
    const auto forced = other.Object().GetComponent<IForceDamage>();
    _destructionSystem->OnCollided(_collidedData, _dontAffectCollider, forced && forced->IsActivated());
}

}  // namespace sandlark::world
