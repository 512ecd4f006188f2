#include "world/ragdolls/GravityChanger.h"

#include "core/entities/DragableEntity.h"
#include "engine/scene/Fields.h"
#include "world/ragdolls/Balancer.h"

namespace sandlark::world {

void GravityChanger::Describe(Fields& fields) {
    FIELDS(_config, _allBodyParts, _arms);
}

void GravityChanger::Construct(IBalancerRoot& balancerRoot, std::vector<Ref<core::IDragEntity>> dragEntities) {
    _balancerRoot = &balancerRoot;
    _dragEntities = std::move(dragEntities);
}

void GravityChanger::DisableGravity() {
    _balancerRoot->Pause();
    Switch(false);
}

void GravityChanger::EnableGravity() {
    _balancerRoot->Play();
    Switch(true);
}

void GravityChanger::Switch(bool isEnabled) {
    for (const Ref<core::IDragEntity>& limb : _dragEntities) limb->SwitchGravity(isEnabled);
    SetGravityScale(_allBodyParts, isEnabled ? _config->GravityScale : 0);
    SetGravityScale(_arms, isEnabled ? _config->GravityScaleArms : 0);
}

}  // namespace sandlark::world
