/*
 * Times a gun's fire with two clocks that run only while `_isShot` is set, one for the wind-up and
 * one for the interval between shots. Each shot plays the particles and leaves the bullet to the
 * character controller, which chooses its start and direction.
 */
#include "arcade_modes/pixel_action/WeaponShotGun.h"

#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "arcade_modes/pixel_action/kit/PixelProjectile.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::pixel_action {

void WeaponShotGun::Describe(Fields& fields) {
    FIELDS(_characterController, _startDelay, _shotDelay, _particleSystem, _bullet);
}

void WeaponShotGun::StopShot() {
    _isShot = false;
    _startCurrentTime = 0;
    // Leaves the interval clock full: with the default times the next burst opens after 0.3
    // seconds, where a fresh gun needs about 0.5.
    _currentTime = _shotDelay;
}

void WeaponShotGun::StartShot() {
    if (_particleSystem) _particleSystem->Play();
    if (_characterController) _characterController->OnAttackCast(_bullet);
}

void WeaponShotGun::OnUpdate() {
    if (!_isShot) return;
    _startCurrentTime += Time::Delta();
    if (_startCurrentTime < _startDelay) return;
    _currentTime += Time::Delta();
    if (_currentTime < _shotDelay) return;
    _currentTime = 0;
    StartShot();
}

}  // namespace sandlark::arcade_modes::pixel_action
