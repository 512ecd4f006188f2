/*
 * Launches a bullet along the muzzle's direction, holds its speed constant, and decides at each
 * contact whether it bounces on or ends. Construct must run before StartMovement, since it finds
 * the body and builds the movement. From then on a coroutine resets the speed at every fixed step,
 * while collisions push what they hit and use up the contact count.
 */
#include "event_modes/shoot/Projectile.h"

#include "core/entities/CommonRagdollPart.h"
#include "engine/physics/RigidBody.h"
#include "event_modes/shoot/ShootEnemy.h"
#include "event_modes/shoot/ShootWeapon.h"

namespace sandlark::event_modes::shoot {

ForwardPhysicMovement::ForwardPhysicMovement(Ref<ICoroutine> coroutine, Ref<RigidBody> body, float velocity)
    : _velocity(velocity), _body(body), _coroutine(coroutine) {
    if (velocity <= 0) throw OutOfRangeError("velocity");
    if (!body) throw OutOfRangeError("rigidbody2D");
    if (!coroutine) throw OutOfRangeError("coroutine");
}

void ForwardPhysicMovement::StartMovement(Vec2 initialDirection) {
    // Turning the body first makes Right() a unit vector along the direction, so the length of
    // initialDirection does not matter: (0, 3) gives 90 degrees.
    _body->Object().SetRotation(Degrees(std::atan2(initialDirection.y, initialDirection.x)));
    _body->SetVelocity(_body->Object().Right() * _velocity);
    _movement = _coroutine->StartCoroutine(KeepSpeed());
}

Routine ForwardPhysicMovement::KeepSpeed() {
    for (;;) {
        const Vec2 velocity = _body->Velocity();
        const float length = velocity.Length();
        // Keeps the heading and restores the speed: at _velocity 10, a slowed (3, 4) becomes (6,
        // 8). A body almost at rest has no usable heading, and dividing by a zero length would
        // give NaN, so it is set to zero.
        _body->SetVelocity(length > 0.00001f ? velocity / length * _velocity : Vec2());
        co_await NextFixedStep();
    }
}

void Projectile::Construct(const ShootProjectileConfiguration& projectileConfiguration,
                           Ref<IProjectileSpawnPoint> projectileSpawnPoint) {
    Body = Object().GetComponent<RigidBody>();
    if (projectileConfiguration.Damage <= 0) throw OutOfRangeError("Damage");
    _damage = projectileConfiguration.Damage;
    if (projectileConfiguration.ForceMultiplier <= 0) throw OutOfRangeError("ForceMultiplier");
    _forceMultiplier = projectileConfiguration.ForceMultiplier;
    _shootHealth.emplace(projectileConfiguration.ProjectileHealth, [this] { Destroy(); });
    ProjectileSpawnPoint = Require(projectileSpawnPoint, "projectileSpawnPoint");
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    if (!_shootHealth->IsAlive()) return;
    SceneObject& other = collision.otherCollider->Object();
    if (const Ref<IPushable> pushable = other.GetComponent<IPushable>()) {
        // The velocity it arrived with: by now it has bounced back.
        pushable->ApplyForce(collision.velocity * _forceMultiplier, IPushable::ForceMode::Force);
    }
    const Ref<core::CommonRagdollPart> limb = other.GetComponent<core::CommonRagdollPart>();
    // A limb ends the bullet at once, whatever health it has left, unless it is a
    // ToiletRagdollPart, which costs one contact like a plain surface.
    if ((limb && !limb.As<ToiletRagdollPart>()) || other.GetComponent<IProjectileDestroyer>()) {
        Destroy();
    } else {
        // With ProjectileHealth 3, the third such contact destroys it.
        _shootHealth->TakeDamage(1);
    }
}

void Projectile::Destroy() {
    ProjectileMovement->StopMovement();
    sandlark::Destroy(Ref<SceneObject>(Object()));
}

void BulletProjectile::Construct(const ShootProjectileConfiguration& projectileConfiguration,
                                 Ref<IProjectileSpawnPoint> projectileSpawnPoint) {
    // The base call finds Body, which the movement's constructor rejects when null.
    Projectile::Construct(projectileConfiguration, projectileSpawnPoint);
    ProjectileMovement = std::make_unique<ForwardPhysicMovement>(this, Body, projectileConfiguration.Velocity);
}

void BulletProjectile::StartMovement() {
    ProjectileMovement->StartMovement(ProjectileSpawnPoint->TargetDirection());
}

}  // namespace sandlark::event_modes::shoot
