/*
 * Moves a ragdoll's colliders to a layer without collisions and back, using the layers noted at
 * construction.
 */
#include "world/active_ragdoll/LayerHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::world {

LayerHandler::LayerHandler(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) _colliders.push_back({collider, collider->Object().Layer()});
}

void LayerHandler::SetNoCollision() const {
    const LayerMask kept =
        LayerMask::Of("Ragdoll_Target") | LayerMask::Of("RagdollHipCollision") | LayerMask::Of("Weapon");
    const int noCollision = Layers::Index("RagdollNoCollision");
    // The test uses the noted layer, not the current one, so repeated calls give the same result.
    // Triggers and the kept layers are left as they are.
    for (const auto& [collider, layer] : _colliders) {
        if (collider && !collider->IsTrigger() && !kept.Contains(layer)) collider->Object().SetLayer(noCollision);
    }
}

void LayerHandler::SetCollision() const {
    // Colliders that are gone by now are skipped.
    for (const auto& [collider, layer] : _colliders) {
        if (collider && collider->Object().Layer() != layer) collider->Object().SetLayer(layer);
    }
}

}  // namespace sandlark::world
