/*
 * Moves a piece of gear between the world and its wearer. `AddParent` hangs it on an attachment
 * point, and `ChangedEqup` hides it there or lets it go again; both act on `_parent`, or on the
 * component's own object when that is unset.
 */
#include "arcade_modes/pixel_action/WeaponCheker.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::arcade_modes::pixel_action {

void WeaponCheker::Describe(Fields& fields) {
    FIELDS(_id, _indexItem, _parent, _position, _isJacket, _isGun, _dist, _actionAttack);
}

void WeaponCheker::ChangedEqup(bool isEqup) {
    _isEqup = isEqup;
    SceneObject& carried = _parent ? *_parent : Object();
    if (isEqup) return carried.SetActive(false);
    carried.SetParent({}, true);
    carried.SetActive(true);
    // Clears the speed left on the body, so that a dropped piece starts from rest.
    if (const Ref<RigidBody> body = carried.GetComponent<RigidBody>()) body->SetVelocity({});
}

void WeaponCheker::AddParent(SceneObject& parent) {
    SceneObject& carried = _parent ? *_parent : Object();
    carried.SetParent(&parent, false);
    carried.SetLocalPosition(_position);
    carried.SetLocalRotation(_isJacket ? 0.0f : -90.0f);
}

}  // namespace sandlark::arcade_modes::pixel_action
