/*
 * Holds the switch for automatic pick-up and the check that obeys it.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Collider;
}

namespace sandlark::world {

class IDestruction;
class IWeaponHandler;

// Offers the switch alone; the check for touched things belongs to the class below.
class IAutoPickUp {
public:
    virtual ~IAutoPickUp() = default;

    virtual bool IsAutoPickUpOn() const = 0;
    virtual void Switch() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Makes a living ragdoll put on the outfits and take the weapons that it touches.
class AutoPickUp final : public IAutoPickUp {
public:
    AutoPickUp(IWeaponHandler& weaponHandler, const IDestruction& destructionSystem)
        : _weaponHandler(weaponHandler), _destructionSystem(destructionSystem) {}

    bool IsAutoPickUpOn() const override { return _isAutoPickUpOn; }
    void Switch() override { _isAutoPickUpOn = !_isAutoPickUpOn; }
    void Enable() override { _isAutoPickUpOn = true; }
    void Disable() override { _isAutoPickUpOn = false; }

    // Does nothing while the switch is off or the ragdoll is dead, so the caller may report each
    // touch without testing either.
    void CheckForWeapon(const Collider& other);

private:
    // Both are held by reference, so they have to outlive this object.
    IWeaponHandler& _weaponHandler;
    const IDestruction& _destructionSystem;
    bool _isAutoPickUpOn = true;
};

}  // namespace sandlark::world
