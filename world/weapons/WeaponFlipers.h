#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "world/items/IFliper.h"

namespace sandlark::world {

/// Gives a weapon's hand joints their own limits for a holder who looks right (`Flip(true)`), and the mirrored ones
/// for a holder who looks left.
class WeaponJointFliper final : public IFliper {
public:
    WeaponJointFliper(const std::vector<Ref<HingeJoint>>& jointHandPoints, bool isFliped);

    bool IsFliped() const override { return _isFliped; }
    void Flip(bool isFliped) override;

private:
    struct Grip {
        Ref<HingeJoint> joint;
        AngleLimits rightLimits;
    };

    std::vector<Grip> _grips;
    bool _isFliped;
};

/// Flips a melee weapon's hand joints, and then the item itself.
class MeleeWeaponFliper final : public IFliper {
public:
    MeleeWeaponFliper(bool isFliped, const std::vector<Ref<HingeJoint>>& jointHandPoints, IFliper& itemFliper)
        : _weaponJointFliper(jointHandPoints, isFliped), _itemFliper(itemFliper) {}

    bool IsFliped() const override { return _weaponJointFliper.IsFliped(); }
    void Flip(bool isFliped) override;

private:
    WeaponJointFliper _weaponJointFliper;
    IFliper& _itemFliper;
};

using WeaponJointFliper1 = WeaponJointFliper;
using MeleeWeaponFliper1 = MeleeWeaponFliper;

}  // namespace sandlark::world
