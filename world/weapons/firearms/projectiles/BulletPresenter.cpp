/*
 * Carries a projectile from launch to first contact and decides what the contact does. Construct
 * must come first, as contacts and flight time count for nothing until it has made the inner
 * bullet. A contact runs the hit effects, returns the projectile to its container and then calls
 * OnHit, where a limb is wounded and a blast set off.
 */
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/explosives/Grenade.h"
#include "world/weapons/firearms/projectiles/HitEffects.h"

namespace sandlark::world {
namespace {

constexpr float WoundScale = 5;
/// A limb takes a share of the push, which is bounded along each axis.
constexpr float MaxPush = 2;
constexpr float PushShare = 1.f / 3;

}  // namespace

void Projectile::Describe(Fields& fields) {
    FIELDS(_config, _rigidbody, _selfCollider, _bite);
}

void Projectile::Construct(Ref<SceneObject> container, Ref<SceneObject> entityParent) {
    const bool isGrenade = static_cast<bool>(Object().GetComponent<GrenadeBullet>());
    _bullet.emplace(_config, _rigidbody, container, entityParent, isGrenade);
    _rigidbody->SetMass(_config->Mass);
    for (const Ref<IBulletFactory>& effect : _bulletFactoryComponents) effect->Construct();
}

void Projectile::PassThrough(const std::vector<Ref<Collider>>& colliders) {
    if (colliders == _passedThrough) return;
    // The old ones are released before the new ones are ignored, so a collider in both lists ends
    // up ignored. The other way round, it would be hit again.
    for (const Ref<Collider>& collider : _passedThrough) Physics::IgnoreCollision(_selfCollider, collider, false);
    _passedThrough = colliders;
    for (const Ref<Collider>& collider : _passedThrough) Physics::IgnoreCollision(_selfCollider, collider);
}

void Projectile::OnFixedUpdate() {
    _flightTime += Time::FixedDelta;
    // One that runs out of time goes back without hit effects or OnHit, so it does not blow up.
    if (_bullet && _flightTime > MaxFlightTime) _bullet->OnCollided();
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    if (!_bullet) return;
    // The effects come before the return, because a bolt copies the projectile and needs it still
    // active and in place.
    for (const Ref<IBulletFactory>& effect : _bulletFactoryComponents) effect->OnCollided(collision);
    _bullet->OnCollided();
    OnHit(collision);
}

void BulletPresenter::Describe(Fields& fields) {
    Projectile::Describe(fields);
    FIELDS(_spriteDamage, _bulletFactoryComponents, _explosion, _powerSpriteDamage, _damage);
}

void BulletPresenter::OnHit(const Collision& collision) {
    if (const auto limb = collision.otherCollider->Object().GetComponent<IRagdollCollisionDetector>()) {
        // A spared limb also stops the blast, while any other limb is wounded and then blown up.
        if (limb->IsSpared()) return;
        Wound(*limb, collision);
    }
    if (!_explosion) return;
    Instantiate(_explosion, collision.point)->ForceDetonation();
    if (_sound) _sound->Play(core::SoundType::Explosion);
}

void BulletPresenter::Wound(const IRagdollCollisionDetector& limb, const Collision& collision) {
    _spriteDamage.OnDamagedBullet(CollidedData::Wound(_rigidbody, collision.point), _powerSpriteDamage * WoundScale);

    constexpr Rect PushBounds{{-MaxPush, -MaxPush}, {MaxPush, MaxPush}};
    // Bounded first and shared out after, so no axis gets more than 2/3. A velocity of {30, -5}
    // with a _damage of 0.1 gives {3, -0.5}, bounded to {2, -0.5}, and an impulse of about {0.67,
    // -0.17}.
    if (limb.Rigidbody()) limb.Rigidbody()->AddImpulse(PushBounds.Nearest(collision.velocity * _damage) * PushShare);
}

void ExplosionTrigger::OnTriggerEnter(Collider& other) {
    if (const auto explosion = other.Object().GetComponent<Explosion>()) explosion->ForceDetonation();
}

}  // namespace sandlark::world
