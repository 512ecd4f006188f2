/*
 * Keeps the health of each limb, and shrinks and restores the colliders that go with it. Healing
 * brings colliders, healths and sprites back to their first state together.
 */
#include "world/ragdolls/Health.h"

#include <algorithm>

#include "engine/render/DestructibleSprite.h"

namespace sandlark::world {

void PartState::TakeDamage(float damage) {
    // The last blow may take it below zero: 10 less 30 leaves -20. After that it stays put until
    // `Reset`.
    if (_health > 0) _health -= damage;
}

void PasrtStatesList::Reset() {
    for (PartState& state : *this) state.Reset();
}

BodyPartHandler::BodyPartHandler(float health) {
    for (const BodyPart part : ValuesOf<BodyPart>()) {
        if (part != BodyPart::Chin) _allParts.emplace_back(part, health);
    }
}

PartState* BodyPartHandler::GetPart(BodyPart part) {
    const auto found = std::ranges::find(_allParts, part, &PartState::Body);
    // Points into the list itself, so it holds only while the list is not resized.
    return found == _allParts.end() ? nullptr : &*found;
}

ReduceCollider::ReduceCollider(std::vector<Ref<BoxCollider>> colliders) : _colliders(std::move(colliders)) {
    // Sizes are matched to colliders by index, and must be taken while the colliders are still
    // whole, since `Reset` returns to them.
    for (const Ref<BoxCollider>& collider : _colliders) _collidersOrigSize.push_back(collider->Size());
}

void ReduceCollider::Reduce(const CollidedData& data, float health, float fullHealth) {
    const float share = health == fullHealth ? MinScale : (1 - health) / (fullHealth - health);
    data.BoxCollider->SetSize(data.ColliderSize * Clamp(share, MinScale, 1));
}

void ReduceCollider::Reset() {
    for (size_t index = 0; index < _colliders.size(); ++index) _colliders[index]->SetSize(_collidersOrigSize[index]);
}

void Healer::Heal() {
    _reduceCollider.Reset();
    _bodyPartHandler.AllParts().Reset();
    for (const Ref<DestructibleSprite>& destructible : _destructibles) destructible->Rebuild();
}

}  // namespace sandlark::world
