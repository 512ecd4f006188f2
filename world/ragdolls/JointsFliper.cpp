#include "world/ragdolls/JointsFliper.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "world/ragdolls/Balancer.h"
#include "world/weapons/combat/WeaponHandler.h"

namespace sandlark::world {
namespace {

/// Moves a loose limb so that its joint is closed.
void Reseat(const HingeJoint& joint) {
    if (!joint.Enabled() || joint.AttachedBody()->Type() == BodyType::Static) return;
    SceneObject& limb = joint.Object();
    const Vec2 socket = joint.ConnectedBody()->Object().ToWorld(joint.ConnectedAnchor());
    limb.SetPosition(limb.Position() + socket - limb.ToWorld(joint.Anchor()));
}

}  // namespace

void JointsFliper::Describe(Fields& fields) {
    FIELDS(_joints);
}

void JointsFliper::Construct(IWeaponHandler& weaponHandler, IBalancerRoot& balancerRoot,
                             std::vector<Ref<RigidBody>> allBodies, bool isFliped) {
    _weaponHandler = &weaponHandler;
    _balancerRoot = &balancerRoot;
    _allBodies = std::move(allBodies);
    if (isFliped) Flip(true);
}

void JointsFliper::Flip(bool isFliped) {
    _isFliped = isFliped;
    for (const Ref<RigidBody>& body : _allBodies) {
        body->Object().SetMirrored(isFliped);
        body->SetRotation(0);
    }
    // Anchors mirror with their objects; limits do not.
    for (const Ref<HingeJoint>& joint : _joints) {
        if (!joint) continue;
        joint->SetLimits(joint->Limits().Mirrored());
        Reseat(*joint);
    }
    _balancerRoot->SetDirection(isFliped);
    if (const Ref<IWeapon> weapon = _weaponHandler->CurrentWeapon()) weapon->WeaponFliper().Flip(!isFliped);
}

}  // namespace sandlark::world
