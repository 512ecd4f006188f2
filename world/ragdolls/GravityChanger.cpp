/*
 * Switches a ragdoll between floating and having weight. The balancer is paused or resumed first,
 * then the limbs are told, and last the bodies get their gravity scales, with one setting for the
 * arms and another for the trunk and legs.
 */
#include "world/ragdolls/GravityChanger.h"

#include "core/entities/DragableEntity.h"
#include "engine/scene/Fields.h"
#include "world/ragdolls/Balancer.h"

namespace sandlark::world {

void AllBodyParts::Describe(Fields& fields) {
    FIELDS(Head, Chest, Abdomen, Hip);
    FIELDS(UpperArmFront, UpperArmBack, ForearmFront, ForearmBack, HandFront, HandBack);
    FIELDS(ThighFront, ThighBack, ShinFront, ShinBack, FootFront, FootBack);
}

std::vector<Ref<RigidBody>> AllBodyParts::Arms() const {
    return {UpperArmFront, UpperArmBack, ForearmFront, ForearmBack, HandFront, HandBack};
}

std::vector<Ref<RigidBody>> AllBodyParts::TrunkAndLegs() const {
    return {Head, Chest, Abdomen, Hip, ThighFront, ThighBack, ShinFront, ShinBack, FootFront, FootBack};
}

void GravityChanger::Describe(Fields& fields) {
    FIELDS(_config, _allBodyParts);
}

void GravityChanger::Construct(IBalancerRoot& balancerRoot, std::vector<Ref<core::IDragEntity>> dragEntities) {
    _balancerRoot = &balancerRoot;
    _dragEntities = std::move(dragEntities);
}

void GravityChanger::DisableGravity() {
    // The balancer rests for as long as the ragdoll floats.
    _balancerRoot->Pause();
    Switch(false);
}

void GravityChanger::EnableGravity() {
    _balancerRoot->Play();
    Switch(true);
}

void GravityChanger::Switch(bool isEnabled) {
    for (const Ref<core::IDragEntity>& limb : _dragEntities) limb->SwitchGravity(isEnabled);
    // Written after the limbs have switched, so these scales stand whatever the limbs set. Both
    // lists are needed to reach the whole body.
    SetGravityScale(_allBodyParts.TrunkAndLegs(), isEnabled ? _config->GravityScale : 0);
    SetGravityScale(_allBodyParts.Arms(), isEnabled ? _config->GravityScaleArms : 0);
}

}  // namespace sandlark::world
