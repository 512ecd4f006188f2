#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "world/items/IGravityChanger.h"

namespace sandlark {
class Fields;
class RigidBody;
}  // namespace sandlark

namespace sandlark::core {
class IDragEntity;
}

namespace sandlark::world {

class IBalancerRoot;
struct RagdollConfig;

/// Lets a ragdoll float, or gives it its weight back.
class GravityChanger final : public IGravityChanger {
public:
    void Describe(Fields& fields);
    void Construct(IBalancerRoot& balancerRoot, std::vector<Ref<core::IDragEntity>> dragEntities);

    void DisableGravity() override;
    void EnableGravity() override;

private:
    void Switch(bool isEnabled);

    std::shared_ptr<RagdollConfig> _config;
    std::vector<Ref<RigidBody>> _allBodyParts;
    /// Those of them that have a gravity scale of their own.
    std::vector<Ref<RigidBody>> _arms;

    IBalancerRoot* _balancerRoot = nullptr;
    std::vector<Ref<core::IDragEntity>> _dragEntities;
};

}  // namespace sandlark::world
