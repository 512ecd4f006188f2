/*
 * Makes an enemy figure take damage and die. Each DestroyCollisionPart sits on a limb and passes
 * its contacts up through two callbacks: one for collisions, whose damage is worked out from speed
 * and mass, and one for fixed damage from blasts and saws. Both end in the shared health, which is
 * built with the vulnerability and calls OnDeathCallback. That reports the death, plays the death
 * animation, stops the weapon and disables the items destructor.
 */
#include "event_modes/destroy/DestroyRagdollEnemy.h"

#include <algorithm>

#include "core/entities/ActionStates.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "event_modes/destroy/DestroyRagdollItemsDestructor.h"
#include "world/weapons/IWeapon.h"
#include "world/weapons/firearms/FirearmPresenters.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::event_modes::destroy {

namespace {

/// What a melee weapon's hit counts for, against a bullet's.
constexpr float MeleeRate = 3;
// Bounds for the speed term in CalculateDamage, so that a counted hit is neither nothing nor
// boundless.
constexpr float LeastTerm = 1;
constexpr float MostTerm = 150;

}  // namespace

void DestroyCollisionPart::Describe(Fields& fields) {
    FIELDS(_bloodParticle);
}

void DestroyCollisionPart::Construct(Ref<DestroyRagdollHealth> health, std::vector<Ref<SceneObject>> collisionsToIgnore,
                                     CollisionCallback onCollisionCallback, DamageCallback directDamageCallback) {
    _rigidbody = Object().GetComponent<RigidBody>();
    _collisionsToIgnore = std::move(collisionsToIgnore);
    _onCollisionCallback = Require(std::move(onCollisionCallback), "onCollisionCallback");
    _directDamageCallback = Require(std::move(directDamageCallback), "directDamageCallback");
    _destruction.emplace(health);
}

Ref<world::IDestruction> DestroyCollisionPart::Destruction() const {
    // Null until Construct has made the destruction; after that the reference is to a member of
    // this part, with the part itself given as its owner.
    return _destruction ? Ref<world::IDestruction>(&*_destruction, *this) : nullptr;
}

// The force plays no role: every blast counts BlastDamage.
void DestroyCollisionPart::TakeDamage(float /*force*/) {
    if (_directDamageCallback) _directDamageCallback(BlastDamage);
}

void DestroyCollisionPart::OnCollisionEnter(const Collision& collision) {
    // A contact before Construct finds no callback and is dropped. The blood, though, plays for
    // any contact that isn't ignored, even one that OnCollision then finds harmless.
    if (!_onCollisionCallback || IsIgnored(collision)) return;
    if (_bloodParticle) _bloodParticle->Play();
    _onCollisionCallback(collision, _rigidbody);
}

void DestroyCollisionPart::OnCollisionStay(const Collision& collision) {
    const auto saw = collision.otherCollider->Object().GetComponent<world::IChainsaw>();
    // Counted anew at each report of a lasting contact, so a running saw goes on hurting while it
    // touches.
    if (_directDamageCallback && saw && saw->IsActivated()) _directDamageCallback(SawDamage);
}

bool DestroyCollisionPart::IsIgnored(const Collision& collision) const {
    const SceneObject& other = collision.otherCollider->Object();
    // An object counts as ignored when it lies within a listed one; entries that are gone are
    // skipped.
    return std::ranges::any_of(_collisionsToIgnore,
                               [&](const Ref<SceneObject>& ignored) { return ignored && other.IsWithin(*ignored); });
}

DeathAnimation::DeathAnimation(Ref<DestroyRagdollEnemyAnimation> animation, Ref<SceneObject> head,
                               Ref<ParticleEffect> bloodParticle)
    : _animation(Require(animation, "animation")),
      _headTransform(Require(head, "head")),
      _deathParticle(Require(bloodParticle, "bloodParticle")) {}

void DeathAnimation::Play() {
    _headTransform->SetActive(false);
    // Gone once it has sunk, so that no hand or gun of it sticks out of what it sank into.
    _animation->SinkAway(SlideTime);
    _deathParticle->Play();
}

void DestroyRagdollEnemy::Describe(Fields& fields) {
    FIELDS(_healthView, _partList, _weapon, _ragdollItemsDestructor, _collisionsToIgnore, _healthValue,
           _forceDamageRate, _meleeWeaponClamp, _deathParticle, _head, _invulnerabilityTime,
           _invulnerabilityHealthPercent, _hideTime, _transformToHide, _hidedPoint, _shownPoint);
}

void DestroyRagdollEnemy::Construct(Action onDeathCallback, const sandbox_screen::ActionsMenuData& actionsMenuData,
                                    Ref<sandbox_screen::IItemsMenu> itemsMenu,
                                    Ref<world::IItemsContainer> itemsContainer, Ref<core::ISoundMaster> sound) {
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
    // The order matters: the vulnerability and the death animation take the address of the
    // animation, the health takes that of the vulnerability, and the parts below take that of the
    // health.
    _animation.emplace(_transformToHide, _hidedPoint, _shownPoint, _hideTime);
    _vulnerability.emplace(_invulnerabilityTime, _invulnerabilityHealthPercent, &*_animation, this);
    _deathAnimation.emplace(&*_animation, _head, _deathParticle);
    _health.emplace(static_cast<float>(_healthValue), &*_vulnerability, _healthView, [this] { OnDeathCallback(); });
    _healthView->Construct(_healthValue);

    // Gathers the colliders under each listed object, so that the figure's own pieces don't
    // collide with one another.
    std::vector<Ref<Collider>> own;
    for (const Ref<SceneObject>& part : _collisionsToIgnore) {
        if (part) std::ranges::copy(part->GetComponentsInChildren<Collider>(), std::back_inserter(own));
    }
    Physics::IgnoreCollisions(own);
    for (const Ref<DestroyCollisionPart>& part : _partList) {
        part->Construct(
            &*_health, _collisionsToIgnore,
            [this](const Collision& collision, Ref<RigidBody> limb) { OnCollision(collision, limb); },
            [this](float damage) { OnDirectDamage(damage); });
    }
    if (_weapon) {
        _weapon->Construct(sound, false);
        // The figure holds it still, but for its aim.
        _weapon->Object().GetComponent<RigidBody>()->SetKinematic(true);
    }
    _ragdollItemsDestructor->Construct(actionsMenuData, itemsMenu, itemsContainer);
}

float DestroyRagdollEnemy::CalculateDamage(float selfVelocity, float otherVelocity, float selfMass, float damageRate) {
    // Both velocities come in as squared speeds. With 4 for the limb and 100 for the other the
    // term is 54, and a mass of 2 at a rate of 0.5 gives 27 damage. A limb at rest hit with 400
    // would reach 200 but is held at 150.
    const float term = std::abs(selfVelocity + 0.5f * otherVelocity);
    return 0.5f * Clamp(term, LeastTerm, MostTerm) * selfMass * damageRate;
}

void DestroyRagdollEnemy::OnCollision(const Collision& collision, Ref<RigidBody> limb) {
    const SceneObject& other = collision.otherCollider->Object();
    const bool isMelee = static_cast<bool>(other.GetComponent<world::ISteelWeapon>());
    // Only steel weapons and bullets hurt; a fall or a knock from anything else ends here.
    if (!isMelee && !other.GetComponent<world::BulletPresenter>()) return;

    const float selfVelocity = limb->Velocity().SquaredLength();
    float otherVelocity = collision.RelativeVelocity().SquaredLength();
    float damageRate = _forceDamageRate;
    if (isMelee) {
        damageRate *= MeleeRate;
        // Holds a melee hit's squared speed within the clamp: with bounds of 10 and 50, a 4 counts
        // as 10 and a 400 as 50. Bullets keep their own value.
        otherVelocity =
            otherVelocity < _meleeWeaponClamp.x ? _meleeWeaponClamp.x : std::min(otherVelocity, _meleeWeaponClamp.y);
    }
    _health->TryTakeDamage(CalculateDamage(selfVelocity, otherVelocity, limb->Mass(), damageRate));
    // Asked for after each counted hit, whatever TryTakeDamage made of it.
    _ragdollItemsDestructor->TryStartDestructionWithDelay();
}

void DestroyRagdollEnemy::OnDirectDamage(float damage) {
    _health->TryTakeDamage(damage);
    _ragdollItemsDestructor->TryStartDestructionWithDelay();
}

void DestroyRagdollEnemy::OnDeathCallback() {
    // The level hears of the death first, before the figure starts to sink.
    _onDeathCallback();
    _deathAnimation->Play();
    if (_weapon) {
        _weapon->OnDeactive();
        // That ends its burst, not its own aim, which would soon fire again.
        if (_weapon->ActionStates()->AutoAim().IsEnabled()) _weapon->OnAction(core::Actions::AutoAim, nullptr, 0);
    }
    _ragdollItemsDestructor->Disable();
}

}  // namespace sandlark::event_modes::destroy
