/*
 * Turns a prepared object upright and switches it on; the radius changes nothing.
 */
#include "world/explosives/ExplosionEffect.h"

#include "engine/scene/Fields.h"

namespace sandlark::world {

void ExplosionEffect::Describe(Fields& fields) {
    FIELDS(_effectObject);
}

void ExplosionEffect::Play(float /*radius*/) {
    _effectObject->SetRotation(0);
    _effectObject->SetActive(true);
}

}  // namespace sandlark::world
