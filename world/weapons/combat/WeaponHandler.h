#pragma once

#include <vector>

#include "world/weapons/IWeapon.h"

namespace sandlark {
class Collider;
class Fields;
}  // namespace sandlark

namespace sandlark::core {
class ISetupOwnCollidersIgnore;
}

namespace sandlark::world {

class IWeaponHandler {
public:
    virtual ~IWeaponHandler() = default;

    /// Whether the ragdoll can strike with empty hands.
    virtual bool HasSelfWeapon() const = 0;
    virtual bool HasFirearm() const = 0;
    virtual Ref<IWeapon> CurrentWeapon() const = 0;
    /// Whether the ragdoll may take weapons at all.
    virtual bool CanTake() const = 0;
    virtual float AdditionalAttackRadius() const = 0;

    /// Drops the weapon.
    virtual void Reset() = 0;
    /// Takes the weapon, unless the player is dragging it. An outfit is put on instead.
    virtual void SetWeapon(Ref<IWeapon> weapon) = 0;
    virtual void Shoot(const EnemyData& target) = 0;
    virtual void OnDeactive() = 0;
    virtual void StopAttack() = 0;
    /// Puts on an outfit, which leaves the hands as they are.
    virtual void SetShmot(Ref<IWeapon> weapon) = 0;
};

/// A ragdoll's hands, which hold one weapon at a time.
class WeaponHandler final : public Tracked, public IWeaponHandler {
public:
    void Describe(Fields& fields);
    /// `ragdoll` is none without a driver.
    void Construct(core::ISetupOwnCollidersIgnore& collidersIgnor, std::vector<Ref<Collider>> ragdollColliders,
                   Ref<IRagdoll> ragdoll);

    bool HasSelfWeapon() const override { return _hasSelfWeapon; }
    bool HasFirearm() const override;
    Ref<IWeapon> CurrentWeapon() const override { return _currentWeapon; }
    bool CanTake() const override { return _canTake; }
    float AdditionalAttackRadius() const override { return _additionalAttackRadius; }

    void Reset() override;
    void SetWeapon(Ref<IWeapon> weapon) override;
    void Shoot(const EnemyData& target) override;
    void OnDeactive() override;
    void StopAttack() override;
    void SetShmot(Ref<IWeapon> weapon) override;

private:
    void PlaceInHands(IWeapon& weapon);

    std::vector<Ref<RigidBody>> _hands;
    /// A taken weapon becomes its child, with the same position, rotation and facing.
    Ref<SceneObject> _weaponParent;
    bool _hasSelfWeapon = false;
    float _additionalAttackRadius = 0;
    bool _canTake = true;

    std::vector<Ref<Collider>> _ragdollColliders;
    core::ISetupOwnCollidersIgnore* _collidersIgnor = nullptr;
    Ref<IRagdoll> _ragdoll;
    Ref<IWeapon> _currentWeapon;
    /// The weapon's parent before it was taken.
    Ref<SceneObject> _container;
};

}  // namespace sandlark::world
