#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "world/items/IFliper.h"

namespace sandlark {
class Fields;
class HingeJoint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::world {

class IBalancerRoot;
class IWeaponHandler;

/// Turns a ragdoll's limbs and joints round to face the other way; flipped, it faces left.
class JointsFliper final : public IFliper {
public:
    void Describe(Fields& fields);
    void Construct(IWeaponHandler& weaponHandler, IBalancerRoot& balancerRoot, std::vector<Ref<RigidBody>> allBodies,
                   bool isFliped);

    bool IsFliped() const override { return _isFliped; }
    /// Only ever to the opposite of `IsFliped`.
    void Flip(bool isFliped) override;
    /// Moves limbs that were turned or scaled in place back onto their joints, without pushing any into the ground.
    void CloseJoints();

private:
    /// From the hip outwards.
    std::vector<Ref<HingeJoint>> _joints;

    std::vector<Ref<RigidBody>> _allBodies;
    IBalancerRoot* _balancerRoot = nullptr;
    IWeaponHandler* _weaponHandler = nullptr;
    bool _isFliped = false;
};

}  // namespace sandlark::world
