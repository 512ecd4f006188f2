/*
 * Hands `Fields` the twelve limb bodies, first those of the arms and then those of the legs.
 */
#include "core/entities/RagdollRigidbodies.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::core {

void RagdollRigidbodies::Describe(Fields& fields) {
    FIELDS(UpperArmBack, ForearmBack, HandBack, UpperArmFront, ForearmFront, HandFront);
    FIELDS(ThigFront, ThigBack, ShinFront, ShinBack, FootFront, FootBack);
}

}  // namespace sandlark::core
