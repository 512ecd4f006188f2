/*
 * Declares the action that fills or empties a ragdoll's hands, and the separate check for weapons
 * close by.
 */
#pragma once

#include "engine/scene/Layers.h"
#include "world/items/IActiveHandler.h"
#include "world/weapons/combat/WeaponHandler.h"

namespace sandlark::world {

class IWeaponCheck {
public:
    virtual ~IWeaponCheck() = default;
    virtual bool HasWeaponAround() const = 0;
};

/// A ragdoll's Active action: takes the nearest weapon, or drops the held one.
class ActiveHandler final : public IActiveHandler, public IWeaponCheck {
public:
    static constexpr float SizeX = 4;
    static constexpr float SizeY = 8;
    // A smaller box than the one for taking, so a weapon can be within OnActive's range and still
    // go unnoticed by HasWeaponAround.
    static constexpr float SizeXWeaponSearch = 1;
    static constexpr float SizeYWeaponSearch = 2;
    static constexpr std::string_view LayerNameWeapons = "Weapons";

    void Describe(Fields& fields);
    void Construct(IWeaponHandler& weaponHandler);

    void OnActive(std::function<void(bool)> onWeaponed) override;
    bool HasWeaponAround() const override;

private:
    Ref<IWeapon> FindNearestWeapon() const;

    // The centre of both searches.
    Ref<SceneObject> _activePoint;

    // Not owned, and null until Construct, which must run before OnActive.
    IWeaponHandler* _weaponHandler = nullptr;
    LayerMask _weapons;
};

}  // namespace sandlark::world
