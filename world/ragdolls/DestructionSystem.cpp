/*
 * Turns blows into damage to single body parts, and reacts as a part's health falls: its collider
 * changes, its joint gives way and at last the part is disabled. Each part reports here, through
 * the pointer that Construct hands it. Construct has to run first, since it also makes the helpers
 * that the blows and the healing use. _health stays the full health against which a part's
 * remaining health is measured.
 */
#include "world/ragdolls/DestructionSystem.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Joint.h"
#include "engine/render/DestructibleSprite.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "world/ragdolls/Balancer.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

void Play(const std::vector<Ref<ParticleEffect>>& effects) {
    for (const Ref<ParticleEffect>& effect : effects) effect->Play();
}

Vec2 StrikingVelocity(const CollidedData& hit) {
    if (!hit.OtherBody) return {};
    const auto projectile = hit.OtherBody->Object().GetComponent<IProjectile>();
    // A projectile works out its strike from the velocity recorded in the collision; another body
    // counts with its present velocity.
    return projectile ? projectile->Strike(hit.Collision.otherVelocity) : hit.OtherBody->Velocity();
}

}  // namespace

void RagdollDestructionConfig::Describe(Fields& fields) {
    FIELDS(Health, DamageRate);
}

void DestructionSystem::Describe(Fields& fields) {
    FIELDS(_config, _spriteDamage, _detectors, _destructibles);
}

void DestructionSystem::Construct(IBalancerRoot& balancerRoot, Ref<core::ISoundMaster> sound, ICoroutine& host,
                                  std::vector<Ref<BoxCollider>> colliders) {
    _sound = sound;
    _balancerRoot = &balancerRoot;
    _damageRate = _config->DamageRate;
    _health = _config->Health;
    _reduceCollider.emplace(std::move(colliders));
    _bodyPartHandler.emplace(_health);
    // The healer is built from the two helpers above, so they have to exist by now.
    _healer.emplace(*_reduceCollider, *_bodyPartHandler, _destructibles);
    _spriteDamage.Construct(host);
    for (const Ref<RagdollPart>& detector : _detectors) detector->Construct(this);
    for (const Ref<DestructibleSprite>& destructible : _destructibles) destructible->Rebuild();
}

void DestructionSystem::OnCollided(CollidedData& collidedData, bool dontAffectCollider, bool isForcedDamage) {
    const float damage = DamageOf(collidedData, isForcedDamage);
    if (damage < MinDamage) return;
    if (_sound) _sound->Play(core::SoundType::Hit);
    PartState* state = _bodyPartHandler->GetPart(collidedData.Part);
    if (!state) return;
    // Raised before the damage is taken, so the blow that kills still counts as a hurt, while
    // later ones do not.
    if (!_isDead) Hurt.Raise(StrikingVelocity(collidedData));

    state->TakeDamage(damage);
    const float health = state->Health();
    if (!dontAffectCollider) ReduceCollider::Reduce(collidedData, health, _health);
    if (health > _health * NoDecalsBelow) _spriteDamage.OnDamaged(collidedData, damage);
    // The joint is disabled below, so further blows to the same limb do not sever it again.
    if (health < _health * SeveredBelow && collidedData.Joint && collidedData.Joint->Enabled()) {
        Die(collidedData);
        _balancerRoot->Stop();
        collidedData.Joint->SetEnabled(false);
    }
    // Comes after the severing, because Die starts the same blood effects that are stopped here.
    if ((health <= 0 && collidedData.IsAlive) || collidedData.IsBreak) {
        collidedData.DisablePart();
        for (const Ref<ParticleEffect>& blood : collidedData.BloodParticles) blood->Stop();
        Play(collidedData.BloodExpParticles);
    }
}

void DestructionSystem::OnBroked(const CollidedData& collidedData, bool /*dontAffectCollider*/) {
    Die(collidedData);
}

void DestructionSystem::OnHealAction() {
    // A dead ragdoll gets no health back. Play lifts a pause but not a stop, so one with a severed
    // limb stays down.
    if (!_isDead) _healer->Heal();
    _balancerRoot->Play();
    Healed.Raise();
}

void DestructionSystem::OnDeathAction(Collider& collider) {
    // A pause rather than a stop, and _isDead stays as it is, so OnHealAction can set the ragdoll
    // on its feet again.
    _balancerRoot->Pause();
    _spriteDamage.OnDamaged(collider, PunctureSize);
    Poisoned.Raise();
}

float DestructionSystem::DamageOf(const CollidedData& hit, bool isForced) const {
    const Vec2 other = StrikingVelocity(hit);
    Vec2 self = hit.PartBody->Velocity();
    if (isForced && hit.Collision.otherCollider) {
        if (const auto saw = hit.Collision.otherCollider->Object().GetComponent<IForceDamage>()) {
            // The tool's damage takes the place of the part's own velocity on both axes: 10 gives
            // a squared length of 200, which adds 10 to the result at mass 1 and rate 1.
            self = {saw->ActiveDamage(), saw->ActiveDamage()};
        }
    }
    // The striker's speed weighs five times as much as the part's own. At mass 1 and rate 1, a
    // striker at speed 10 does 25 damage, and a part that itself moves at 10 takes 5.
    return (other.SquaredLength() * 0.5f + self.SquaredLength() * 0.1f) * 0.5f * hit.PartBody->Mass() * _damageRate;
}

void DestructionSystem::Die(const CollidedData& limb) {
    // Runs for each severed limb as well as for a break, so Died can be raised more than once.
    _isDead = true;
    Died.Raise();
    Play(limb.BloodParticles);
    Play(limb.BloodExpParticles);
}

}  // namespace sandlark::world
