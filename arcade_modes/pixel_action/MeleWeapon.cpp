/*
 * Deals damage from trigger contacts while the animation reports an attack. `_isContact` is set by
 * the first valid hit and cleared by the event that ends the attack, so contacts in between are
 * ignored.
 */
#include "arcade_modes/pixel_action/MeleWeapon.h"

#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/kit/AnimationEventReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::arcade_modes::pixel_action {

void MeleWeapon::Describe(Fields& fields) {
    FIELDS(_isPlayer, _isEnemyWeapon, _animationEventReceiver, _damage);
}

void MeleWeapon::OnEnable() {
    if (_animationEventReceiver) _animationEventReceiver->AttackEvent.Add(this, &MeleWeapon::OnAttackEvent);
}

void MeleWeapon::OnDisable() {
    if (_animationEventReceiver) _animationEventReceiver->AttackEvent.Remove(this);
}

void MeleWeapon::OnAttackEvent(bool started) {
    if (!started) _isContact = false;
}

void MeleWeapon::OnTriggerStay(Collider& other) {
    if (!_animationEventReceiver || !_animationEventReceiver->IsAttack() || _isContact) return;
    const Ref<CharacterState> target = other.Object().GetComponentInParent<CharacterState>();
    if (!target || Object().IsWithin(target->Object())) return;
    // Sides are compared only for non-player weapons: with `_isEnemyWeapon` true, a target whose
    // IsEnemy() is true is spared. A player's weapon hits either side.
    if (!_isPlayer && target->IsEnemy() == _isEnemyWeapon) return;
    _isContact = true;
    target->TakeDamage(_damage);
}

}  // namespace sandlark::arcade_modes::pixel_action
