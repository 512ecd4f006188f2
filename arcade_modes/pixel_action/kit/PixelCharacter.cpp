/*
 * Freezes the body when the component is switched off and frees it when it is switched on again.
 */
#include "arcade_modes/pixel_action/kit/PixelCharacter.h"

#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::arcade_modes::pixel_action {

void PixelCharacter::Describe(Fields& fields) {
    FIELDS(_body);
}

void PixelCharacter::OnEnable() {
    // Only a body that `OnDisable` froze is made dynamic, so the first enabling leaves its type
    // alone.
    if (std::exchange(_holding, false) && _body) _body->SetType(BodyType::Dynamic);
}

void PixelCharacter::OnDisable() {
    if (!_body) return;
    _holding = true;
    _body->SetVelocity({});
    _body->SetType(BodyType::Kinematic);
}

}  // namespace sandlark::arcade_modes::pixel_action
