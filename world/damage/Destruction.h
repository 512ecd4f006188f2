#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"

namespace sandlark {
class DestructibleSprite;
class ParticleEffect;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {

NAMED_ENUM(BodyPart, Head, Chin, Cheast, Abdomen, Hip, UpperArmFront, UpperArmBack, ForeArmFront, ForeArmBack,
           HandFront, HandBack, ThighFront, ThighBack, ShinFront, ShinBack, FootFront, FootBack);

/// A limb and the last thing that hit it.
struct CollidedData {
    /// All that a decal needs: where it goes, and the body whose scale it takes.
    static CollidedData Wound(Ref<RigidBody> body, Vec2 point);

    /// Hides the limb and takes it out of the simulation.
    void DisablePart();
    void BreakePart() { IsBreak = true; }

    sandlark::Collision Collision;
    Ref<RigidBody> OtherBody;
    Ref<RigidBody> PartBody;
    Ref<sandlark::BoxCollider> Trigger;
    Ref<sandlark::BoxCollider> BoxCollider;
    Ref<sandlark::Joint> Joint;
    /// Of the unhurt limb.
    Vec2 ColliderSize;
    /// Where the other object is.
    Vec2 SelfPoint;
    /// The point of contact.
    Vec2 OtherPoint;
    BodyPart Part = BodyPart::Head;
    std::vector<Ref<SpriteRenderer>> Sprites;
    std::vector<Ref<ParticleEffect>> BloodParticles;
    std::vector<Ref<ParticleEffect>> BloodExpParticles;
    std::vector<Ref<DestructibleSprite>> Destruction;
    bool IsAlive = false;
    bool IsBreak = false;
};

/// Whether a ragdoll has been killed.
class IDestruction {
public:
    virtual ~IDestruction() = default;

    virtual bool IsDead() const = 0;
};

/// What limbs and syringes tell a ragdoll's health.
class IDestructionSystem : public IDestruction {
public:
    virtual void OnCollided(CollidedData& collidedData, bool dontAffectCollider, bool isForcedDamage) = 0;
    virtual void OnBroked(const CollidedData& collidedData, bool dontAffectCollider) = 0;
    virtual void OnHealAction() = 0;
    /// The ragdoll goes limp until it is healed; `collider` is the pierced limb's.
    virtual void OnDeathAction(Collider& collider) = 0;
};

/// A limb, as a weapon sees it.
class IRagdollCollisionDetector {
public:
    virtual ~IRagdollCollisionDetector() = default;

    virtual bool NotDamaged() const = 0;
    virtual Ref<RigidBody> Rigidbody() const = 0;
    /// None until the ragdoll is constructed.
    virtual Ref<IDestruction> Destruction() const = 0;
    /// Whether weapons leave it alone: it cannot be damaged, or its ragdoll is dead.
    bool IsSpared() const { return Destruction() && (NotDamaged() || Destruction()->IsDead()); }
};

/// A limb, as a syringe, a blade or a blast sees it.
class IRagdollPart {
public:
    virtual ~IRagdollPart() = default;

    /// None until the ragdoll is constructed.
    virtual Ref<IDestructionSystem> DestructionSystem() const = 0;
    /// A hit that a trigger or a blast reports. Given the limb's own collider, it hurts by the limb's own speed.
    virtual void TakeDamage(Collider& collider) = 0;
};

/// Something so light and fast that its speed after an impact is a matter of luck: next to none after a square hit,
/// and nearly all after a graze. It wounds by its speed on arrival instead.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    /// The share of that speed which counts.
    virtual float Bite() const = 0;
    /// The velocity that counts for the damage and the push, given the velocity on arrival.
    virtual Vec2 Strike(Vec2 arrival) const { return arrival * Bite(); }
};

/// A body that takes damage from blasts.
class IExplosionTarget {
public:
    virtual ~IExplosionTarget() = default;
    virtual void TakeDamage(float damage) = 0;
};

/// Something that wounds while it runs, however slowly it touches a limb.
class IForceDamage {
public:
    virtual ~IForceDamage() = default;

    virtual bool IsActivated() const = 0;
    /// Counts as the limb's speed along both axes.
    virtual float ActiveDamage() const = 0;
};

}  // namespace sandlark::world
