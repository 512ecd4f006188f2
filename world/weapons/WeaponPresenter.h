#pragma once

#include <memory>

#include "world/items/ItemPresenter.h"
#include "world/weapons/IWeapon.h"
#include "world/weapons/WeaponCollisionIgnore.h"

namespace sandlark::world {

/// What melee weapons, syringes and firearms share: a body with hand joints, colliders that ignore the holder, and
/// the state of being in use. A kind calls `InitializeWeapon` from its `ConstructKind`.
class WeaponPresenter : public ItemPresenter, public virtual IWeapon {
public:
    void Describe(Fields& fields) override;

    float AttackRadius() const final { return _attackRadius; }
    Ref<RigidBody> ParentRigidbody() const final { return MainBody(); }
    const std::vector<Ref<HingeJoint>>& JointHandPoints() const final { return _jointHandPoints; }
    IFliper& WeaponFliper() final { return *_weaponFliper; }
    IWeaponCollisionIgnore& CollisionIgnore() final { return _collisionIgnore; }
    core::ItemsType Type() const final { return ItemPresenter::Type(); }
    bool HasInitialized() const final { return _weaponFliper != nullptr; }
    bool HasActiveted() const final { return _hasActiveted; }
    bool CanRaise() const final { return _canRaise; }
    Event<>& DestroyedEvent() final { return Destroyed; }

    /// Tells its main drag handle and its action handler of the holder.
    void OnPickedUp(Ref<IRagdoll> ragdoll) override;
    void OnActive() override { _hasActiveted = true; }
    /// Undoes both of these.
    void OnDeactive() override;
    void StopAttack() override {}
    bool CheckEqup() const override { return false; }

protected:
    /// Makes it takeable, with its hand joints off.
    void InitializeWeapon(std::unique_ptr<IFliper> weaponFliper);
    /// Of the ragdoll that took it last.
    const std::vector<Ref<Collider>>& HolderColliders() const { return _collisionIgnore.LastColliders(); }

    float _attackRadius = 0;
    bool _canRaise = true;
    bool _hasActiveted = false;

private:
    std::vector<Ref<HingeJoint>> _jointHandPoints;

    std::unique_ptr<IFliper> _weaponFliper;
    WeaponCollisionIgnore _collisionIgnore;
};

}  // namespace sandlark::world
