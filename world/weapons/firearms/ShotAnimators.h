#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Collider;
class ParticleEffect;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::world {

struct FirearmConfig;

/// Shows a shot on the gun.
class IFireArmAnimator {
public:
    virtual ~IFireArmAnimator() = default;

    virtual void Construct() = 0;
    virtual void OnShooted() = 0;
};

/// The muzzle flash, of a gun that has one.
class FireArmAnimator final : public Tracked, public IFireArmAnimator {
public:
    void Describe(Fields& fields);

    void Construct() override {}
    void OnShooted() override;

private:
    Ref<ParticleEffect> _fireball;
};

/// Sends a crossbow's bolt down the rail as the real one is about to leave, and loads the next.
class CrossbowAnimator final : public Component, public IFireArmAnimator {
public:
    static constexpr float ReloadDuration = 0.5f;
    static constexpr float MoveDuration = 0.3f;
    static constexpr float JumpPower = 0.03f;

    void Describe(Fields& fields) override;

    void Construct() override;
    void OnShooted() override;

private:
    std::shared_ptr<FirearmConfig> _config;
    Ref<SceneObject> _boltSprite;
    Ref<SceneObject> _launchSprite;
    /// Markers beside the sprites: where the string ends up, where the bolt does, and where the next bolt appears.
    Ref<SceneObject> _launchPosition;
    Ref<SceneObject> _targetPosition;
    Ref<SceneObject> _reloadStartPosition;

    Vec2 _startPosition;
    Vec2 _startLaunchPosition;
};

/// A wave that leaves the muzzle, and vanishes once it has grown to its full size.
class ShockWaveAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartWave();

private:
    Routine Travel();
    void Show(bool isShown);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider> _polygonCollider;
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPosition;
    Vec2 _startScale{1, 1};
    Vec2 _endScale{1, 1};
    /// Both in units a second.
    float _speed = 0;
    float _scaleSpeed = 0;

    Coroutine _wave;
};

}  // namespace sandlark::world
