/*
 * Fires bursts of projectiles, or a wave that pushes bodies away, as a coroutine on the host.
 * Shoot refuses to start while IsFiring holds, and both routines end by waiting out the cooldown,
 * so the wait is part of the shot itself. Construct must come first: it supplies the host, the
 * ammunition count and the pool from which Burst takes its bullets.
 */
#include "world/weapons/firearms/Shooter.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/damage/Destruction.h"
#include "world/weapons/firearms/ShotAnimators.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::world {

using namespace core;

void FirearmConfig::Describe(Fields& fields) {
    FIELDS(_template, ShootCount, PushBack, Cooldown, CooldownBeetwenMissiles, CooldownBeforeMissiles, AmmoCapacity);
}

void Shooter::Describe(Fields& fields) {
    FIELDS(_shootPoint, _shootDirection, _bulletsContainer, _config);
}

void Shooter::Construct(Ref<RigidBody> parentRigibbody, Ref<SceneObject> entityParent,
                        std::vector<Ref<IFireArmAnimator>> animators, Ref<ICoroutine> host,
                        std::span<const Ref<Collider>> weaponColliders, Ref<ISoundMaster> sound, SoundType type) {
    _parentRigidbody = parentRigibbody;
    _animators = std::move(animators);
    _host = host;
    _sound = sound;
    _type = type;
    _shotsRemain = _config->AmmoCapacity;

    // Below the gun, every idle projectile would be moved along with it at every step.
    _bulletsContainer->SetParent(nullptr, false);
    _bulletsPool.emplace(_config->GetBullet(), _bulletsContainer, entityParent, weaponColliders, _config->ShootCount);
}

void Shooter::OnDestroy() {
    if (_bulletsPool) _bulletsPool->Dispose();
    // Construct took the container out from under the gun, so it would not go away along with it.
    Destroy(_bulletsContainer);
}

void Shooter::Shoot() {
    if (IsFiring() || _shotsRemain == 0) return;
    // Ammunition is counted per burst, not per projectile. A capacity of 2 goes to 1, then 0, and
    // the third call is refused; a negative capacity is left alone and never runs out.
    if (_shotsRemain > 0) --_shotsRemain;
    Fire(Burst());
}

void Shooter::Fire(Routine burst) {
    if (_sound) _sound->Play(_type);
    _current = _host->StartCoroutine(std::move(burst));
}

Routine Shooter::Burst() {
    for (int index = 0; index < _config->ShootCount; ++index) {
        const Ref<BulletPresenter> bullet = _bulletsPool->TryGetBullet();
        // When the pool has no bullet to give, only the launch and its wait are skipped; the
        // recoil and the pauses go on.
        if (bullet) {
            OnShooted();
            co_await Seconds(_config->CooldownBeforeMissiles);
            LauchBullet(*bullet, index);
        }
        PushBack();
        if (_config->CooldownBeetwenMissiles > 0) co_await Seconds(_config->CooldownBeetwenMissiles);
    }
    // The pause between missiles follows the last one too. With 3 missiles, 0.1 seconds before
    // each, 0.2 after each and a cooldown of 1, the burst takes about 3 * 0.3 + 1 = 1.9 seconds.
    co_await Seconds(_config->Cooldown);
}

void Shooter::OnShooted() {
    for (const Ref<IFireArmAnimator>& animator : _animators) animator->OnShooted();
}

void Shooter::PushBack() {
    // Points from the direction mark back to the muzzle, against the shot. The distance between
    // them counts as well: a muzzle at x = 1, a mark at x = 3 and a PushBack of 5 give -10 along
    // x.
    _parentRigidbody->AddImpulse((_shootPoint->Position() - _shootDirection->Position()) * _config->PushBack);
}

void Shooter::LauchBullet(BulletPresenter& bullet, int count) {
    bullet.SetSound(_sound);
    bullet.PassThrough(_spared);
    bullet.Bullet().Launch(_shootPoint->Position(), _shootDirection->Position(), count);
}

void WaveShooter::Describe(Fields& fields) {
    Shooter::Describe(fields);
    FIELDS(_animator, _collider, _waveStrength, _waveStrengthCharacter);
}

void WaveShooter::Shoot() {
    // Replaces the base check, so a wave uses no ammunition.
    if (!IsFiring()) Fire(Wave());
}

Routine WaveShooter::Wave() {
    _animator->StartWave();
    PushBack();
    PushArea();
    OnShooted();
    co_await Seconds(_config->CooldownBeforeMissiles);
    co_await Seconds(_config->Cooldown);
}

void WaveShooter::PushArea() {
    std::vector<Ref<Collider>> reached = Physics::OverlapCollider(*_collider, QueryFilter::Everything());
    if (reached.size() > MaxPushed) reached.resize(MaxPushed);
    for (const Ref<Collider>& collider : reached) {
        const Ref<RigidBody> body = collider->AttachedBody();
        // Skips colliders without a body, and the body that carries the wave's own collider. A
        // body with several colliders in the area is pushed once for each of them.
        if (!body || body == _collider->AttachedBody()) continue;
        // Normalized, so the push is as strong at the edge of the area as close to the muzzle.
        const Vec2 away = (collider->Object().Position() - _shootPoint->Position()).Normalized();
        const bool isLimb = static_cast<bool>(collider->Object().GetComponent<IRagdollPart>());
        if (isLimb) KnockOffItsFeet(*body);
        body->AddForce(away * (isLimb ? _waveStrengthCharacter : _waveStrength));
    }
}

}  // namespace sandlark::world
