#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace sandlark {
class Collider;
}

namespace sandlark::world {

/// Keeps a standing ragdoll's limbs from getting tangled with those of others.
class LayerHandler {
public:
    LayerHandler() = default;
    explicit LayerHandler(const std::vector<Ref<Collider>>& colliders);

    void SetNoCollision() const;
    /// Puts them back on their own layers.
    void SetCollision() const;

private:
    struct Entry {
        Ref<Collider> collider;
        int layer;
    };

    std::vector<Entry> _colliders;
};

}  // namespace sandlark::world
