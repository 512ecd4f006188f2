#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "world/items/IGravityChanger.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::world {

/// Also pins an item where it is.
class IItemsGravityChanger : public IGravityChanger {
public:
    virtual void OnFreezed() = 0;
    virtual void OnUnFreezed() = 0;
};

/// Switches the gravity of an item's bodies, and freezes them.
class ItemsGravityChanger final : public Tracked, public IItemsGravityChanger {
public:
    /// The linear drag that holds a weightless item still.
    static constexpr float Drag = 400;

    explicit ItemsGravityChanger(std::vector<Ref<RigidBody>> allParts) : _allParts(std::move(allParts)) {}

    void OnFreezed() override;
    void OnUnFreezed() override;
    void DisableGravity() override { SetGravity(0, Drag); }
    void EnableGravity() override { SetGravity(1, 0); }

private:
    void SetGravity(float scale, float drag);

    std::vector<Ref<RigidBody>> _allParts;
    /// Whether any body was kinematic when it was last frozen.
    bool _isKinematic = false;
};

}  // namespace sandlark::world
