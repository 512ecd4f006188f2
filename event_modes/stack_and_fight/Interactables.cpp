/*
 * Reacts to the character's collider entering a trigger: the base filters out other colliders and
 * dead characters, then hands over to a wall or an enemy. A wall compares powers itself, while an
 * enemy leaves the verdict, and the character's gain or death, to Player::OnFight. The end wall
 * and the boss extend these reactions to report to LevelEnd.
 */
#include "event_modes/stack_and_fight/Interactables.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "event_modes/stack_and_fight/LevelEnd.h"

namespace sandlark::event_modes::stack_and_fight {

namespace {

/// Its particles, and its sound if it has one.
void PlayEffect(ParticleEffect& effect) {
    effect.Play();
    if (const Ref<AudioSource> sound = effect.Object().GetComponent<AudioSource>()) sound->Play();
}

}  // namespace

// Rounding matters because x is tested first: from (2, 3) to (2.001, 1), the raw x would say
// Right, but rounded it differs by 0, so y decides and gives Down.
Direction DirectionBetween(Vec2 from, Vec2 to) {
    // Where both stand on cells, along a row or a column, as the grid sees them, the other axis is 0 exactly.
    return DirectionWrap::GetDirection(Extensions::Rounded(to) - Extensions::Rounded(from));
}

void Interactable::OnPlayerExit(Player&) {}

void Interactable::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.Object().GetComponent<Player>();
    if (player && !player->IsDead()) OnPlayerEnter(*player);
}

// Unlike entry, leaving is passed on for a dead character too.
void Interactable::OnTriggerExit(Collider& other) {
    if (const Ref<Player> player = other.Object().GetComponent<Player>()) OnPlayerExit(*player);
}

void Wall::Describe(Fields& fields) {
    FIELDS(_minPowerLevel, _particles);
}

void Wall::Construct() {
    _particles = Object().GetComponentInChildren<ParticleEffect>();
}

void Wall::OnPlayerEnter(Player& player) {
    if (player.PowerLevel()->Value() < _minPowerLevel.Value()) {
        OnPlayerLoose(player);
    } else {
        Break(player.Object().Position());
    }
}

void Wall::OnPlayerLoose(Player& player) {
    player.Pushback(DirectionBetween(Object().Position(), player.Object().Position()));
}

void Wall::Break(Vec2) {
    if (_particles) {
        // Freed from the wall first, or the particles would be switched off with it below.
        _particles->Object().SetParent(nullptr);
        PlayEffect(*_particles);
    }
    Object().SetActive(false);
}

void EndWall::Construct(Ref<LevelEnd> levelEnd) {
    _levelEnd = Require(levelEnd, "levelEnd");
}

void EndWall::OnPlayerLoose(Player& player) {
    Wall::OnPlayerLoose(player);
    _levelEnd->OnEnd();
    // Die stops a slide but not a push, so the push back begun above still plays out; false keeps
    // this death from failing the level.
    player.Die(false);
}

void Enemy::Describe(Fields& fields) {
    FIELDS(_data, _viewParent);
}

void Enemy::Construct(Ref<SceneObject> watchAt) {
    _levelView = Object().GetComponentInChildren<InGameStatPresenter>();
    _particleSystems = Object().GetComponentsInChildren<ParticleEffect>();
    _animator.emplace(Object().GetComponentInChildren<Animator>());
    _watchAt = Require(watchAt, "watchAt");
    _viewDirection.emplace(_viewParent);
    // Last, since OnUpdate uses _viewDirection, which is empty until now.
    SetEnabled(true);
}

void Enemy::OnUpdate() {
    if (_watchAt) _viewDirection->SetDirection(DirectionBetween(Object().Position(), _watchAt->Position()));
}

void Enemy::OnPlayerEnter(Player& player) {
    // A beaten enemy's object is not removed, so contact can come again; without this check its
    // power would be gained twice.
    if (_isDead) return;
    _animator->SetAnimation(BaseAnimator::ClubAttack);
    if (player.OnFight(_data).IsPlayerWon) {
        Die();
    } else {
        OnPlayerLoose();
    }
}

void Enemy::OnPlayerLoose() {}

void Enemy::Die() {
    for (const Ref<ParticleEffect>& effect : _particleSystems) PlayEffect(*effect);
    if (_levelView) _levelView->Hide();
    _isDead = true;
    _animator->SetAnimation(BaseAnimator::Die);
    SetEnabled(false);
}

void Boss::Construct(Ref<LevelEnd> levelEnd) {
    _levelEnd = Require(levelEnd, "levelEnd");
}

void Boss::OnPlayerLoose() {
    _levelEnd->OnEnd();
}

void Boss::Die() {
    Enemy::Die();
    _levelEnd->OnWin();
}

}  // namespace sandlark::event_modes::stack_and_fight
