/*
 * Declares the component that stands between physics and a ragdoll's destruction system for one
 * limb. Its scene references are filled through Describe, and Construct must follow before hits or
 * breaks are reported.
 */
#pragma once

#include "world/damage/Destruction.h"

namespace sandlark::world {

class RagdollHandle;

/// Turns what strikes a limb into hits on its ragdoll's health.
class RagdollPart final : public Component,
                          public IPhysicsListener,
                          public IRagdollCollisionDetector,
                          public IRagdollPart {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<IDestructionSystem> destructionSystem);

    bool NotDamaged() const override { return _dontAffectCollider; }
    Ref<RigidBody> Rigidbody() const override { return _rigidbody; }
    Ref<IDestruction> Destruction() const override { return _destructionSystem; }
    Ref<IDestructionSystem> DestructionSystem() const override { return _destructionSystem; }

    void TakeDamage(Collider& collider) override;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnJointBreak(Joint&) override;
    void ReportHit(const Collider& other, Ref<RigidBody> otherBody, Vec2 point);

    BodyPart _bodyPart = BodyPart::Head;
    Ref<RigidBody> _rigidbody;
    Ref<Joint> _joint;
    Ref<BoxCollider> _trigger;
    Ref<BoxCollider> _boxCollider;
    std::vector<Ref<SpriteRenderer>> _sprites;
    std::vector<Ref<ParticleEffect>> _bloodParticles;
    std::vector<Ref<ParticleEffect>> _bloodExpParticles;
    std::vector<Ref<DestructibleSprite>> _destructibles;
    // Passed along with each hit, and it holds back the report of a broken joint altogether.
    bool _dontAffectCollider = false;
    /// Contacts do it no harm; `TakeDamage` still does.
    bool _invinciblePart = false;

    // Reused for every report, so its contact fields describe the latest hit only.
    CollidedData _collidedData;
    // Found on the limb's own object in Construct. It may be none, and then steel weapons cause no
    // extra reaction.
    Ref<RagdollHandle> _handle;
    Ref<IDestructionSystem> _destructionSystem;
};

}  // namespace sandlark::world
