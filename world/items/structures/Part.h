#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class PolygonCollider;
class RigidBody;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {

/// A shard, hidden and inert until it flies.
class Part final : public Component {
public:
    static constexpr int MinRandomValue = 1;
    static constexpr int MaxRandomValue = 4;
    static constexpr float OffsetX = 0.3f;

    void Describe(Fields& fields) override;

    /// Shows what `whole` shows, at its size, within the convex `cell`, and is solid within `shape`; both are in the
    /// local units of `whole`.
    void CutFrom(const SpriteRenderer& whole, std::vector<Vec2> cell, std::vector<Vec2> shape);
    /// Appears, and is thrown up and to the right.
    void FlyAway();

private:
    Ref<RigidBody> _rigidbody;
    Ref<PolygonCollider> _collider;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace sandlark::world
