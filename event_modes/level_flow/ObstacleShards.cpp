/*
 * Breaks a thing in one pass: the body is frozen, the parts fly away, and the pictures and
 * colliders are switched off. Only the cutter is limited to the first break; the other steps
 * repeat harmlessly on things already switched off.
 */
#include "event_modes/level_flow/ObstacleShards.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "world/items/structures/Part.h"
#include "world/items/structures/ShardCutter.h"

namespace sandlark::event_modes {

void ObstacleShards::Describe(Fields& fields) {
    FIELDS(_parts, _shardCutter, _mainSprite, _damagedSprite, _mainColliders);
}

bool ObstacleShards::Break(RigidBody& body) {
    body.SetKinematic(true);
    body.SetVelocity({});
    body.SetAngularVelocity(0);
    if (_damagedSprite && !_damagedSprite->Enabled()) {
        _damagedSprite->SetEnabled(true);
        if (_mainSprite) _mainSprite->SetEnabled(false);
    }
    for (const Ref<world::Part>& part : _parts) part->FlyAway();
    const bool first = !_isShattered;
    _isShattered = true;
    // The flag is already set here, so a Break called from within the cutting would not cut a
    // second time.
    if (first && _shardCutter) _shardCutter->Shatter();
    // The swap above has already hidden the intact picture if it showed the damaged one, so one
    // renderer is left to hide.
    const Ref<SpriteRenderer> hidden = _damagedSprite && _damagedSprite->GetSprite() ? _damagedSprite : _mainSprite;
    if (hidden) hidden->SetEnabled(false);
    for (const Ref<Collider>& collider : _mainColliders) collider->SetEnabled(false);
    return first;
}

}  // namespace sandlark::event_modes
