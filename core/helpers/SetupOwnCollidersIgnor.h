#pragma once

#include "engine/physics/Physics.h"

namespace sandlark::core {

/// Keeps the colliders of one body, such as a ragdoll's limbs, from pushing each other apart.
class ISetupOwnCollidersIgnore {
public:
    virtual ~ISetupOwnCollidersIgnore() = default;

    virtual void SetIgnoreOwnCollisions(std::span<const Ref<Collider>> selfColliders, bool ignore) = 0;
};

class SetupOwnCollidersIgnor final : public ISetupOwnCollidersIgnore {
public:
    void SetIgnoreOwnCollisions(std::span<const Ref<Collider>> selfColliders, bool ignore) override {
        Physics::IgnoreCollisions(selfColliders, ignore);
    }
};

}  // namespace sandlark::core
