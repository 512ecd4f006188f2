#pragma once

#include <vector>

#include "engine/scene/Resources.h"

namespace sandlark {
class Collider;
class RigidBody;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {
class Part;
class ShardCutter;
}  // namespace sandlark::world

namespace sandlark::event_modes {

/// What a breakable thing of an event level is made of: its intact and damaged pictures, the shards that fly off
/// when it breaks and the colliders of the intact thing. Its fields are its owner's own in data.
struct ObstacleShards {
    void Describe(Fields& fields);

    /// Stops the body where it is, sends the shards flying, and takes away both pictures and the colliders; again at
    /// every call. Whether this was the first break.
    bool Break(RigidBody& body);

    std::vector<Ref<world::Part>> _parts;
    /// Cuts the shards from the intact picture, when there is one, at the first break.
    Ref<world::ShardCutter> _shardCutter;
    Ref<SpriteRenderer> _mainSprite;
    Ref<SpriteRenderer> _damagedSprite;
    std::vector<Ref<Collider>> _mainColliders;
    bool _isShattered = false;
};

}  // namespace sandlark::event_modes
