/*
 * Lets one part of a ragdoll take damage, bleed and return to its pose. Construct comes first: it
 * supplies the system that collisions are passed to and records the pose that ResetPosition
 * restores.
 */
#include "core/entities/CommonRagdollPart.h"

#include "engine/render/DestructibleSprite.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"

namespace sandlark::core {

void CommonRagdollPart::Describe(Fields& fields) {
    FIELDS(_bloodExpParticles, _destructibleSprites);
}

void CommonRagdollPart::Construct(Ref<IDestructable> destructableSystem) {
    _destructableSystem = destructableSystem;
    Rebuild();
    // Local to the parent, so a reset restores the part's place in the body wherever the ragdoll
    // has moved.
    _originalPosition = Object().LocalPosition();
    _originalRotation = Object().LocalRotation();
}

void CommonRagdollPart::Rebuild() {
    for (const Ref<DestructibleSprite>& sprite : _destructibleSprites) sprite->Rebuild();
}

void CommonRagdollPart::InitializeDestructibles() {
    for (const Ref<DestructibleSprite>& sprite : _destructibleSprites) sprite->SetEnabled(true);
}

void CommonRagdollPart::ResetPosition() {
    Object().SetLocalPosition(_originalPosition);
    Object().SetLocalRotation(_originalRotation);
}

void CommonRagdollPart::OnCollisionEnter(const Collision& collision) {
    _destructableSystem->OnCollided(collision);
    for (const Ref<ParticleEffect>& blood : _bloodExpParticles) {
        // An effect that is still playing runs on, so rapid contacts do not restart it.
        if (!blood->IsPlaying()) blood->Play();
    }
}

}  // namespace sandlark::core
