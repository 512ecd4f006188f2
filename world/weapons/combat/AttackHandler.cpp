/*
 * Runs a ragdoll's fighting as a coroutine that finds an enemy, closes in and strikes. Attack
 * starts Search, which polls the detector until it has a target and then awaits Engage; Engage
 * comes back when the target is out of reach or either side is dead. They share _enemy, and
 * _current holds the running search so that Attack and Reset can stop it. Without a driver the
 * walking and swinging are skipped, but turning and shooting still work.
 */
#include "world/weapons/combat/AttackHandler.h"

#include "core/entities/ActionStates.h"
#include "core/entities/ContentTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/damage/Destruction.h"
#include "world/items/IFliper.h"
#include "world/weapons/combat/IRagdollAnimator.h"
#include "world/weapons/combat/WeaponHandler.h"

namespace sandlark::world {
namespace {

constexpr int SwingVariants = 4;
/// The share of a weapon's reach that the ragdoll closes in to, so that its blows land.
constexpr float UsedReach = 0.8f;
constexpr float UnarmedReach = 0.1f;

}  // namespace

AttackHandler::AttackHandler(Ref<SceneObject> parent, IWeaponHandler& weaponHandler, IRagdollAnimator& animator,
                             IEnemiesDetector& enemiesDetector, IFliper& fliper, ICoroutine& host,
                             IDestructionSystem& destructionSystemSelf, Ref<IRagdoll> ragdoll,
                             const core::ActionStateData& walkState)
    : _parent(parent),
      _weaponHandler(weaponHandler),
      _animator(animator),
      _enemiesDetector(enemiesDetector),
      _fliper(fliper),
      _host(host),
      _destructionSystemSelf(destructionSystemSelf),
      _ragdoll(ragdoll),
      _walkState(walkState) {}

void AttackHandler::Attack(float radius) {
    _radius = radius;
    _animator.PlayAnimation(AnimationType::Walk);
    // Two searches would otherwise run side by side on the same _enemy. The target itself is kept,
    // so a repeated Attack carries on with it.
    _current.Stop();
    _current = _host.StartCoroutine(Search());
}

void AttackHandler::Reset() {
    _enemy.Reset();
    if (_ragdoll) _ragdoll->Stop();
    LowerMeleeWeapon();
    _current.Stop();
}

Routine AttackHandler::Search() {
    while (true) {
        while (!_enemy) {
            // The wait precedes the search, so even the first look comes only after Delay.
            co_await Seconds(Delay);
            _enemy = _enemiesDetector.FindNearest(_destructionSystemSelf.IsDead(), _radius);
            if (!_enemy) ResumePatrol();
        }
        if (_weaponHandler.CurrentWeapon() || _weaponHandler.HasSelfWeapon()) co_await Engage();
        _weaponHandler.StopAttack();
        // Engage returns at once for a living enemy out of reach; without this wait the loop would
        // spin and never yield. The enemy is kept, so the chase resumes next frame.
        co_await NextFrame();
        if (!HasLivingEnemy()) ForgetEnemy();
    }
}

Routine AttackHandler::Engage() {
    while (HasLivingEnemy() && !_destructionSystemSelf.IsDead()) {
        FaceEnemy();
        if (!IsEnemyInReach()) {
            if (_ragdoll && !_ragdoll->IsWalking()) _ragdoll->Walk();
            co_return;
        }
        if (_ragdoll && _ragdoll->IsWalking()) _ragdoll->Stop();

        // A hand of its own strikes only when it holds nothing: a bare-handed fighter with a gun keeps it aimed.
        if (_weaponHandler.HasFirearm()) {
            _weaponHandler.Shoot(_enemy);
        } else if (_ragdoll && _weaponHandler.CurrentWeapon()) {
            const int variant = Random::Range(0, SwingVariants);
            // Awaited to its end, so blows never overlap; the loop condition then checks both
            // fighters again.
            const Coroutine swing = _ragdoll->PlayAttackAnimation(_weaponHandler.CurrentWeapon()->Type(), variant);
            co_await swing;
        } else if (_ragdoll && _weaponHandler.HasSelfWeapon()) {
            const Coroutine swing = _ragdoll->PlayAttackAnimation(core::ItemsType::Default, 0);
            co_await swing;
        }
        // Needed for the branches that do not suspend: shooting, and a driverless ragdoll with a
        // melee weapon.
        co_await NextFrame();
    }
}

void AttackHandler::ForgetEnemy() {
    _enemy.Reset();
    LowerMeleeWeapon();
    // Ends a chase only; if the walk state is on, the ragdoll keeps walking as its patrol.
    if (_ragdoll && _ragdoll->IsWalking() && !_walkState.IsEnabled()) _ragdoll->Stop();
}

void AttackHandler::ResumePatrol() {
    if (!_ragdoll || _ragdoll->IsWalking() || !_walkState.IsEnabled()) return;
    LowerMeleeWeapon();
    _ragdoll->Walk();
}

void AttackHandler::FaceEnemy() {
    const float ahead = _enemy.Collider->Object().Position().x - _parent->Position().x;
    const bool isOnTheLeft = ahead < 0;
    // Flipped means facing left. From x = 5 an enemy at x = 3 gives -2, so an unflipped ragdoll
    // turns; straight above or below, it keeps its side.
    if (ahead == 0 || isOnTheLeft == _fliper.IsFliped()) return;
    if (_ragdoll) isOnTheLeft ? _ragdoll->LookLeft() : _ragdoll->LookRight();
    _fliper.Flip(isOnTheLeft);
}

bool AttackHandler::HasLivingEnemy() const {
    return _enemy && !_enemy.EnemyDestruction->IsDead();
}

bool AttackHandler::IsEnemyInReach() const {
    return Distance(_parent->Position(), _enemy.Collider->Object().Position()) < Reach();
}

float AttackHandler::Reach() const {
    const Ref<IWeapon> weapon = _weaponHandler.CurrentWeapon();
    // Reached when the weapon is lost in mid-fight; so short a reach usually ends Engage.
    if (!weapon && !_weaponHandler.HasSelfWeapon()) return UnarmedReach;
    float reach = _weaponHandler.AdditionalAttackRadius();
    // A radius of 2 at weapon scale 1.5 adds 2 * 1.5 * 0.8 = 2.4; with 0.5 additional and a
    // ragdoll scale of 2, the reach is 5.8.
    if (weapon) reach += weapon->AttackRadius() * weapon->ParentRigidbody()->Object().LocalScale().x * UsedReach;
    return reach * _parent->LocalScale().y;
}

void AttackHandler::LowerMeleeWeapon() {
    // A firearm's pose is left alone, so the gun stays aimed between targets.
    if (_ragdoll && !_weaponHandler.HasFirearm()) _ragdoll->CleanAnimation();
}

}  // namespace sandlark::world
