/*
 * Turns a shot into what is seen on the gun: a flash, a crossbow's reloading or a travelling wave.
 * The first two answer OnShooted, and the crossbow needs Construct before it, since a reload ends
 * at the places noted there. The wave is a coroutine started on its own, and its collider is
 * switched together with its sprite.
 */
#include "world/weapons/firearms/ShotAnimators.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/weapons/firearms/Shooter.h"

namespace sandlark::world {

void FireArmAnimator::Describe(Fields& fields) {
    FIELDS(_fireball);
}

void FireArmAnimator::OnShooted() {
    if (_fireball) _fireball->Play();
}

void CrossbowAnimator::Describe(Fields& fields) {
    FIELDS(_config, _boltSprite, _launchSprite, _launchPosition, _targetPosition, _reloadStartPosition);
}

void CrossbowAnimator::Construct() {
    _startPosition = _boltSprite->LocalPosition();
    _startLaunchPosition = _launchSprite->LocalPosition();
}

// The drawn bolt needs as long to leave as the gun waits between flash and launch. It then goes to
// the reload marker at zero scale, unseen, and hops back while the string returns. With a
// CooldownBeforeMissiles of 0.2 that makes 0.2 + 0.3 + 0.5 = 1 second.
void CrossbowAnimator::OnShooted() {
    const float releaseTime = _config->CooldownBeforeMissiles;
    Tweens::NewSequence(this)
        .Append(Tweens::LocalMove(_boltSprite, _targetPosition->LocalPosition(), releaseTime).SetEase(Ease::InBack))
        .Join(Tweens::LocalMove(_launchSprite, _launchPosition->LocalPosition(), releaseTime).SetEase(Ease::InBack))
        .Append(Tweens::Scale(_boltSprite, {0, 0}, 0))
        .Append(Tweens::LocalMove(_boltSprite, _reloadStartPosition->LocalPosition(), MoveDuration))
        .Append(Tweens::Scale(_boltSprite, {1, 1}, 0))
        .Append(Tweens::LocalJump(_boltSprite, _startPosition, JumpPower, 0, ReloadDuration))
        .Join(Tweens::LocalMove(_launchSprite, _startLaunchPosition, ReloadDuration).SetEase(Ease::OutSine))
        .SetRealTime(false);
}

void ShockWaveAnimator::Describe(Fields& fields) {
    FIELDS(_spriteRenderer, _polygonCollider, _startPosition, _endPosition, _startScale, _endScale, _speed,
           _scaleSpeed);
}

void ShockWaveAnimator::StartWave() {
    _wave.Stop();
    _wave = StartCoroutine(Travel());
}

Routine ShockWaveAnimator::Travel() {
    SceneObject& wave = _spriteRenderer->Object();
    Show(true);
    // Size alone ends the wave, wherever it has got to. Growing from {1, 1} to {3, 1} at a
    // _scaleSpeed of 4 takes about half a second.
    while (wave.LocalScale() != _endScale) {
        wave.SetPosition(MoveTowards(wave.Position(), _endPosition->Position(), _speed * Time::Delta()));
        wave.SetLocalScale(MoveTowards(wave.LocalScale(), _endScale, _scaleSpeed * Time::Delta()));
        co_await NextFrame();
    }
    // Hidden first, so that the jump back to the start is not seen.
    Show(false);
    wave.SetLocalScale(_startScale);
    wave.SetPosition(_startPosition->Position());
}

void ShockWaveAnimator::Show(bool isShown) {
    _spriteRenderer->SetEnabled(isShown);
    _polygonCollider->SetEnabled(isShown);
}

}  // namespace sandlark::world
