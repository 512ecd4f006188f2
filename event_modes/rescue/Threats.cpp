/*
 * Moves the enemies and decides what happens when they, the limbs, the traps and the shelter
 * touch. A spawner creates enemies one by one and sends them after its target; each flies in a
 * coroutine that runs once per physics step. Limbs and enemies share one collision interface,
 * through which a danger reports a hit without knowing which of the two it met. The explosive trap
 * builds on the plain one and goes off once, passing the same collision record to what its blast
 * finds.
 */
#include "event_modes/rescue/Threats.h"

#include <cmath>

#include "core/sound/ISoundMaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "event_modes/path_drawing/Markers.h"
#include "world/items/structures/Part.h"
#include "world/items/structures/ShardCutter.h"

namespace sandlark::event_modes::rescue {

using path_drawing::LineRendererCollision;

void RescueEnemy::Describe(Fields& fields) {
    FIELDS(_moveSpeed, _enemyContainer, _particleSystem);
}

void RescueEnemy::Construct() {
    _rigidbody2D = Object().GetComponent<RigidBody>();
}

void RescueEnemy::StartMoveTowardsTarget(Ref<SceneObject> target) {
    _target = Require(target, "target");
    TryStartMovement(0);
}

void RescueEnemy::TryStartMovement(float initialDelay) {
    // A second movement coroutine would push the same body twice per step, so a running one is
    // left alone.
    if (!_movement.IsRunning()) _movement = StartCoroutine(Move(initialDelay));
}

void RescueEnemy::Collide(const Collision&) {
    Destroy(&Object());
}

Routine RescueEnemy::Move(float initialDelay) {
    if (initialDelay != 0) co_await Seconds(initialDelay);
    // Clears what is left of a knock, which would otherwise add to the steps below.
    _rigidbody2D->SetVelocity({});
    // Step by step: a move made once a frame would be lost in the frames that have no step.
    const float step = _moveSpeed * FramesPerSecond * Time::FixedDelta;
    while (Enabled() && _target) {
        const Vec2 position = _rigidbody2D->Position();
        const Vec2 direction = (_target->Position() - position).Normalized();
        // A speed of 0.05 is 3 units a second. If a physics step lasts 0.02 seconds, that makes
        // 0.06 units per step.
        _rigidbody2D->MovePosition(position + direction * step);
        _rigidbody2D->MoveRotation(direction.Angle() - 180);
        // The rotation above is zero at an angle of 180, so flying the other way turns the picture
        // upside down. The negative y scale turns it back.
        const Vec2 upright = direction.x > 0 ? Vec2{1, -1} : Vec2{1, 1};
        _enemyContainer->SetLocalScale(upright);
        if (_particleSystem) _particleSystem->SetLocalScale(upright);
        co_await NextFixedStep();
    }
}

void RescueEnemy::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = collision.otherCollider->Object();
    // Enemies carry the same interface as limbs. Without the second test, two enemies that bump
    // into each other would destroy one another.
    if (const Ref<IRescueRagdollCollision> reached = other.GetComponent<IRescueRagdollCollision>();
        reached && !other.GetComponent<RescueEnemy>()) {
        return reached->Collide(collision);
    }
    if (!other.GetComponent<LineRendererCollision>()) return;
    // The movement has to stop before the restart below, which does nothing while one is running.
    // The pause of 0.2 seconds then lets the impulse carry the body before `Move` clears its
    // velocity.
    _movement.Stop();
    _movement = {};
    const Vec2 away = (other.Position() - Object().Position()).Normalized().Rotated(Random::Range(-180.f, 180.f));
    _rigidbody2D->AddImpulse(away * KnockImpulse);
    TryStartMovement(KnockPause);
}

void RescueEnemySpawner::Describe(Fields& fields) {
    FIELDS(_enemy, _spawnPoint, _spawnRadius, _spawnDelay, _enemyAmount);
}

void RescueEnemySpawner::Construct(Ref<SceneObject> target) {
    _target = Require(target, "target");
}

void RescueEnemySpawner::StartSpawn() {
    StartCoroutine(Spawn());
}

Routine RescueEnemySpawner::Spawn() {
    for (int count = 0; count < _enemyAmount; ++count) {
        // The first enemy comes without a wait: three of them with a delay of 0.25 appear at 0,
        // 0.25 and 0.5 seconds.
        if (count > 0) co_await Seconds(_spawnDelay);
        const float angle = Random::Range(0.f, 360.f);
        // The square root spreads the points evenly over the disc instead of crowding them in the
        // middle. A draw of 0.25 with radius 1.5 gives 0.75: a quarter of the area lies within
        // half the radius.
        const float reach = _spawnRadius * std::sqrt(Random::Range(0.f, 1.f));
        const Ref<RescueEnemy> enemy = Instantiate(_enemy, _spawnPoint->Position() + Vec2::FromAngle(angle) * reach);
        enemy->Construct();
        enemy->StartMoveTowardsTarget(_target);
    }
}

void RescueRagdollTrap::OnCollisionEnter(const Collision& collision) {
    if (const Ref<IRescueRagdollCollision> reached =
            collision.otherCollider->Object().GetComponent<IRescueRagdollCollision>()) {
        EnterCollision(collision, reached);
    }
}

void RescueRagdollTrap::EnterCollision(const Collision& collisionData, Ref<IRescueRagdollCollision> collision) {
    collision->Collide(collisionData);
}

void ExplosiveTrap::Describe(Fields& fields) {
    FIELDS(_rigidbody2D, _explosionRange, _layerMask, _explosionEffect, _mainSprite, _damagedSprite, _parts,
           _shardCutter, _mainColliders);
}

void ExplosiveTrap::Construct(Ref<core::ISoundMaster> soundMaster) {
    _soundMaster = Require(soundMaster, "soundMaster");
}

void ExplosiveTrap::OnCollisionEnter(const Collision& collision) {
    // For a limb or an enemy the base class calls the override of `EnterCollision`, which may
    // explode the trap already; the flag tested below then prevents a second blast.
    RescueRagdollTrap::OnCollisionEnter(collision);
    const bool byShelter = static_cast<bool>(collision.otherCollider->Object().GetComponent<LineRendererCollision>());
    if (byShelter && !_isExploded) Explode(collision, nullptr);
}

void ExplosiveTrap::EnterCollision(const Collision& collisionData, Ref<IRescueRagdollCollision> collision) {
    if (_isExploded) return;
    // What touched the trap is told here and handed on as `spared`, so the blast does not tell it
    // again. A limb that is no target ignores the call, yet still sets the trap off.
    collision->Collide(collisionData);
    Explode(collisionData, collision);
}

void ExplosiveTrap::Explode(const Collision& collision, Ref<IRescueRagdollCollision> spared) {
    // Set before anything else, so that a contact reported during the blast cannot start another
    // one.
    _isExploded = true;
    _rigidbody2D->SetSimulated(false);
    for (const Ref<world::Part>& part : _parts) part->FlyAway();
    if (_shardCutter) _shardCutter->Shatter();
    if (_mainSprite) _mainSprite->SetEnabled(false);
    if (_damagedSprite && _damagedSprite->GetSprite()) _damagedSprite->SetEnabled(true);
    for (const Ref<Collider>& collider : _mainColliders) collider->SetEnabled(false);
    _explosionEffect.Play(_explosionRange);
    if (_soundMaster) _soundMaster->Play(core::SoundType::Explosion);
    for (const Ref<Collider>& collider :
         Physics::OverlapCircle(_rigidbody2D->Position(), _explosionRange, {_layerMask})) {
        const Ref<IRescueRagdollCollision> reached = collider->Object().GetComponent<IRescueRagdollCollision>();
        // The first target limb reached makes the whole ragdoll fall apart, after which the other
        // limbs ignore their calls. A blast set off by the shelter passes null, so nothing is left
        // out.
        if (reached && reached != spared) reached->Collide(collision);
    }
}

}  // namespace sandlark::event_modes::rescue
