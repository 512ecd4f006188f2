#pragma once

#include <optional>

#include "core/sound/SoundType.h"
#include "engine/scene/Resources.h"
#include "world/items/IActiveHandler.h"
#include "world/weapons/firearms/projectiles/BulletsPool.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {

class IFireArmAnimator;
class ShockWaveAnimator;

/// How a gun fires. Times are in seconds.
struct FirearmConfig final : DataAsset {
    static constexpr int Unlimited = -1;

    void Describe(Fields& fields) override;
    Ref<BulletPresenter> GetBullet() const { return _template; }

    /// Projectiles in a burst.
    int ShootCount = 0;
    /// The recoil impulse of each.
    float PushBack = 0;
    /// After a burst, between its projectiles, and from the flash of each to its launch.
    float Cooldown = 0;
    float CooldownBeetwenMissiles = 0;
    float CooldownBeforeMissiles = 0;
    /// In bursts.
    int AmmoCapacity = Unlimited;

private:
    Ref<BulletPresenter> _template;
};

class IShooter {
public:
    virtual ~IShooter() = default;

    /// Starts a burst, unless one is running or cooling down.
    virtual void Shoot() = 0;
    /// Ends the burst and its cooldown.
    virtual void Stop() = 0;
};

/// Fires bursts of pooled projectiles along the line from its muzzle through a marker. The length of that line
/// multiplies both their speed and the recoil.
class Shooter : public Component, public IActiveHandler, public IShooter {
public:
    void Describe(Fields& fields) override;
    /// Flying projectiles are children of `entityParent`; `sound` may be none.
    void Construct(Ref<RigidBody> parentRigibbody, Ref<SceneObject> entityParent,
                   std::vector<Ref<IFireArmAnimator>> animators, Ref<ICoroutine> host,
                   std::span<const Ref<Collider>> weaponColliders, Ref<core::ISoundMaster> sound, core::SoundType type);

    void Shoot() override;
    void Stop() final { _current.Stop(); }
    void OnActive(std::function<void(bool)>) final { Shoot(); }
    /// From now on its projectiles pass through these, in place of any earlier ones.
    void Spare(std::vector<Ref<Collider>> colliders) { _spared = std::move(colliders); }

    void OnShooted();
    void PushBack();
    void LauchBullet(BulletPresenter& bullet, int count);

protected:
    bool IsFiring() const { return _current.IsRunning(); }
    /// Plays the sound of the shot, and runs the routine as the current burst.
    void Fire(Routine burst);

    Ref<SceneObject> _shootPoint;
    std::shared_ptr<FirearmConfig> _config;

private:
    Routine Burst();
    void OnDestroy() final;

    Ref<SceneObject> _shootDirection;
    Ref<SceneObject> _bulletsContainer;

    int _shotsRemain = 0;
    Ref<RigidBody> _parentRigidbody;
    std::optional<BulletsPool> _bulletsPool;
    std::vector<Ref<Collider>> _spared;
    Coroutine _current;
    Ref<ICoroutine> _host;
    std::vector<Ref<IFireArmAnimator>> _animators;
    Ref<core::ISoundMaster> _sound;
    core::SoundType _type = core::SoundType::None;
};

/// Marks the shooter of a launcher.
class GrenadeShooter final : public Shooter {};

/// Fires no projectile, but pushes away all that is in an area before the muzzle. It needs no ammunition.
class WaveShooter final : public Shooter {
public:
    void Describe(Fields& fields) override;

    void Shoot() override;

private:
    static constexpr size_t MaxPushed = 30;

    Routine Wave();
    void PushArea();

    Ref<ShockWaveAnimator> _animator;
    Ref<Collider> _collider;
    /// Forces for one physics step: on anything else, and on each limb.
    float _waveStrength = 0;
    float _waveStrengthCharacter = 0;
};

}  // namespace sandlark::world
