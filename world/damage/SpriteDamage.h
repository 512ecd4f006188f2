#pragma once

#include "world/damage/Destruction.h"

namespace sandlark {
class DamageStamp;
}

namespace sandlark::world {

/// A wound decal: a copy stamps the sprites under it and is gone.
class DestructionPrefab final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the sizes of its stamps.
    void SetSize(Vec2 size);

private:
    std::vector<Ref<DamageStamp>> _destructions;
};

/// Places the wound decals of one ragdoll, weapon or projectile, a few at a time.
/// In data: {"commonExplosion": "@Effects/Wound", "pointerExplosion": "@Effects/Puncture"}.
class SpriteDamage final : public Tracked {
public:
    void Describe(Fields& fields);
    void Construct(ICoroutine& host);
    void Dispose() { _isActive = false; }

    /// A wound at `part.OtherPoint`, of size `power` (1 to 15) times the scale of `part.PartBody`.
    void OnDamaged(const CollidedData& part, float power);
    /// The same, however many there have just been.
    void OnDamagedBullet(const CollidedData& part, float power) { CreateDamageItem(part, power); }
    /// A puncture at the collider's object.
    void OnDamaged(const Collider& collider, float power);

private:
    static constexpr int MaxLiveDecals = 4;
    static constexpr float MinPower = 1;
    static constexpr float MaxPower = 15;
    static constexpr float ForgetTime = 0.1f;

    void CreateDamageItem(const CollidedData& part, float power);
    void Stamp(Ref<DestructionPrefab> decal, Vec2 point, float size);
    Routine ForgetDecals();

    Ref<DestructionPrefab> _commonExplosion;
    Ref<DestructionPrefab> _pointerExplosion;

    int _damageCount = 0;
    bool _isActive = true;
};

/// A trigger that wounds the limbs that enter it.
class BulletDamageFactory final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _spriteDamage.Construct(*this); }
    void OnTriggerEnter(Collider& other) override;

    SpriteDamage _spriteDamage;
    Ref<RigidBody> _rigidbody;
    float _powerSpriteDamage = 0;
};

/// Marks a splinter.
class Shard final : public Component {};

}  // namespace sandlark::world
