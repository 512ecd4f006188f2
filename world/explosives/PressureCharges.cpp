/*
 * Lights fuses from trigger contacts: a bomb is judged by its own momentum and a mine by that of
 * the body touching it, while a missile needs no minimum.
 */
#include "world/explosives/PressureCharges.h"

#include "engine/scene/Fields.h"
#include "world/explosives/Missile.h"

namespace sandlark::world {

void PressureCharge::Describe(Fields& fields) {
    Explosion::Describe(fields);
    FIELDS(_buttonTransform, _collider);
}

// A mass of 0.5 at speed 1.5 gives 0.75 and does nothing; at speed 2 it reaches exactly 1 and
// presses the button.
void PressureCharge::PressWith(const RigidBody& body) {
    // A fast body has already been stopped by the time that the trigger reports it.
    if (body.ArrivalVelocity().Length() * body.Mass() < MaxPressureMass) return;
    _buttonTransform->SetLocalPosition({0, ButtonPositionY});
    _collider->SetEnabled(false);
    OnActive(nullptr);
}

void BombDetonator::Describe(Fields& fields) {
    FIELDS(_bomb, _missile);
}

void BombDetonator::OnTriggerEnter(Collider& /*other*/) {
    if (_bomb) _bomb->TryPushButton();
    if (_missile) _missile->TryPushButton();
}

void Detonator::Describe(Fields& fields) {
    FIELDS(_mine);
}

void Detonator::OnTriggerEnter(Collider& other) {
    // Scenery without a RigidBody has no momentum to judge, so it is ignored.
    if (const auto body = other.Object().GetComponent<RigidBody>()) _mine->TryPushButton(*body);
}

}  // namespace sandlark::world
