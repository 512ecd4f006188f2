#pragma once

#include "world/damage/SpriteDamage.h"
#include "world/items/IActiveHandler.h"
#include "world/weapons/IWeapon.h"

namespace sandlark::world {

class SteelWeapon;

/// What every blade does to a limb: it leaves a wound, and pushes the limb the way the blade is going.
class BladeDamage : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    BladeDamage& Stop() { return *this; }

protected:
    /// How hard a blade hits.
    struct Bite {
        float woundSize;
        /// The impulse for each unit of the blade's speed.
        float pushFactor;
    };

    /// The bounds of a push along each axis.
    BladeDamage(float minForce, float maxForce) : _minForce(minForce), _maxForce(maxForce) {}

    virtual Bite CurrentBite() const { return {_powerSpriteDamage, _damage}; }
    /// Wounds the limb at `point`, gives it `share` of the push, and returns that impulse.
    Vec2 Cut(IRagdollCollisionDetector& limb, Vec2 point, float share = 1);

private:
    /// Whether a contact with that limb counts.
    virtual bool Hurts(const IRagdollCollisionDetector& limb) const = 0;
    /// Whether the blade takes the push as well, which carries it on into the limb.
    virtual bool FollowsThrough() const { return _weaponComponent->HasActiveted(); }

    void OnCreate() override { _spriteDamage.Construct(*this); }
    void OnCollisionEnter(const Collision& collision) override;

    Ref<IWeapon> _weaponComponent;
    SpriteDamage _spriteDamage;
    Ref<RigidBody> _rigidbody;
    float _powerSpriteDamage = 0;
    float _damage = 0;

    const float _minForce;
    const float _maxForce;
};

/// The blade of a melee weapon. In a ragdoll's hand it also cuts what passes through it.
class DamageFactory final : public BladeDamage {
public:
    static constexpr float MinForce = -2;
    static constexpr float MaxForce = 2;
    static constexpr float Min = 1;
    static constexpr float Max = 7;

    DamageFactory() : BladeDamage(MinForce, MaxForce) {}
    void Describe(Fields& fields) override;

private:
    static constexpr float TriggerPushShare = 1.f / 3;

    bool Hurts(const IRagdollCollisionDetector& limb) const override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SteelWeapon> _weaponPresenter;
};

/// The blade of a saw, which the Active action starts and stops.
class ChainsawDamageFactory final : public BladeDamage, public IActiveHandler, public IForceDamage, public IChainsaw {
public:
    static constexpr float MinForce = -2;
    static constexpr float MaxForce = 4;
    static constexpr float Min = 1;
    static constexpr float Max = 10;

    ChainsawDamageFactory() : BladeDamage(MinForce, MaxForce) {}
    void Describe(Fields& fields) override;

    void OnActive(std::function<void(bool)> onWeaponed) override;
    bool IsActivated() const override { return _isActivated; }
    float ActiveDamage() const override { return _activeDamage; }

private:
    Bite CurrentBite() const override;
    bool Hurts(const IRagdollCollisionDetector& limb) const override;

    float _activeSpriteDamage = 0;
    float _activeDamage = 0;
    /// Shown while it runs.
    Ref<SceneObject> _runningLook;

    bool _isActivated = false;
};

/// A saw that is a part of a ragdoll.
class ChainsawSelfWeapon final : public BladeDamage {
public:
    static constexpr float MinForce = -6;
    static constexpr float MaxForce = 6;
    static constexpr float Min = 1;
    static constexpr float Max = 10;

    ChainsawSelfWeapon() : BladeDamage(MinForce, MaxForce) {}

private:
    bool Hurts(const IRagdollCollisionDetector& limb) const override;
    bool FollowsThrough() const override { return true; }
};

}  // namespace sandlark::world

namespace sandlark::world {

/// A bare hand that strikes as a weapon does. It stops dead against what it hits, so it wounds by a share of its
/// speed on arrival, as a round does.
class Fist final : public Component, public IProjectile {
public:
    void Describe(Fields& fields) override;

    float Bite() const override { return _bite; }
    /// A hand that lags behind its swing may arrive at any speed; a blow counts no more than `_most`.
    Vec2 Strike(Vec2 arrival) const override { return (arrival * _bite).ClampedLength(_most); }

private:
    float _bite = 0.4f;
    float _most = 2;
};

}  // namespace sandlark::world
