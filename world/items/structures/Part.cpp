/*
 * Dresses a shard in its piece of a larger picture, then sets it loose. `CutFrom` comes first, as
 * it gives the shape and place with which `FlyAway` lets it go.
 */
#include "world/items/structures/Part.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::world {
namespace {

/// Degrees a second.
constexpr float MaxSpin = 300;

}  // namespace

void Part::Describe(Fields& fields) {
    FIELDS(_rigidbody, _collider, _spriteRenderer);
}

void Part::CutFrom(const SpriteRenderer& whole, std::vector<Vec2> cell, std::vector<Vec2> shape) {
    _spriteRenderer->SetSprite(whole.GetSprite());
    _spriteRenderer->SetSize(whole.Size());
    _spriteRenderer->SetColor(whole.GetColor());
    _spriteRenderer->SetOrder(whole.Order());
    _spriteRenderer->SetClip(std::move(cell));
    // The shard stands at the middle of its piece, where a player sees it, and its picture stays where it was cut.
    Vec2 middle;
    // This is the mean of the corners, not the centre of the area: (0, 0), (2, 0) and (1, 3) give
    // (1, 1).
    for (const Vec2 point : shape) middle += point / static_cast<float>(shape.size());
    for (Vec2& point : shape) point -= middle;
    Object().SetLocalPosition(Object().LocalPosition() + middle);
    // The renderer must be on a child object; on the part's own, this would overwrite the position
    // set just above.
    _spriteRenderer->Object().SetLocalPosition(-middle);
    _collider->SetPaths({std::move(shape)});
}

void Part::FlyAway() {
    // Comes before the impulse, which would not move a static body.
    _rigidbody->SetType(BodyType::Dynamic);
    _collider->SetEnabled(true);
    _spriteRenderer->SetEnabled(true);
    const auto strength = static_cast<float>(Random::Range(MinRandomValue, MaxRandomValue));
    // One draw scales both axes, so shards differ in force but not in direction: a strength of 2
    // gives (0.6, 2).
    _rigidbody->AddImpulse({OffsetX * strength, strength});
    _rigidbody->SetAngularVelocity(Random::Range(-MaxSpin, MaxSpin));
}

}  // namespace sandlark::world
