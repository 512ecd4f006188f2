/*
 * Applies gravity, drag and freezing to all of an item's bodies alike, with one flag to remember
 * their kind across a freeze.
 */
#include "world/items/ItemsGravityChanger.h"

#include "engine/physics/RigidBody.h"

namespace sandlark::world {

void ItemsGravityChanger::OnFreezed() {
    _isKinematic = false;
    for (const Ref<RigidBody>& body : _allParts) {
        // Read before the type is overwritten. One kinematic body among three makes all three
        // kinematic on thawing.
        _isKinematic |= body->IsKinematic();
        body->SetType(BodyType::Static);
    }
}

void ItemsGravityChanger::OnUnFreezed() {
    for (const Ref<RigidBody>& body : _allParts) body->SetKinematic(_isKinematic);
}

void ItemsGravityChanger::SetGravity(float scale, float drag) {
    for (const Ref<RigidBody>& body : _allParts) {
        body->SetGravityScale(scale);
        body->SetLinearDrag(drag);
    }
}

}  // namespace sandlark::world
