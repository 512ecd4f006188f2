/*
 * Flies a reusable shot. Launch places, turns and activates the object and then sets its body
 * moving; time or a hit ends in Finish, which only deactivates it, ready for the next launch.
 * Whether the object is active is the one sign that it flies.
 */
#include "arcade_modes/pixel_action/kit/PixelProjectile.h"

#include "arcade_modes/pixel_action/kit/PixelCharacter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::pixel_action {

void PixelProjectile::Describe(Fields& fields) {
    FIELDS(_body, _hitEffect, _speed, _damage, _lifetime);
}

void PixelProjectile::Launch(Ref<SceneObject> shooter, Vec2 position, Vec2 direction) {
    _shooter = shooter;
    // A reused shot would otherwise keep its old age and end on its first update.
    _age = 0;
    Object().SetPosition(position);
    Object().SetRotation(direction.Angle());
    Object().SetActive(true);
    _body->SetPosition(position);
    // Normalizing keeps the speed free of the direction's length: {3, 4} becomes {0.6, 0.8}, which
    // at speed 16 gives {9.6, 12.8}.
    _body->SetVelocity(direction.Normalized() * _speed);
}

bool PixelProjectile::IsFlying() const {
    return Object().IsActiveSelf();
}

void PixelProjectile::OnUpdate() {
    _age += Time::Delta();
    if (_age >= _lifetime) Finish();
}

void PixelProjectile::OnTriggerEnter(Collider& other) {
    // Further contacts may still arrive after the one that ended the flight; they must not hurt a
    // second target.
    if (!IsFlying()) return;
    if (_shooter && other.Object().IsWithin(*_shooter)) return;
    // Searches the parents too, so a hit on a child collider counts. It comes before the trigger
    // test, so a damageable trigger is hurt as well.
    if (const Ref<IPixelDamageable> target = other.Object().GetComponentInParent<IPixelDamageable>()) {
        target->TakeDamage(_damage);
        return Finish();
    }
    // Pickups and other triggers let it pass.
    if (!other.IsTrigger()) Finish();
}

void PixelProjectile::Finish() {
    if (_hitEffect) Instantiate(_hitEffect, Object().Position());
    _body->SetVelocity({});
    Object().SetActive(false);
}

}  // namespace sandlark::arcade_modes::pixel_action
