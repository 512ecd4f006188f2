#pragma once

#include <vector>

#include "engine/scene/Event.h"

namespace sandlark {
class HingeJoint;
class RigidBody;
class SceneObject;
}  // namespace sandlark

namespace sandlark::core {
enum class ItemsType;
class Shmot;
}  // namespace sandlark::core

namespace sandlark::world {

class IFliper;
class IRagdoll;
class IWeaponCollisionIgnore;
struct EnemyData;

/// An item that a ragdoll can take into its hands.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    /// How far it reaches, before its own and its holder's scale.
    virtual float AttackRadius() const = 0;
    /// The body that is put into the hands.
    virtual Ref<RigidBody> ParentRigidbody() const = 0;
    /// Each is connected to the holder's hand of the same index.
    virtual const std::vector<Ref<HingeJoint>>& JointHandPoints() const = 0;
    /// Is told whether the holder looks right.
    virtual IFliper& WeaponFliper() = 0;
    virtual IWeaponCollisionIgnore& CollisionIgnore() = 0;
    virtual core::ItemsType Type() const = 0;
    virtual bool HasInitialized() const = 0;
    /// Whether it is in use.
    virtual bool HasActiveted() const = 0;
    virtual bool CanRaise() const = 0;
    /// The entity's `Destroyed`.
    virtual Event<>& DestroyedEvent() = 0;

    /// `ragdoll` is none for a holder without a driver.
    virtual void OnPickedUp(Ref<IRagdoll> ragdoll) = 0;
    virtual void OnActive() = 0;
    virtual void OnDeactive() = 0;
    virtual void StopAttack() = 0;
    /// Whether the player is dragging it, so that it cannot be taken.
    virtual bool CheckEqup() const = 0;
};

/// Marks melee weapons, outfits and syringes.
class ISteelWeapon : public virtual IWeapon {};

/// A weapon with a single dose.
class IChemicalWeapon : public ISteelWeapon {
public:
    virtual bool HasUsed() const = 0;
    virtual void OnUsed() = 0;
};

/// A weapon that is aimed and fired.
class IFireWeapon : public virtual IWeapon {
public:
    virtual const std::vector<Ref<SceneObject>>& PositionHandPoints() const = 0;
    virtual void Shoot(const EnemyData& target) = 0;
};

/// A blade with a motor.
class IChainsaw {
public:
    virtual ~IChainsaw() = default;
    virtual bool IsActivated() const = 0;
};

/// The places where a ragdoll wears a hat and a jacket.
class IWearer {
public:
    virtual ~IWearer() = default;

    /// Over whatever is worn in its place; one that is neither a hat nor a jacket is not seen.
    virtual void PutOn(Ref<core::Shmot> shmot) = 0;
    /// Shows again what it was put on over, or nothing.
    virtual void TakeOff(const core::Shmot& shmot) = 0;
};

/// A ragdoll, as the blade in its hands sees it.
class IWielder {
public:
    virtual ~IWielder() = default;

    /// The objects that its own weapon must not wound.
    virtual const std::vector<Ref<SceneObject>>& Skins() const = 0;
};

/// Whether a ragdoll may take it: it is placed, loose, not in use and not flying by itself. False for none.
bool IsTakeable(Ref<IWeapon> weapon);

}  // namespace sandlark::world
