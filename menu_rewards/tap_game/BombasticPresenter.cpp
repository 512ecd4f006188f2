/*
 * Readies a tossed thing's bodies for flight. Construct links a ragdoll's limbs to the presenter's
 * own destruction system and then makes the bodies dynamic; Push comes after that, as an impulse
 * on the main body alone.
 */
#include "menu_rewards/tap_game/BombasticPresenter.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::menu_rewards {

void BombasticMovement::Describe(Fields& fields) {
    FIELDS(_pushRigidbody, _rigidbodies);
}

void BombasticMovement::SetActive() {
    _pushRigidbody->SetKinematic(false);
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetKinematic(false);
}

void BombasticMovement::Push(Vec2 force) {
    _pushRigidbody->AddImpulse(force);
}

void BombasticPresenter::Describe(Fields& fields) {
    FIELDS(Movement);
}

void BombasticRagdollPresenter::Describe(Fields& fields) {
    BombasticPresenter::Describe(fields);
    FIELDS(_parts, _bombasticDestructionSystem);
}

void BombasticRagdollPresenter::Construct() {
    // All the limbs get the same system, which is what lets one hit count for the whole ragdoll.
    for (const Ref<BombasticRagdollPart>& part : _parts) part->Construct(_bombasticDestructionSystem);
    Movement.SetActive();
}

}  // namespace sandlark::menu_rewards
