/*
 * Searches a circle around a body for a limb whose ragdoll is not dead. FindNearest skips ignored
 * objects and the searcher's own collider, and returns the first candidate left together with its
 * destruction, so a caller can tell later whether that enemy has died.
 */
#include "world/weapons/combat/EnemiesDetector.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "world/damage/Destruction.h"

namespace sandlark::world {
namespace {

// Null stands for a collider that is no limb, and GetNotDamaged turns it down just like a dead
// ragdoll.
Ref<IDestruction> DestructionOf(const Collider& collider) {
    const auto limb = collider.Object().GetComponent<IRagdollCollisionDetector>();
    return limb ? limb->Destruction() : nullptr;
}

}  // namespace

void TargetBodyData::Describe(Fields& fields) {
    FIELDS(Body, Origin);
}

EnemiesDetector::EnemiesDetector(const TargetBodyData& targetBodyData)
    : _ragdoll(LayerMask::Of("Ragdoll_Target")), _targetBodyData(targetBodyData) {}

EnemyData EnemiesDetector::FindNearest(bool isActive, float size, std::span<const Ref<SceneObject>> ignoreList) {
    if (isActive) return {};
    // `size` is a diameter and the query takes a radius, so a size of 1000 reaches 500 from the
    // body.
    for (const Ref<Collider>& found : Physics::OverlapCircle(_targetBodyData.Body->Position(), size / 2, {_ragdoll})) {
        const bool isIgnored = std::ranges::count(ignoreList, Ref<SceneObject>(found->Object())) > 0;
        if (!isIgnored && found != _targetBodyData.Origin && GetNotDamaged(*found)) {
            return {found, DestructionOf(*found)};
        }
    }
    return {};
}

bool EnemiesDetector::GetNotDamaged(const Collider& collider) {
    const Ref<IDestruction> destruction = DestructionOf(collider);
    return destruction && !destruction->IsDead();
}

}  // namespace sandlark::world
