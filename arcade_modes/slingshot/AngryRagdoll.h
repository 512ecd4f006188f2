#pragma once

#include <optional>

#include "core/entities/CommonRagdollPart.h"
#include "core/entities/ContentTypes.h"
#include "core/helpers/SetupOwnCollidersIgnor.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layers.h"

namespace sandlark {
class Collider;
class Joint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class DestructionPrefab;
}

namespace sandlark::arcade_modes::slingshot {

class IAngryDestructableSystem {
public:
    virtual ~IAngryDestructableSystem() = default;

    virtual int Health() const = 0;
};

/// The damage rules of a launched or an enemy ragdoll. Every contact sounds and is reported; a still ragdoll wakes
/// at its first, limbs are marked a few at a time, and the joints part once the health has been marked away.
class AngryDestructableSystem final : public Tracked, public core::IDestructable, public IAngryDestructableSystem {
public:
    /// Seconds in which the count of recent marks drops by one.
    static constexpr float Wait = 0.1f;
    /// Past this many recent marks, a contact makes none.
    static constexpr int MaxCount = 3;

    void Describe(Fields& fields);

    /// Either callback may be empty.
    void Construct(Ref<ICoroutine> coroutine, Ref<core::ISoundMaster> soundMaster, Action onCollided, Action onDead);
    void OnCollided(const Collision& collision) override;
    int Health() const override { return _health; }

private:
    Routine Decay();
    void WakeUp(const Collision& collision);
    void MarkDamage(const Collision& collision);

    float _powerDamageGroung = 1;
    Ref<world::DestructionPrefab> _pointerExplosion;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Joint>> _joints;
    /// A contact with something on exactly this one layer leaves no mark.
    LayerMask _ignoreLayerMask;

    Action _dead;
    Action _collided;
    Ref<ICoroutine> _coroutine;
    Ref<core::ISoundMaster> _soundMaster;
    int _damageCount = 0;
    bool _isActive = true;
    int _health = 100;
};

/// Moves a launched ragdoll by its main body, which every limb lies below.
class IAngryRagdollMovement {
public:
    virtual ~IAngryRagdollMovement() = default;

    virtual void OnDragged(Vec2 position) = 0;
    virtual void Push(Vec2 force) = 0;
    /// Hands the ragdoll to physics: every body moves freely and every collider meets the world.
    virtual void SetActive() = 0;
};

class AngryRagdollMovement final : public Tracked, public IAngryRagdollMovement {
public:
    void Describe(Fields& fields);

    /// Keeps the ragdoll's own colliders from meeting each other.
    void Construct();
    void OnDragged(Vec2 position) override;
    /// One impulse on the main body.
    void Push(Vec2 force) override;
    void SetActive() override;

private:
    Ref<RigidBody> _rigidbody;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<RigidBody>> _rigidbodies;

    std::optional<core::SetupOwnCollidersIgnor> _collidersIgnor;
};

/// A ragdoll that waits in the sling's line: a picture with still bodies and its colliders off until it is
/// launched. Its object is its main body.
class AngryRagdollPresenter final : public Component, public core::IItemType<core::RagdollType> {
public:
    void Describe(Fields& fields) override;

    /// Brings it to life as it lands in the sling; `onCollided` hears of every contact from then on.
    void Construct(Action onCollided, Ref<core::ISoundMaster> soundMaster);

    core::RagdollType Type() const override { return _type; }
    Vec2 Position() const;
    Ref<IAngryRagdollMovement> Movement() { return &_movement; }
    const IAngryDestructableSystem& DestructableSystem() const { return _destructableSystem; }

private:
    std::vector<Ref<core::CommonRagdollPart>> _parts;
    AngryDestructableSystem _destructableSystem;
    AngryRagdollMovement _movement;
    core::RagdollType _type = core::RagdollType::Default;
};

/// Tells the blocks that a collider is a launched ragdoll's.
class IAngryCollisionHandler {
public:
    virtual ~IAngryCollisionHandler() = default;

    virtual Ref<AngryRagdollPresenter> AngryRagdoll() const = 0;
};

/// Marks a collider of a launched ragdoll; a template that names no ragdoll fails when it is made.
class AngryCollisionHandler final : public Component, public IAngryCollisionHandler {
public:
    void Describe(Fields& fields) override;

    Ref<AngryRagdollPresenter> AngryRagdoll() const override { return _angryRagdoll; }

private:
    void OnCreate() override;

    Ref<AngryRagdollPresenter> _angryRagdoll;
};

}  // namespace sandlark::arcade_modes::slingshot
