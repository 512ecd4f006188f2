/*
 * Switches a gate between solid and harmless by changing the colour and the colliders of its pipes
 * together; the scoring trigger is switched on its own.
 */
#include "arcade_modes/flappy/PipeObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::arcade_modes::flappy {

void PipeObstacle::Describe(Fields& fields) {
    FIELDS(_collider, _colliders, _sprites, _visibleColor, _invisibleColor);
}

void PipeObstacle::SwitchScoreCollider(bool enabled) {
    _collider->SetEnabled(enabled);
}

void PipeObstacle::Enable() {
    for (const Ref<SpriteRenderer>& sprite : _sprites) sprite->SetColor(_visibleColor);
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(true);
}

// The sprites are recoloured rather than hidden, and `_collider` is left as it was.
void PipeObstacle::Disbale() {
    for (const Ref<SpriteRenderer>& sprite : _sprites) sprite->SetColor(_invisibleColor);
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(false);
}

}  // namespace sandlark::arcade_modes::flappy
