#pragma once

#include "engine/physics/PhysicsListener.h"

namespace sandlark {
class DestructibleSprite;
class ParticleEffect;
}  // namespace sandlark

namespace sandlark::core {

/// The damage rules of a mode's ragdoll.
class IDestructable {
public:
    virtual ~IDestructable() = default;

    virtual void OnCollided(const Collision& collision) = 0;
};

/// A limb of a mode's ragdoll: it bleeds at every contact, and passes the contact on to the damage rules.
class CommonRagdollPart : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    /// Must come before its first contact.
    void Construct(Ref<IDestructable> destructableSystem);
    /// Removes its wounds.
    void Rebuild();
    /// Lets it be wounded.
    void InitializeDestructibles();
    /// Goes back to the local pose that it was constructed in.
    void ResetPosition();

private:
    void OnCollisionEnter(const Collision& collision) override;

    std::vector<Ref<ParticleEffect>> _bloodExpParticles;
    std::vector<Ref<DestructibleSprite>> _destructibleSprites;

    Ref<IDestructable> _destructableSystem;
    Vec2 _originalPosition;
    float _originalRotation = 0;
};

}  // namespace sandlark::core
