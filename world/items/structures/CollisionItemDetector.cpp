/*
 * Keeps one record of a structure's pieces, writes the velocities of each collision into it and
 * hands it to the destruction system. The record goes by reference and outlasts the impact, so
 * once `Disable` clears `IsWhole`, later impacts find it cleared.
 */
#include "world/items/structures/CollisionItemDetector.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/items/structures/ShardCutter.h"

namespace sandlark::world {

void CollidedItemData::Disable() {
    Renderer->SetEnabled(false);
    ItemCollider->SetEnabled(false);
    ItemBody->SetType(BodyType::Static);
    IsWhole = false;
}

void CollisionItemDetector::Describe(Fields& fields) {
    FIELDS(_rigidbody, _collider, _spriteRenderer, _shards);
}

void CollisionItemDetector::Construct(Ref<IDestructionItemSystem> destructionSystem) {
    _destructionSystem = destructionSystem;
    _collidedData.Renderer = _spriteRenderer;
    _collidedData.ItemBody = _rigidbody;
    _collidedData.ItemCollider = _collider;
    _collidedData.Shards = _shards;
}

void CollisionItemDetector::OnCollisionEnter(const Collision& collision) {
    // An impact before `Construct` is dropped, as is one without a body, whose mass the damage
    // depends on.
    if (!_destructionSystem || !_rigidbody) return;
    _collidedData.SelfVelocity = collision.velocity;
    _collidedData.OtherVelocity = collision.otherVelocity;
    _destructionSystem->OnCollided(_collidedData);
}

}  // namespace sandlark::world
