#include "world/ragdolls/JointsFliper.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "world/ragdolls/Balancer.h"
#include "world/weapons/combat/WeaponHandler.h"

namespace sandlark::world {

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
        if (joint) joint->SetLimits(joint->Limits().Mirrored());
    }
    CloseJoints();
    _balancerRoot->SetDirection(isFliped);
    if (const Ref<IWeapon> weapon = _weaponHandler->CurrentWeapon()) weapon->WeaponFliper().Flip(!isFliped);
}

void JointsFliper::CloseJoints() {
    const auto lowest = [&] {
        float height = INFINITY;
        for (const Ref<RigidBody>& body : _allBodies) height = std::min(height, body->Position().y);
        return height;
    };
    const auto shift = [](RigidBody& body, Vec2 offset) {
        if (body.Type() != BodyType::Static) body.SetPosition(body.Position() + offset);
    };

    const float floor = lowest();
    for (const Ref<HingeJoint>& joint : _joints) {
        if (!joint || !joint->Enabled()) continue;
        const Vec2 socket = joint->ConnectedBody()->Object().ToWorld(joint->ConnectedAnchor());
        shift(*joint->AttachedBody(), socket - joint->Object().ToWorld(joint->Anchor()));
    }
    // A frozen limb holds the rest where it is. Lifted off it, they would sink back onto it at the next closing,
    // and climb again, step by step into the rock above.
    if (std::ranges::any_of(_allBodies, [](const Ref<RigidBody>& body) { return body->Type() == BodyType::Static; }))
        return;
    const float sunk = floor - lowest();
    if (sunk <= 0) return;
    for (const Ref<RigidBody>& body : _allBodies) shift(*body, {0, sunk});
}

}  // namespace sandlark::world
