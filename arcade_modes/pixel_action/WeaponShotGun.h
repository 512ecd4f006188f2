#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class ParticleEffect;
}

namespace sandlark::arcade_modes::pixel_action {

class PixelCharacterController;
class PixelProjectile;

/// A gun model in a character's hand. While firing it winds up for `_startDelay`, then shoots every `_shotDelay`;
/// a fresh gun also waits one interval after the wind-up, a gun that was stopped fires as soon as it has wound up.
class WeaponShotGun final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsShot() const { return _isShot; }
    void Shot() { _isShot = true; }
    void StopShot();
    void StartShot();

private:
    void OnUpdate() override;

    Ref<PixelCharacterController> _characterController;
    /// Seconds.
    float _startDelay = 0.3f;
    float _shotDelay = 0.2f;
    Ref<ParticleEffect> _particleSystem;
    Ref<PixelProjectile> _bullet;

    bool _isShot = false;
    float _startCurrentTime = 0;
    float _currentTime = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
