#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Layers.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::world {

class BulletPresenter;

/// Something that a projectile leaves where it hits.
class IBulletFactory {
public:
    virtual ~IBulletFactory() = default;

    virtual void Construct() = 0;
    virtual void OnCollided(const Collision& collision) = 0;
};

/// Plays one effect on a ragdoll, and another, pointing out of the surface, on anything else.
class BulletAnimator final : public Component, public IBulletFactory {
public:
    /// The layers of a limp ragdoll.
    static constexpr const char* Ragdoll = "Ragdoll";
    static constexpr const char* RagdollSecond = "Ragdoll_Target";

    void Describe(Fields& fields) override;

    void Construct() override;
    void OnCollided(const Collision& collision) override;

private:
    /// Templates, which must destroy themselves.
    Ref<ParticleEffect> _ragdollDecal;
    Ref<ParticleEffect> _itemDecal;

    LayerMask _ragdollLayers;
};

/// Leaves a copy of the projectile, which sticks in what was hit or, if that has a joint, drops to the ground.
class Bolt final : public Component, public IBulletFactory {
public:
    void Describe(Fields& fields) override;

    void Construct() override {}
    void OnCollided(const Collision& collision) override { CreateCopy(*collision.otherCollider); }
    void CreateCopy(Collider& other);
    /// Called on the copy, which stops being a projectile.
    void OnCreated(Collider& other);

private:
    Ref<Collider> _selfCollider;
    Ref<RigidBody> _selfRigidbody;
    Ref<BulletPresenter> _selfBulletPresenter;
};

/// Clears a bolt's copy away: after a while, with its gun, or when what it sticks in shatters.
class SpentBolt final : public Component {
public:
    static constexpr float Lifetime = 30;

    /// `original` lives as long as the gun; `stuckIn` is none for a loose one.
    void Construct(Ref<Bolt> original, Ref<Collider> stuckIn);

private:
    void OnUpdate() override;

    Ref<Bolt> _original;
    Ref<Collider> _stuckIn;
    float _age = 0;
};

}  // namespace sandlark::world
