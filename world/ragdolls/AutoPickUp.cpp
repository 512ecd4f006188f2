/*
 * Sorts out what a ragdoll does with a thing it touches: it either puts it on, takes it in hand or
 * leaves it.
 */
#include "world/ragdolls/AutoPickUp.h"

#include "engine/scene/SceneObject.h"
#include "world/damage/Destruction.h"
#include "world/weapons/combat/WeaponHandler.h"
#include "world/weapons/melee/SteelWeaponPresenter.h"

namespace sandlark::world {

void AutoPickUp::CheckForWeapon(const Collider& other) {
    if (!_isAutoPickUpOn || _destructionSystem.IsDead()) return;
    const auto weapon = other.Object().GetComponent<IWeapon>();
    // Tested first, so an outfit goes on even while a weapon is held, and is not taken as a weapon
    // itself.
    if (const auto steel = weapon.As<SteelWeaponPresenter>(); steel && steel->IsShmot()) {
        _weaponHandler.SetShmot(weapon);
    } else if (IsTakeable(weapon) && !_weaponHandler.CurrentWeapon()) {
        _weaponHandler.SetWeapon(weapon);
    }
}

}  // namespace sandlark::world
