/*
 * Moves a weapon from the world into a ragdoll's hands and back. SetWeapon subscribes to the
 * weapon's destruction, remembers its parent, stops it colliding with the holder and joins it to
 * the hands; Reset undoes the subscription, the parent and the joints. Construct has to run first,
 * because both use the collision helper that it stores. SetWeapon overwrites the stored weapon
 * without releasing it, so a held one is dropped through Reset beforehand.
 */
#include "world/weapons/combat/WeaponHandler.h"

#include "core/helpers/SetupOwnCollidersIgnor.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/items/IFliper.h"
#include "world/weapons/WeaponCollisionIgnore.h"
#include "world/weapons/melee/SteelWeaponPresenter.h"

namespace sandlark::world {

void WeaponHandler::Describe(Fields& fields) {
    FIELDS(_hands, _weaponParent, _hasSelfWeapon, _additionalAttackRadius, _canTake);
}

void WeaponHandler::Construct(core::ISetupOwnCollidersIgnore& collidersIgnor,
                              std::vector<Ref<Collider>> ragdollColliders, Ref<IRagdoll> ragdoll) {
    _collidersIgnor = &collidersIgnor;
    _ragdollColliders = std::move(ragdollColliders);
    _ragdoll = ragdoll;
}

bool WeaponHandler::HasFirearm() const {
    return static_cast<bool>(_currentWeapon.As<IFireWeapon>());
}

void WeaponHandler::SetWeapon(Ref<IWeapon> weapon) {
    if (const auto steel = weapon.As<SteelWeapon>(); steel && steel->IsShmot()) return SetShmot(weapon);
    // A null weapon, or one whose CheckEqup holds, leaves the hands empty, and nothing below runs
    // for it.
    _currentWeapon = weapon && !weapon->CheckEqup() ? weapon : nullptr;
    if (!_currentWeapon) return;

    weapon->DestroyedEvent().Add(this, &WeaponHandler::Reset);
    weapon->OnActive();
    // Read before PlaceInHands changes the parent; afterwards this would give the hand's object,
    // and Reset would put the weapon back there.
    _container = weapon->ParentRigidbody()->Object().Parent();
    weapon->CollisionIgnore().SetIgnoreCollision(*_collidersIgnor, _ragdollColliders, true);
    if (_ragdoll && HasFirearm()) _ragdoll->PlayAttackAnimation(weapon->Type(), 0);
    if (_ragdoll) weapon->WeaponFliper().Flip(_ragdoll->IsLookingRight());
    PlaceInHands(*weapon);
    weapon->OnPickedUp(_ragdoll);
}

void WeaponHandler::PlaceInHands(IWeapon& weapon) {
    RigidBody& body = *weapon.ParentRigidbody();
    SceneObject& object = body.Object();
    if (_weaponParent) object.SetParent(_weaponParent);
    // These values are local, so they follow the change of parent. The absolute value drops a
    // mirroring kept in the scale: an x of -1 becomes 1, and the weapon faces as its parent does.
    object.SetLocalScale({std::abs(object.LocalScale().x), object.LocalScale().y});
    object.SetMirrored(false);
    object.SetLocalPosition({});
    object.SetLocalRotation(0);
    body.SetVelocity({});
    body.SetAngularVelocity(0);

    const auto& joints = weapon.JointHandPoints();
    for (size_t index = 0; index < joints.size(); ++index) {
        // Joints and hands pair up by index, and at() throws when there are more joints than
        // hands. The body is connected before the joint is enabled, so the joint starts out with
        // its hand.
        joints[index]->SetConnectedBody(_hands.at(index));
        joints[index]->SetEnabled(true);
    }
}

void WeaponHandler::SetShmot(Ref<IWeapon> weapon) {
    if (_weaponParent) weapon->ParentRigidbody()->Object().SetParent(_weaponParent);
    weapon->OnPickedUp(_ragdoll);
}

void WeaponHandler::Reset() {
    _collidersIgnor->SetIgnoreOwnCollisions(_ragdollColliders, true);
    if (_ragdoll) _ragdoll->CleanAnimation();

    // Emptied before the weapon is released, so anything that asks during the release already
    // finds no weapon.
    const Ref<IWeapon> weapon = std::exchange(_currentWeapon, nullptr);
    if (!weapon) return;
    weapon->DestroyedEvent().Remove(this);
    const Ref<RigidBody> body = weapon->ParentRigidbody();
    // Reset also answers the weapon's destroyed event, so the body may be gone; then there is
    // nothing left to put back.
    if (!body) return;

    weapon->OnDeactive();
    body->Object().SetParent(_container);
    for (const Ref<HingeJoint>& joint : weapon->JointHandPoints()) {
        joint->SetEnabled(false);
        joint->SetConnectedBody(nullptr);
    }
    if (weapon.As<SteelWeaponPresenter>()) {
        body->Object().SetMirrored(false);
        body->Object().SetLocalRotation(0);
    }
}

void WeaponHandler::Shoot(const EnemyData& target) {
    const auto firearm = _currentWeapon.As<IFireWeapon>();
    if (_canTake && firearm) firearm->Shoot(target);
}

void WeaponHandler::OnDeactive() {
    if (_currentWeapon) _currentWeapon->OnDeactive();
}

void WeaponHandler::StopAttack() {
    if (_currentWeapon) _currentWeapon->StopAttack();
}

}  // namespace sandlark::world
