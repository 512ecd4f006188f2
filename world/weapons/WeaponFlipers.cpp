/*
 * Switches a weapon's hand joints between their recorded limits and the mirrored ones as the
 * holder turns.
 */
#include "world/weapons/WeaponFlipers.h"

#include "world/active_ragdoll/HingeExtensions.h"

namespace sandlark::world {

WeaponJointFliper::WeaponJointFliper(const std::vector<Ref<HingeJoint>>& jointHandPoints, bool isFliped)
    : _isFliped(isFliped) {
    // Limits are captured once, so each flip starts from the same range and repeated flips cannot
    // drift.
    for (const Ref<HingeJoint>& joint : jointHandPoints) _grips.push_back({joint, joint->Limits()});
}

void WeaponJointFliper::Flip(bool isFliped) {
    _isFliped = isFliped;
    for (const auto& [joint, rightLimits] : _grips) {
        if (joint->UseLimits())
            joint->SetLimits(isFliped ? rightLimits : HingeExtensions::GetFlipedLimits(rightLimits));
    }
}

void MeleeWeaponFliper::Flip(bool isFliped) {
    _weaponJointFliper.Flip(isFliped);
    _itemFliper.Flip(isFliped);
}

}  // namespace sandlark::world
