/*
 * Runs the enemies of a spear level: a shared life cycle in EnemyRoot, and a thrower and a melee
 * fighter that fill in the attack. Construct wires the health to OnEnemyDeath and starts a
 * coroutine that calls Attack after every delay. That coroutine's handle doubles as the state "out
 * and alive": it is not running before Construct and is stopped at death, and HoldAttacks relies
 * on this. The overrides call the base method and add the care of their own weapon. Attacks play
 * out in tweens that outlast the Attack call, so death and holds must also deal with a swing under
 * way.
 */
#include "event_modes/spear/Enemies.h"

#include "core/sound/ISoundMaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "event_modes/spear/EnemyPlatforms.h"

namespace sandlark::event_modes::spear {

void EnemyRoot::Describe(Fields& fields) {
    fields.Add("Health", Health);
    FIELDS(_platform, _hideTime, _modelTransform, _deathPushForce, _rigidbodyList, _attackDelay);
    fields.Add("AppearTime", _appearTime);
}

void EnemyRoot::Construct(Ref<SceneObject> target, Action onDeathCallback) {
    Target = Require(target, "target");
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
    // OnEnemyDeath is virtual, so the callback reaches the override of the thrower or the fighter.
    Health.Construct({}, [this] { OnEnemyDeath(); });
    _attack = StartCoroutine(AttackEveryDelay(0));
    if (_platform) _platform->Activate();
}

void EnemyRoot::HoldAttacks(float seconds) {
    // An enemy that is dead or has not appeared has no running routine. Without this check a
    // revive would set it attacking.
    if (!_attack.IsRunning()) return;
    _attack.Stop();
    _attack = StartCoroutine(AttackEveryDelay(seconds));
}

// The delay comes before the attack, also the first time. With a pause of 2 and an _attackDelay of
// 1, attacks come after 3, 4 and 5 seconds.
Routine EnemyRoot::AttackEveryDelay(float pause) {
    if (pause > 0) co_await Seconds(pause);
    while (Enabled()) {
        co_await Seconds(_attackDelay);
        Attack();
    }
}

void EnemyRoot::OnEnemyDeath() {
    _attack.Stop();
    _modelTransform->SetParent(Object(), true);
    // The bodies are freed before the push, since a kinematic body does not respond to an impulse.
    for (const Ref<RigidBody>& body : _rigidbodyList) body->SetKinematic(false);
    if (!_rigidbodyList.empty()) _rigidbodyList.front()->AddImpulse({_deathPushForce, 0});
    // The death is reported at once, so a win does not wait for the _hideTime that the figure
    // stays in view.
    _onDeathCallback();
    StartCoroutine(HideLater());
}

Routine EnemyRoot::HideLater() {
    co_await Seconds(_hideTime);
    if (_platform) _platform->Deactivate();
    Object().SetActive(false);
}

void ThrowSpearEnemyRoot::Describe(Fields& fields) {
    EnemyRoot::Describe(fields);
    FIELDS(_pointsCount, _startPoint, _throwCurve, _throwSpearWeapon, _torsoAnimation, _throwAnimation,
           _randomCountRange, _targetMissRange);
}

void ThrowSpearEnemyRoot::Construct(Ref<SceneObject> target, Action onDeathCallback) {
    // Throw reads path[LookPoint] from a path of _pointsCount points, so 11 is the smallest count
    // allowed. The check comes before the base starts the attacks.
    if (_pointsCount <= LookPoint) throw OutOfRangeError("pointsCount");
    EnemyRoot::Construct(target, std::move(onDeathCallback));
    ReRollMissCount();
    _throwAnimation.Construct();
}

void ThrowSpearEnemyRoot::ReRollMissCount() {
    // The cast drops the fraction: a draw of 5.7 from the range 3 to 6 gives 5 misses.
    _currentMissCount = static_cast<int>(Random::Range(_randomCountRange.x, _randomCountRange.y));
}

void ThrowSpearEnemyRoot::HoldAttacks(float seconds) {
    // For a live thrower only: Cancel sends the arm back to rest, which a fallen or still hidden
    // figure must not do.
    if (IsAttacking()) _throwAnimation.Cancel();
    EnemyRoot::HoldAttacks(seconds);
    // Outside the check above, so that the spears of a thrower already dead are cleared too.
    _throwSpearWeapon.ClearArmed();
}

void ThrowSpearEnemyRoot::Attack() {
    _throwAnimation.StartThrow([this] { Throw(); });
}

void ThrowSpearEnemyRoot::Throw() {
    // A thrower killed during its swing throws nothing.
    if (!Health.IsAlive()) return;
    // The target is read when the arm lets go, not when the swing starts, so the throw follows a
    // player who moved in between.
    const std::vector<Vec2> path = PathTo(HitPoint());
    _torsoAnimation.LookAtPoint(path[LookPoint], TorsoDirection::Reverted);
    _throwSpearWeapon.Throw(path, Health.CollisionIgnoreList());
}

// Counts down to the aimed throw: from 3, three calls miss while the count goes 2, 1, 0, and the
// fourth returns the target itself and draws a new count. Call it once a throw, since each call
// uses up a turn.
Vec2 ThrowSpearEnemyRoot::HitPoint() {
    const Vec2 target = Target->Position();
    if (_currentMissCount != 0) {
        --_currentMissCount;
        return {target.x + Random::Range(_targetMissRange.x, _targetMissRange.y), target.y + 1};
    }
    ReRollMissCount();
    return target;
}

// The last point lies a step short of the end, and the spear flies on past it.
std::vector<Vec2> ThrowSpearEnemyRoot::PathTo(Vec2 end) const {
    const Vec2 start = _startPoint->Position();
    std::vector<Vec2> path(static_cast<size_t>(_pointsCount));
    for (size_t i = 0; i < path.size(); ++i) {
        // With 150 points, t runs from 0 to 149/150, about 0.993. The curve's height is added to
        // the straight line between start and end.
        const float t = static_cast<float>(i) / static_cast<float>(path.size());
        path[i] = Lerp(start, end, t) + Vec2{0, _throwCurve.Evaluate(t)};
    }
    return path;
}

void ThrowSpearEnemyRoot::OnEnemyDeath() {
    EnemyRoot::OnEnemyDeath();
    _throwAnimation.HideSpear();
}

void MeleeWeapon::Describe(Fields& fields) {
    FIELDS(_damage, _spearSprite);
}

void MeleeWeapon::Construct() {
    _collider2D = Require(Object().GetComponent<Collider>(), "collider2D");
    _collider2D->SetTrigger(true);
}

void MeleeWeapon::OnTriggerEnter(Collider& other) {
    const Ref<IEventHealthUser> user = other.Object().GetComponent<IEventHealthUser>();
    // Things without health return here, before the collider is switched off, so touching them
    // does not use up the swing's hit.
    if (!user || !_collider2D || !_collider2D->Enabled()) return;
    user->TakeDamage(_damage);
    if (_soundMaster) _soundMaster->Play(core::SoundType::Hit);
    // One hit a swing.
    _collider2D->SetEnabled(false);
}

void MeleeWeapon::Reload() {
    // A swing's tween is not stopped by death, and its callback still calls this. The flag keeps a
    // dead enemy's weapon from being switched on again.
    if (!_isHidden) _collider2D->SetEnabled(true);
}

void MeleeWeapon::Lower() {
    if (_collider2D) _collider2D->SetEnabled(false);
}

void MeleeWeapon::HideSpear() {
    _isHidden = true;
    _spearSprite->SetEnabled(false);
    if (_collider2D) _collider2D->SetEnabled(false);
}

void MeleeAnimation::Describe(Fields& fields) {
    FIELDS(_rotationTransform, _animationTime, _attackAngle);
}

void MeleeAnimation::Construct() {
    // Read once, at rest, so that later swings come back to the same angle and small errors do not
    // add up.
    _defaultAngle = WrapAngle(_rotationTransform->Rotation());
}

void MeleeAnimation::StartAnimation(Action onAnimationCompleteCallback) {
    Tweens::NewSequence(_rotationTransform)
        .Append(Tweens::Rotate(_rotationTransform, _attackAngle, _animationTime))
        .Append(Tweens::Rotate(_rotationTransform, _defaultAngle, _animationTime))
        .AppendCallback(std::move(onAnimationCompleteCallback));
}

void MeleeEnemyRoot::Describe(Fields& fields) {
    EnemyRoot::Describe(fields);
    FIELDS(_attackRange, _meleeWeapon, _meleeAnimation);
}

void MeleeEnemyRoot::Construct(Ref<SceneObject> target, Action onDeathCallback) {
    EnemyRoot::Construct(target, std::move(onDeathCallback));
    _meleeAnimation.Construct();
    _meleeWeapon->Construct();
}

void MeleeEnemyRoot::HoldAttacks(float seconds) {
    if (IsAttacking()) _meleeWeapon->Lower();
    EnemyRoot::HoldAttacks(seconds);
}

void MeleeEnemyRoot::Attack() {
    // Measured from the weapon, not the figure's root. Out of reach, the turn is skipped and the
    // next check comes an _attackDelay later.
    if (Distance(_meleeWeapon->Object().Position(), Target->Position()) > _attackRange) return;
    // Also the first swing after a revive, which lowered the weapon in the swing then under way.
    _meleeWeapon->Reload();
    _meleeAnimation.StartAnimation([weapon = _meleeWeapon] { weapon->Reload(); });
}

void MeleeEnemyRoot::OnEnemyDeath() {
    EnemyRoot::OnEnemyDeath();
    _meleeWeapon->HideSpear();
}

}  // namespace sandlark::event_modes::spear
