#pragma once

#include "engine/physics/PhysicsListener.h"

namespace sandlark {
class SpriteRenderer;
}

namespace sandlark::world {

class ShardCutter;

/// A structure's pieces and its latest impact.
struct CollidedItemData {
    /// Hides the structure and takes it out of play.
    void Disable();

    Ref<SpriteRenderer> Renderer;
    Ref<RigidBody> ItemBody;
    Ref<Collider> ItemCollider;
    Ref<ShardCutter> Shards;
    /// On arrival.
    Vec2 SelfVelocity;
    Vec2 OtherVelocity;
    bool IsWhole = true;
};

class IDestructionItemSystem {
public:
    virtual ~IDestructionItemSystem() = default;

    virtual void OnCollided(CollidedItemData& collidedData) = 0;
};

/// Reports the impacts on a structure's body.
class CollisionItemDetector final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IDestructionItemSystem> destructionSystem);
    CollidedItemData& CollidedData() { return _collidedData; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ShardCutter> _shards;

    CollidedItemData _collidedData;
    Ref<IDestructionItemSystem> _destructionSystem;
};

}  // namespace sandlark::world
