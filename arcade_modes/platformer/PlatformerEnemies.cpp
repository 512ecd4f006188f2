/*
 * Runs the level's enemies: a ragdoll that patrols, kicks and shoots, and another that rises from
 * a pipe on a timed loop. The ragdoll presenter wires its parts together, while the guns get their
 * pool and start aiming through EnemyAmmunition. A kick travels from the trigger area to the
 * animator, then back through the animation event to the target. A sword hit goes from a collision
 * handler to the shared damage handler, which stops the patrol, the animation and the gun and
 * hands the bodies to physics. Construct has to run before these paths, as it supplies the
 * references they use.
 */
#include "arcade_modes/platformer/PlatformerEnemies.h"

#include <cmath>

#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "core/sound/ISoundMaster.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "world/weapons/firearms/Shooter.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::arcade_modes::platformer {

namespace {

// Turns a mask with one bit set into that bit's index: bits 256 gives log2 = 8, so layer 8. An
// empty mask gives 0, which also keeps log2 away from zero.
int LayerOf(LayerMask mask) {
    return mask.bits == 0 ? 0 : static_cast<int>(std::lround(std::log2(static_cast<double>(mask.bits))));
}

Ref<ITarget> TargetOf(const Collider& collider) {
    return collider.Object().GetComponent<ITarget>();
}

}  // namespace

void EnemyFlipper::Describe(Fields& fields) {
    FIELDS(_joints, _armsJoints, _jointAngles, _mainBody);
}

// Keeps the limits as they were set up, in the order of `_joints`, because FlipBonesBeforeDeath
// mirrors these copies by index. Clearing first keeps the two lists aligned if it runs again.
void EnemyFlipper::Construct() {
    _limits.clear();
    for (const Ref<HingeJoint>& joint : _joints) _limits.push_back(joint->Limits());
}

void EnemyFlipper::Flip(Vec2 direction) {
    _mainBody->SetMirrored(direction.x < 0);
}

void EnemyFlipper::FlipBonesBeforeDeath() {
    if (!_mainBody->Mirrored()) return;
    for (size_t index = 0; index < _joints.size() && index < _limits.size(); ++index) {
        _joints[index]->SetLimits(_limits[index].Mirrored());
    }
    // Comes after the loop, so a joint found in both lists ends with the arm limits. A body facing
    // right has already returned and keeps all its limits.
    for (const Ref<HingeJoint>& joint : _armsJoints) joint->SetLimits({_jointAngles.x, _jointAngles.y});
}

void EnemyMovement::Describe(Fields& fields) {
    FIELDS(_parent, _points, _speed);
}

void EnemyMovement::Construct(Ref<ICoroutine> coroutine, Ref<EnemyFlipper> enemyFlipper) {
    _enemyFlipper = Require(enemyFlipper, "enemyFlipper");
    _coroutine = Require(coroutine, "coroutine");
    // Without points there is no patrol at all. Patrol relies on this, since it takes the index
    // modulo the number of points.
    if (_points.empty()) return;
    _targetPoint = _points.front()->Position();
    _routine = _coroutine->StartCoroutine(Patrol());
}

void EnemyMovement::Stop() {
    if (_coroutine) _coroutine->StopCoroutine(_routine);
}

void EnemyMovement::Face() {
    // Only x decides: at x 5 with the target at x 2 the body faces left. With equal x, as on a
    // vertical stretch, it faces right.
    _enemyFlipper->Flip(_parent->Position().x > _targetPoint.x ? Vec2(-1, 1) : Vec2(1, 1));
}

Routine EnemyMovement::Patrol() {
    Face();
    while (true) {
        co_await NextFixedStep();
        // Exact comparison works because the last step below sets the position to `_targetPoint`
        // itself instead of stopping near it. After the last point the index wraps to 0.
        if (_parent->Position() == _targetPoint) {
            _currentIndex = (_currentIndex + 1) % _points.size();
            _targetPoint = _points[_currentIndex]->Position();
            Face();
        }
        const Vec2 position = _parent->Position();
        const Vec2 way = _targetPoint - position;
        const float step = _speed * Time::FixedDelta;
        // Lands on the target when it is within one step, so the walk can't overshoot. At speed 1
        // and a fixed step of 0.02, a gap of 0.015 is closed at once, while a gap of 1 shrinks by
        // 0.02. A distance of zero also takes the first branch, which avoids dividing by zero when
        // there is a single point.
        _parent->SetPosition(way.Length() <= step ? _targetPoint : position + way / way.Length() * step);
    }
}

void EnemyAnimation::Construct() {
    _animator = Object().GetComponent<Animator>();
}

void EnemyAnimation::AttackTarget() {
    if (!_animator) return;
    _animator->ResetTrigger(KickTarget);
    _animator->SetTrigger(KickTarget);
}

void EnemyAnimation::DisableAnimation() {
    if (_animator) _animator->SetEnabled(false);
}

void NearAttackArea::Describe(Fields& fields) {
    FIELDS(_pushForce);
}

void NearAttackArea::Construct(Ref<EnemyAnimation> enemyAnimation) {
    _enemyAnimation = Require(enemyAnimation, "enemyAnimation");
    if (const Ref<Collider> collider = Object().GetComponent<Collider>()) collider->SetTrigger(true);
}

// Entry stores the target and starts the kick, but does no harm yet. Death waits for KillTarget,
// and leaving before then clears `_target`, so the kick misses.
void NearAttackArea::OnTriggerEnter(Collider& other) {
    const Ref<ITarget> target = TargetOf(other);
    if (!target || !_enemyAnimation) return;
    _target = target;
    _enemyAnimation->AttackTarget();
}

void NearAttackArea::OnTriggerExit(Collider& other) {
    if (TargetOf(other)) _target = nullptr;
}

void NearAttackArea::KillTarget() {
    if (_target) _target->Die(Object().Position(), _pushForce);
}

void EnemyAnimatorEventListener::Describe(Fields& fields) {
    COMMAND(KillTarget);
}

void EnemyAnimatorEventListener::Construct(Ref<NearAttackArea> enemyNearAttack) {
    _enemyNearAttack = Require(enemyNearAttack, "enemyNearAttack");
}

void EnemyAnimatorEventListener::KillTarget() {
    if (_enemyNearAttack) _enemyNearAttack->KillTarget();
}

void EnemyWeapon::Describe(Fields& fields) {
    FIELDS(_bodyWeapon, _colliderWeapon, _lineRenderer, _shotPoint, _aimPoint, _timeBetweenShoot, _impact, _layerMask);
}

void EnemyWeapon::Construct(Ref<EnemyAmmunition> enemyAmmunition, Ref<core::ISoundMaster> soundMaster) {
    _enemyAmmunition = Require(enemyAmmunition, "enemyAmmunition");
    _soundMaster = Require(soundMaster, "soundMaster");
    // Starts with a full wait, so a gun whose enemy already faces the hero still holds fire for
    // `_timeBetweenShoot` seconds.
    _lastTimeBetweenShoot = _timeBetweenShoot;
    _current = StartCoroutine(Aim());
}

bool EnemyWeapon::SeesHero() const {
    const Vec2 start = _shotPoint->Position();
    // Along the line from the muzzle through the aim point, as far as twice the drawn line.
    const Vec2 direction = _aimPoint->Position() - start;
    // The x of the line's second point serves as its drawn length: with x at 4 the ray reaches 8.
    const float reach = LineRenderedMultiplayer * _lineRenderer->Position(1).x;
    const std::optional<RayHit> hit = Physics::Raycast(start, direction, reach, QueryFilter{_layerMask});
    // The ray's hit itself must be the hero. Anything else on `_layerMask` that is hit first
    // blocks the shot.
    return hit && hit->collider->Object().GetComponent<PlayerCollisionHandler>();
}

Routine EnemyWeapon::Aim() {
    while (true) {
        co_await NextFrame();
        // The wait is counted down one frame at a time, and the frame that ends it doesn't fire.
        // With 0.5 seconds and frames of 0.25, two frames bring it to 0 and the third looks for
        // the hero.
        if (_lastTimeBetweenShoot > 0) {
            _lastTimeBetweenShoot -= Time::Delta();
            continue;
        }
        if (!SeesHero()) continue;
        const Ref<world::BulletPresenter> bullet = _enemyAmmunition->TryGetAmmo();
        // With every bullet in flight there is no sound, no flash and no new wait, so the gun
        // tries again next frame. That is why the bullet is fetched before the effects are played.
        if (!bullet) continue;
        _soundMaster->Play(core::SoundType::AK47OneShoot);
        if (_impact) _impact->Play();
        bullet->Bullet().Launch(_shotPoint->Position(), _aimPoint->Position(), 0);
        _lastTimeBetweenShoot = _timeBetweenShoot;
    }
}

// Ends the aiming loop, then turns the gun into a loose object: its body obeys physics and its
// collider becomes solid instead of a trigger.
void EnemyWeapon::OnEnemyDead() {
    StopCoroutine(_current);
    _bodyWeapon->SetKinematic(false);
    _colliderWeapon->SetTrigger(false);
    _lineRenderer->Object().SetActive(false);
}

void EnemyAmmunition::Describe(Fields& fields) {
    FIELDS(_config, _ammunitionCount, _ammoScale, _container, _enemyWeapons);
}

void EnemyAmmunition::Construct(Ref<core::ISoundMaster> soundMaster) {
    Require(soundMaster, "soundMaster");
    std::vector<Ref<Collider>> ignored;
    // Gun colliders join the bullets' in one list, so that bullets pass through the guns and
    // through each other. Two guns and 20 bullets make a list of 22.
    for (const Ref<EnemyWeapon>& weapon : _enemyWeapons) ignored.push_back(weapon->ColliderWeapon());
    const int layer = Layers::Index(Obstacle);
    for (int index = 0; index < _ammunitionCount; ++index) {
        const Ref<world::BulletPresenter> bullet = Instantiate(_config->GetBullet());
        bullet->Construct(_container, _container->Parent());
        SceneObject& object = bullet->Object();
        object.SetParent(_container);
        object.SetPosition({});
        // Inactive means free to TryGetAmmo, so each bullet must enter the pool switched off.
        object.SetActive(false);
        object.SetLayer(layer);
        object.SetLocalScale({_ammoScale, _ammoScale});
        _bulletsPool.push_back(bullet);
        ignored.push_back(bullet->SelfCollider());
    }
    _collidersIgnor.emplace();
    _collidersIgnor->SetIgnoreOwnCollisions(ignored, true);
    // Guns come last, because their Construct starts the loop that draws on this pool.
    for (const Ref<EnemyWeapon>& weapon : _enemyWeapons) weapon->Construct(this, soundMaster);
}

// Doesn't reserve what it returns: a bullet stays the first choice until its object becomes
// active, so the caller should launch it at once.
Ref<world::BulletPresenter> EnemyAmmunition::TryGetAmmo() const {
    for (const Ref<world::BulletPresenter>& bullet : _bulletsPool) {
        if (bullet && !bullet->Object().IsActiveSelf()) return bullet;
    }
    return nullptr;
}

void EnemyDamageHandler::Describe(Fields& fields) {
    FIELDS(_disabledLayer, _rigidbodies);
}

void EnemyDamageHandler::Construct(Ref<EnemyWeapon> weapon, Ref<EnemyMovement> movement,
                                   Ref<EnemyAnimation> enemyAnimation, Ref<EnemyFlipper> enemyFlipper,
                                   std::vector<Ref<Collider>> collider2Ds, Ref<core::ISoundMaster> soundMaster) {
    _weapon = Require(weapon, "weapon");
    _movement = Require(movement, "movement");
    _enemyAnimation = Require(enemyAnimation, "enemyAnimation");
    _enemyFlipper = Require(enemyFlipper, "enemyFlipper");
    _soundMaster = Require(soundMaster, "soundMaster");
    _collider2Ds = std::move(collider2Ds);
    _disableLayer = LayerOf(_disabledLayer);
}

void EnemyDamageHandler::TakeDamage(Vec2 damagePoint, float damageForce) {
    _soundMaster->Play(core::SoundType::Hit);
    // Later hits still sound, but stop here, so the corpse isn't pushed again and the gun is
    // dropped once.
    if (std::exchange(_isDead, true)) return;
    for (const Ref<Collider>& collider : _collider2Ds) collider->Object().SetLayer(_disableLayer);
    _enemyAnimation->DisableAnimation();
    _movement->Stop();
    _enemyFlipper->FlipBonesBeforeDeath();
    for (const Ref<RigidBody>& body : _rigidbodies) {
        body->SetKinematic(false);
        // The push points away from the hit and grows with distance: a body at (3, 2) hit from (1,
        // 2) with force 10 gets (20, 0). With force 0, as from a sword, the bodies simply fall.
        body->AddForce((body->Position() - damagePoint) * damageForce);
    }
    _weapon->OnEnemyDead();
}

void EnemyCollisionHandler::Construct(Ref<EnemyDamageHandler> damageHandler) {
    _damageHandler = damageHandler;
    _obstacleLayer = Layers::Index(ColdWeapon);
}

void EnemyCollisionHandler::OnTriggerEnter(Collider& other) {
    // Despite its name, `_obstacleLayer` holds the index of the "ColdWeapon" layer, so colliders
    // on other layers are ignored.
    if (!_damageHandler || other.Object().Layer() != _obstacleLayer) return;
    _damageHandler->TakeDamage(other.ClosestPoint(Object().Position()), 0);
}

void PlatformerEnemyRagdollPresenter::Describe(Fields& fields) {
    FIELDS(_partCollisers, _enemyWeapon, _nearAttackArea, _movement, _flipper, _damageHandler, _collisionHandlers,
           _enemyAnimation, _enemyAnimatorEventListener);
}

void PlatformerEnemyRagdollPresenter::Construct(Ref<core::ISoundMaster> soundMaster) {
    _collidersIgnor.emplace();
    _collidersIgnor->SetIgnoreOwnCollisions(_partCollisers, true);
    // Joint limits are recorded before the movement starts and begins to turn the body. The gun is
    // merely passed on to the damage handler here; EnemyAmmunition constructs the guns in its own
    // list.
    _flipper.Construct();
    _movement.Construct(this, &_flipper);
    _damageHandler.Construct(_enemyWeapon, &_movement, _enemyAnimation, &_flipper, _partCollisers, soundMaster);
    _enemyAnimation->Construct();
    _nearAttackArea->Construct(_enemyAnimation);
    _enemyAnimatorEventListener->Construct(_nearAttackArea);
    for (const Ref<EnemyCollisionHandler>& handler : _collisionHandlers) handler->Construct(&_damageHandler);
}

void PlatformerEnemyFromPipePresenter::Describe(Fields& fields) {
    FIELDS(_headTransform, _armTransform, _verticalShowedHeadPosition, _verticalShowedArmPosition, _appearanceHeadTime,
           _headIdleTime, _disappearanceHeadTime, _appearanceArmTime, _armIdleTime, _disappearanceArmTime,
           _swordStrikeDeflectionTime, _swordStrikeDeflection, _minTimeBetweenActivation, _maxTimeBetweenActivation);
}

void PlatformerEnemyFromPipePresenter::Construct(Ref<core::ISoundMaster> /*soundMaster*/) {
    // Records the resting pose, to which Attack returns head and arm. The swing is measured from
    // it: a start angle of 90 with a deflection of 45 swings between 45 and 135.
    _startHeadPosition = _headTransform->LocalPosition().y;
    _startArmPosition = _armTransform->LocalPosition().y;
    _armStartRotate = _armTransform->LocalRotation();
    _armLeftRotate = _armStartRotate - _swordStrikeDeflection;
    _armRightRotate = _armStartRotate + _swordStrikeDeflection;
    if (_isActive) StartCycle();
}

void PlatformerEnemyFromPipePresenter::OnDisable() {
    // Cleared before the sequence is killed, so that its end callback can't start another cycle.
    _isActive = false;
    _attackSequence.Kill();
    StopCoroutine(_waiting);
}

void PlatformerEnemyFromPipePresenter::StartCycle() {
    _waiting = StartCoroutine(Wait());
}

Routine PlatformerEnemyFromPipePresenter::Wait() {
    _lastTimeBetweenActivation = Random::Range(_minTimeBetweenActivation, _maxTimeBetweenActivation);
    while (_lastTimeBetweenActivation > 0) {
        co_await NextFrame();
        _lastTimeBetweenActivation -= Time::Delta();
    }
    // This routine is about to finish, so its handle is dropped before the attack takes over.
    _waiting = {};
    Attack();
}

void PlatformerEnemyFromPipePresenter::Attack() {
    const Ref<SceneObject> head = _headTransform;
    const Ref<SceneObject> arm = _armTransform;
    const auto turn = [head](bool back) {
        return [head, back] {
            if (head) head->SetMirrored(back);
        };
    };
    // With the default times the head takes 0.4 + 3 × 0.3 + 0.3 = 1.6 seconds. The arm takes 0.3 +
    // 0.2 + 0.2 + 0.2 + 0.3 = 1.2, as the joined rotation runs alongside its descent, for 2.8 in
    // all. The end callback then begins a new random wait.
    _attackSequence = Tweens::NewSequence(this)
                          .Append(Tweens::LocalMoveY(head, _verticalShowedHeadPosition, _appearanceHeadTime))
                          .AppendInterval(_headIdleTime)
                          .AppendCallback(turn(true))
                          .AppendInterval(_headIdleTime)
                          .AppendCallback(turn(false))
                          .AppendInterval(_headIdleTime)
                          .Append(Tweens::LocalMoveY(head, _startHeadPosition, _disappearanceHeadTime))
                          .Append(Tweens::LocalMoveY(arm, _verticalShowedArmPosition, _appearanceArmTime))
                          .AppendInterval(_armIdleTime)
                          .Append(Tweens::LocalRotate(arm, _armLeftRotate, _swordStrikeDeflectionTime))
                          .Append(Tweens::LocalRotate(arm, _armRightRotate, _swordStrikeDeflectionTime))
                          .Append(Tweens::LocalMoveY(arm, _startArmPosition, _disappearanceArmTime))
                          .Join(Tweens::LocalRotate(arm, _armStartRotate, _swordStrikeDeflectionTime));
    _attackSequence.SetRealTime(false).OnEnd([this] {
        if (_isActive) StartCycle();
    });
}

}  // namespace sandlark::arcade_modes::platformer
