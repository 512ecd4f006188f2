#pragma once

#include "world/weapons/WeaponPresenter.h"

namespace sandlark::world {

/// A melee weapon, a saw or an outfit. Its two kinds differ in the action menu that serves them.
class SteelWeapon : public WeaponPresenter, public ISteelWeapon {
public:
    void Describe(Fields& fields) override;

    /// Whether a ragdoll holds it.
    bool IsEqup() const { return _isEqup; }
    /// Whether it is an outfit.
    bool IsShmot() const { return _isShmot; }

private:
    bool _isShmot = false;
    bool _isEqup = false;
};

class SteelWeaponPresenter final : public SteelWeapon {};

}  // namespace sandlark::world
