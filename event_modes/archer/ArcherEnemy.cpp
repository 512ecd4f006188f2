/*
 * Counts hits on archer enemies and completes the level once all of them are dead. The observer
 * constructs each enemy with a callback; a hit then runs from the enemy to its health, and at zero
 * back through `OnDeath` to the observer's count. An enemy must be constructed before it can be
 * hit.
 */
#include "event_modes/archer/ArcherEnemy.h"

#include "core/sound/ISoundMaster.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/LevelComplete.h"

namespace sandlark::event_modes::archer {

ArcherEnemyHealth::ArcherEnemyHealth(int healthAmount, Action onDeathCallback) : _healthAmount(healthAmount) {
    // A count that started at 0 or below would never come down to 0, so the death callback could
    // not run.
    if (healthAmount <= 0) throw OutOfRangeError("healthAmount");
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
}

void ArcherEnemyHealth::TakeHit() {
    --_healthAmount;
    // Equality makes the callback run once: with 2 health, hits leave 1, then 0 with the callback,
    // then -1 without it.
    if (_healthAmount == 0) _onDeathCallback();
}

void ArcherEnemy::Describe(Fields& fields) {
    FIELDS(_healthAmount, _deathParticle, _animationTime, _transformToHide, _hidePoint, _showPoint);
}

void ArcherEnemy::Construct(Action onDeathCallback, Ref<core::ISoundMaster> soundMaster) {
    _onDeathCallback = Require(std::move(onDeathCallback), "onDeathCallback");
    _soundMaster = Require(soundMaster, "soundMaster");
    _archerEnemyHealth.emplace(_healthAmount, [this] { OnDeath(); });
    _deathAnimation.emplace(_transformToHide, _hidePoint, _showPoint, _animationTime);
}

void ArcherEnemy::TakeHit() {
    if (!_archerEnemyHealth) throw std::logic_error("TakeHit before Construct");
    // Asked before the hit is counted, so the killing hit still sounds and later ones are silent.
    if (!IsDead()) _soundMaster->Play(core::SoundType::Hit);
    _archerEnemyHealth->TakeHit();
}

void ArcherEnemy::OnDeath() {
    if (_deathParticle) _deathParticle->Play();
    _deathAnimation->Hide(_animationTime);
    _onDeathCallback();
}

void ArcherEnemyObserver::Describe(Fields& fields) {
    FIELDS(_archerEnemyList);
}

void ArcherEnemyObserver::Construct(Ref<ILevelCompleteCondition> levelCompleteCondition,
                                    Ref<core::ISoundMaster> soundMaster) {
    _levelCompleteCondition = Require(levelCompleteCondition, "levelCompleteCondition");
    // Set before the enemies get their callbacks, which count down from it.
    _enemiesRemainAmount = static_cast<int>(_archerEnemyList.size());
    for (const Ref<ArcherEnemy>& enemy : _archerEnemyList) enemy->Construct([this] { OnEnemyDeath(); }, soundMaster);
}

void ArcherEnemyObserver::OnEnemyDeath() {
    --_enemiesRemainAmount;
    if (_enemiesRemainAmount == 0) _levelCompleteCondition->SetComplete();
}

}  // namespace sandlark::event_modes::archer
