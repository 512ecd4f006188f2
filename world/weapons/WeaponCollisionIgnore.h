/*
 * Declares how a weapon is told which colliders to pass through, and the implementation that
 * remembers the last holder.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Collider;
}

namespace sandlark::core {
class ISetupOwnCollidersIgnore;
}

namespace sandlark::world {

class IWeaponCollisionIgnore {
public:
    virtual ~IWeaponCollisionIgnore() = default;

    // An empty `others` counts as a change of holder: the previous one collides with the weapon
    // again.
    virtual void SetIgnoreCollision(core::ISetupOwnCollidersIgnore& collidersIgnore,
                                    std::span<const Ref<Collider>> others, bool ignore) = 0;
};

/// Lets a weapon pass through its holder, until another ragdoll takes it.
class WeaponCollisionIgnore final : public IWeaponCollisionIgnore {
public:
    explicit WeaponCollisionIgnore(std::vector<Ref<Collider>> colliders = {}) : _colliders(std::move(colliders)) {}

    void SetIgnoreCollision(core::ISetupOwnCollidersIgnore& collidersIgnore, std::span<const Ref<Collider>> others,
                            bool ignore) override;
    // Still names the holder after a call with `ignore` false; only the next SetIgnoreCollision
    // replaces it.
    const std::vector<Ref<Collider>>& LastColliders() const { return _lastColliders; }

private:
    std::vector<Ref<Collider>> TogetherWith(std::span<const Ref<Collider>> others) const;

    // The weapon's own colliders, joined to the holder's for each call.
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Collider>> _lastColliders;
};

}  // namespace sandlark::world
