#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "world/items/IFliper.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::world {

/// Mirrors an item's main body about the vertical axis.
class ItemFlipper final : public Tracked, public IFliper {
public:
    /// Flips are ignored while `isInUse`, which may be empty, says so.
    void Construct(Ref<RigidBody> body, bool isFliped, std::function<bool()> isInUse);

    /// Asks the body, since a ragdoll that carries the item turns it round too.
    bool IsFliped() const override;
    void Flip(bool isFliped) override;

private:
    Ref<RigidBody> _body2D;
    std::function<bool()> _isInUse;
};

}  // namespace sandlark::world
