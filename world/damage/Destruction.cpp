/*
 * Fills in a bare wound record, and switches off the parts of a limb that is lost.
 */
#include "world/damage/Destruction.h"

#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::world {

CollidedData CollidedData::Wound(Ref<RigidBody> body, Vec2 point) {
    CollidedData wound;
    wound.PartBody = body;
    wound.OtherPoint = point;
    return wound;
}

void CollidedData::DisablePart() {
    for (const Ref<SpriteRenderer>& sprite : Sprites) sprite->Object().SetActive(false);
    IsAlive = false;
    // A limb marked by BreakePart keeps its joint as it is. Joint and Trigger may be empty;
    // PartBody and BoxCollider must be set.
    if (Joint && !IsBreak) Joint->SetEnabled(false);
    if (Trigger) Trigger->SetEnabled(false);
    PartBody->SetSimulated(false);
    BoxCollider->SetEnabled(false);
}

}  // namespace sandlark::world
