/*
 * Declares the switch for a ragdoll's gravity and the table of bodies it works on. The table is
 * filled through its described fields, while the balancer and the draggable limbs come through
 * `Construct`, which must run before gravity is switched.
 */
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

/// The bodies of a ragdoll's sixteen limbs.
struct AllBodyParts {
    void Describe(Fields& fields);

    std::vector<Ref<RigidBody>> Arms() const;
    // Shares no body with `Arms`, and the two together hold all sixteen: a limb added to the table
    // must go into exactly one of them.
    std::vector<Ref<RigidBody>> TrunkAndLegs() const;

    Ref<RigidBody> Head, Chest, Abdomen, Hip;
    Ref<RigidBody> UpperArmFront, UpperArmBack, ForearmFront, ForearmBack, HandFront, HandBack;
    Ref<RigidBody> ThighFront, ThighBack, ShinFront, ShinBack, FootFront, FootBack;
};

/// Lets a ragdoll float, or gives it its weight back.
class GravityChanger final : public IGravityChanger {
public:
    void Describe(Fields& fields);
    void Construct(IBalancerRoot& balancerRoot, std::vector<Ref<core::IDragEntity>> dragEntities);

    void DisableGravity() override;
    void EnableGravity() override;

private:
    void Switch(bool isEnabled);

    // Read at each switch, so it must be set by then.
    std::shared_ptr<RagdollConfig> _config;
    AllBodyParts _allBodyParts;

    // Not owned: it must outlive this object.
    IBalancerRoot* _balancerRoot = nullptr;
    std::vector<Ref<core::IDragEntity>> _dragEntities;
};

}  // namespace sandlark::world
