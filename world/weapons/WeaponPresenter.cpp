/*
 * Carries out the pick-up and drop steps that weapons share, passing each to the first drag handle
 * and then to the action handler.
 */
#include "world/weapons/WeaponPresenter.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "world/items/DragItem.h"

namespace sandlark::world {

void WeaponPresenter::Describe(Fields& fields) {
    ItemPresenter::Describe(fields);
    FIELDS(_jointHandPoints, _attackRadius, _canRaise);
}

void WeaponPresenter::InitializeWeapon(std::unique_ptr<IFliper> weaponFliper) {
    // HasInitialized tests this pointer, so IsTakeable refuses the weapon until it is set.
    _weaponFliper = std::move(weaponFliper);
    _collisionIgnore = WeaponCollisionIgnore(_selfColliders);
    for (const Ref<HingeJoint>& joint : _jointHandPoints) joint->SetEnabled(false);
}

void WeaponPresenter::OnPickedUp(Ref<IRagdoll> ragdoll) {
    // A weapon without drag handles still informs its action handler.
    if (!_dragItems.empty()) _dragItems.front()->OnPickedUp(_jointHandPoints, ragdoll);
    ActionHandler().OnPickedUp(ragdoll);
}

void WeaponPresenter::OnDeactive() {
    _hasActiveted = false;
    if (!_dragItems.empty()) _dragItems.front()->OnRelease();
    ActionHandler().OnDrop();
}

}  // namespace sandlark::world
