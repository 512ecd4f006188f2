/*
 * Carries out the take-or-drop action by searching a box around the active point and passing the
 * result to the weapon handler.
 */
#include "world/weapons/combat/ActiveHandler.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void ActiveHandler::Describe(Fields& fields) {
    FIELDS(_activePoint);
}

void ActiveHandler::Construct(IWeaponHandler& weaponHandler) {
    _weaponHandler = &weaponHandler;
    _weapons = LayerMask::Of(LayerNameWeapons);
}

void ActiveHandler::OnActive(std::function<void(bool)> onWeaponed) {
    // Returns without calling onWeaponed, so a caller must not count on an answer.
    if (!_weaponHandler->CanTake()) return;
    if (_weaponHandler->CurrentWeapon()) {
        _weaponHandler->Reset();
    } else {
        _weaponHandler->SetWeapon(FindNearestWeapon());
    }
    // Read back from the handler, so it reports what the hands hold now: false after a drop or a
    // fruitless search.
    if (onWeaponed) onWeaponed(static_cast<bool>(_weaponHandler->CurrentWeapon()));
}

// Counts any collider on the layer without asking IsTakeable, so it can be true when OnActive
// finds nothing to take.
bool ActiveHandler::HasWeaponAround() const {
    const Vec2 size{SizeXWeaponSearch, SizeYWeaponSearch};
    return !Physics::OverlapBox(_activePoint->Position(), size, 0, {_weapons}).empty();
}

Ref<IWeapon> ActiveHandler::FindNearestWeapon() const {
    const Vec2 center = _activePoint->Position();
    Ref<IWeapon> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& collider : Physics::OverlapBox(center, {SizeX, SizeY}, 0, {_weapons})) {
        const auto weapon = collider->Object().GetComponent<IWeapon>();
        if (!IsTakeable(weapon)) continue;
        // Measured to the weapon's body, not to the collider that was found, so several colliders
        // of one weapon give the same distance.
        const float distance = Distance(weapon->ParentRigidbody()->Position(), center);
        if (distance < nearestDistance) {
            nearest = weapon;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace sandlark::world
