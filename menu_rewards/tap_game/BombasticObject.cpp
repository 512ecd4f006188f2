/*
 * Carries out what happens to a tossed thing when it is hit. A ragdoll's limbs share one
 * destruction system, so a hit on one limb marks the whole ragdoll dead and scatters its bodies,
 * while a bomb keeps its own flag and hides, freezes and bursts by itself. Each limb must be given
 * that system through Construct before IsDead or Die is called on it, since both go through it.
 */
#include "menu_rewards/tap_game/BombasticObject.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::menu_rewards {

void BombasticObject::Describe(Fields& fields) {
    FIELDS(_bombasticType);
}

void BombasticObject::PlaySound(core::SoundType type) const {
    if (_soundMaster) _soundMaster->Play(type);
}

void BombasticDestructionSystem::Describe(Fields& fields) {
    FIELDS(_bodies, _joints);
}

void BombasticRagdollDestructionSystem::Explode(Vec2 point, float pushPower) {
    _dead = true;
    for (const Ref<Joint>& joint : _joints) joint->SetEnabled(false);
    // Distance from the point does not weaken the push: with the point at (0, 0) and a power of
    // 10, a body at (3, 4) gets an impulse of (6, 8).
    for (const Ref<RigidBody>& body : _bodies) body->AddImpulse((body->Position() - point).Normalized() * pushPower);
}

void BombasticRagdollPart::Describe(Fields& fields) {
    BombasticObject::Describe(fields);
    FIELDS(_explosion);
}

void BombasticRagdollPart::Construct(Ref<BombasticRagdollDestructionSystem> bombasticDestructionSystem) {
    _bombasticDestructionSystem = Require(bombasticDestructionSystem, "bombasticDestructionSystem");
}

void BombasticRagdollPart::Die(Vec2 point, float pushPower) {
    // The flag is shared, so a later hit on another limb also ends here, with no second impulse or
    // sound.
    if (IsDead()) return;
    _bombasticDestructionSystem->Explode(point, pushPower);
    _explosion->Play();
    // A light pop, unlike the thud of a blow, which the ninja run keeps for a lost heart.
    PlaySound(core::SoundType::FlappyJump);
}

void BombasticBomb::Describe(Fields& fields) {
    BombasticObject::Describe(fields);
    FIELDS(_rigidbody, _collider, _model, _explosionEffect);
}

void BombasticBomb::Die(Vec2 /*point*/, float /*pushPower*/) {
    // Sets the flag and reads its old value in one step, so only the first hit gets past.
    if (std::exchange(_exploded, true)) return;
    _model->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    _collider->SetEnabled(false);
    _explosionEffect.Play(0);
    PlaySound(core::SoundType::Explosion);
}

}  // namespace sandlark::menu_rewards
