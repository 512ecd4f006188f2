/*
 * Decides what a collision does to obstacles and to what they hit. Each class in the chain runs
 * its parent's collision handler first: the base harms the other object, the breakable one then
 * tests itself, and the explosive one may go off. An explosion gathers the bodies in range and
 * treats each by its kind, which can set off further explosives. `Construct` has to come first, as
 * the handlers use the body, sound and damage that it stores.
 */
#include "event_modes/shoot/Obstacles.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "event_modes/shoot/ShootEnemy.h"

namespace sandlark::event_modes::shoot {

void ShootObstacleConfiguration::Describe(Fields& fields) {
    FIELDS(Damage);
}

void ShootExplosionConfig::Describe(Fields& fields) {
    FIELDS(ExplosionRadius, ExplosionForce, ExplosionDamage);
}

void PushableEntity::ApplyForce(Vec2 force, ForceMode forceMode) {
    if (forceMode == ForceMode::Impulse) {
        Rigidbody2D->AddImpulse(force);
    } else {
        Rigidbody2D->AddForce(force);
    }
}

void PushableEntity::FindBody() {
    Rigidbody2D = Object().GetComponent<RigidBody>();
    Collider2D = Object().GetComponent<Collider>();
}

void Obstacle::Describe(Fields& fields) {
    FIELDS(SoundType);
}

void Obstacle::Construct(const ShootObstacleConfiguration& shootObstacleConfiguration,
                         Ref<core::ISoundMaster> soundMaster) {
    SoundMaster = Require(soundMaster, "soundMaster");
    FindBody();
    if (shootObstacleConfiguration.Damage <= 0) throw OutOfRangeError("shootObstacleConfiguration");
    _damage = shootObstacleConfiguration.Damage;
}

void Obstacle::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = collision.otherCollider->Object();
    // An enemy is hurt at whatever speed it is hit, since this branch returns before the speed
    // test.
    if (const Ref<IShootEnemy> enemy = other.GetComponent<IShootEnemy>()) {
        enemy->ShootHealth()->TakeDamage(_damage);
        return;
    }
    if (collision.RelativeVelocity().Length() < MinBreakVelocity) return;
    // An explosive is a breakable obstacle as well, so it has to be tested first, or it would
    // break without exploding.
    if (const Ref<ExplosiveObstacle> explosive = other.GetComponent<ExplosiveObstacle>()) {
        explosive->TryExplode(collision);
    } else if (const Ref<DamageableObstacle> damageable = other.GetComponent<DamageableObstacle>()) {
        damageable->Destroy();
    }
}

void DamageableObstacle::Describe(Fields& fields) {
    Obstacle::Describe(fields);
    _shards.Describe(fields);
    fields.Add("MinBreakVelocity", _minBreakVelocity);
}

void DamageableObstacle::OnCollisionEnter(const Collision& collision) {
    // The parent's early returns end only its own part, so this obstacle still tests itself after
    // hurting an enemy. The speed tested there guards the other object; `_minBreakVelocity` guards
    // this one.
    Obstacle::OnCollisionEnter(collision);
    TryBreak(collision);
}

void DamageableObstacle::TryBreak(const Collision& collision) {
    if (collision.RelativeVelocity().Length() >= _minBreakVelocity) Destroy();
}

void DamageableObstacle::Destroy() {
    // The sound depends on the result of `Break`, so a call that breaks nothing stays silent.
    if (_shards.Break(*Rigidbody2D)) SoundMaster->Play(SoundType);
}

void ExplosiveObstacle::Describe(Fields& fields) {
    DamageableObstacle::Describe(fields);
    FIELDS(_shootExplosionConfig, _explosionEffect);
}

void ExplosiveObstacle::OnCollisionEnter(const Collision& collision) {
    DamageableObstacle::OnCollisionEnter(collision);
    const SceneObject& other = collision.otherCollider->Object();
    const bool struck = other.GetComponent<IProjectile>() || other.GetComponent<IPushable>();
    // A hard knock against something that is neither a projectile nor pushable can break the
    // obstacle but does not explode it. The flag is read after the parent's handler, which may
    // have set off a neighbour whose blast came back to this one.
    if (struck && collision.RelativeVelocity().Length() >= _minBreakVelocity && !_isExploded) Explode(collision);
}

void ExplosiveObstacle::TryExplode(const Collision& collision) {
    // Ends the chain when two explosives lie within each other's range.
    if (_isExploded) return;
    // Breaking still depends on the speed of the collision passed in, while the explosion that
    // follows does not.
    TryBreak(collision);
    Explode(collision);
}

void ExplosiveObstacle::Explode(const Collision& collision) {
    const Vec2 center = Rigidbody2D->Position();
    std::vector<Ref<RigidBody>> reached;
    // The radius grows with the object's height scale: 2 at a scale of 1.5 reaches 3 units.
    const float radius = _shootExplosionConfig->ExplosionRadius * Object().LocalScale().y;
    // The bodies are collected before any of them is touched, because the loop below breaks things
    // and starts other blasts. Its null test skips a reference that has become empty by then.
    for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius, {})) {
        const Ref<RigidBody> body = collider->Object().GetComponent<RigidBody>();
        if (body && body != Rigidbody2D) reached.push_back(body);
    }
    Rigidbody2D->SetSimulated(false);
    // Has to be set before the loop, so that a neighbour's blast reaching back here finds the flag
    // and returns.
    _isExploded = true;
    _explosionEffect.Play(radius);
    SoundMaster->Play(SoundType);

    for (const Ref<RigidBody>& body : reached) {
        if (!body) continue;
        const Vec2 offset = body->Position() - center;
        // An offset of (3, 4) gives (0.6, 0.8), and a force of 10 then pushes by (6, 8). A body
        // practically at the centre has no direction to normalize and gets a zero push.
        const Vec2 direction = offset.Length() > 0.00001f ? offset.Normalized() : Vec2();
        SceneObject& target = body->Object();
        if (const Ref<ExplosiveObstacle> explosive = target.GetComponent<ExplosiveObstacle>()) {
            // The first collision travels down the whole chain, so later explosives test their
            // breaking against its speed, and enemies receive its contact point.
            explosive->TryExplode(collision);
        } else if (const Ref<DamageableObstacle> damageable = target.GetComponent<DamageableObstacle>()) {
            damageable->Destroy();
        } else if (const Ref<IPushable> pushable = target.GetComponent<IPushable>()) {
            pushable->ApplyForce(direction * _shootExplosionConfig->ExplosionForce, ForceMode::Impulse);
        } else if (const Ref<IShootEnemy> enemy = target.GetComponent<IShootEnemy>()) {
            enemy->DestructionSystem().OnExplosion(direction, _shootExplosionConfig->ExplosionDamage, collision.point,
                                                   Object());
        } else {
            body->AddImpulse(direction * _shootExplosionConfig->ExplosionForce);
        }
    }
}

void ObstacleRoot::Describe(Fields& fields) {
    FIELDS(_shootObstacleConfiguration, _obstacleList);
}

void ObstacleRoot::Construct(Ref<core::ISoundMaster> soundMaster) {
    // The obstacles all take their damage from the one shared configuration, and those left off
    // the list are not set up here.
    for (const Ref<Obstacle>& obstacle : _obstacleList) obstacle->Construct(*_shootObstacleConfiguration, soundMaster);
}

}  // namespace sandlark::event_modes::shoot
