#pragma once

#include "engine/base/Curve.h"
#include "engine/physics/PhysicsListener.h"
#include "event_modes/level_flow/EventHealth.h"
#include "event_modes/spear/ThrowAnimations.h"
#include "event_modes/spear/ThrowSpearProjectile.h"

namespace sandlark::event_modes::spear {

class EnemyPlatform;

/// An enemy figure: hidden until its turn, then attacking every so often until it dies, when it falls limp, is
/// pushed back and goes a while later, with its platform.
class EnemyRoot : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows nothing: the observer switches the figure on first.
    virtual void Construct(Ref<SceneObject> target, Action onDeathCallback);
    /// Seconds after the enemy before it.
    float AppearTime() const { return _appearTime; }
    void SetAppearTime(float seconds) { _appearTime = seconds; }
    /// An enemy out and alive starts its attacks over after that pause: its next comes a pause and a delay on.
    virtual void HoldAttacks(float seconds);
    /// For the sounds of its attacks; may be none.
    virtual void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) = 0;

    EventHealth Health;

protected:
    virtual void Attack() = 0;
    virtual void OnEnemyDeath();
    /// Out and alive.
    bool IsAttacking() const { return _attack.IsRunning(); }

    Ref<SceneObject> Target;

private:
    Routine AttackEveryDelay(float pause);
    Routine HideLater();

    Ref<EnemyPlatform> _platform;
    /// Seconds from its death to its going.
    float _hideTime = 5;
    Ref<SceneObject> _modelTransform;
    float _deathPushForce = 20;
    /// The first takes the push.
    std::vector<Ref<RigidBody>> _rigidbodyList;
    /// Seconds from its appearance to its first attack, and between attacks.
    float _attackDelay = 1;
    float _appearTime = 1.5f;

    Action _onDeathCallback;
    Coroutine _attack;
};

/// Throws spears at the player, a few that fall short in front of it and then one aimed at it.
class ThrowSpearEnemyRoot final : public EnemyRoot {
public:
    /// The torso turns to the point of the path with this index.
    static constexpr int LookPoint = 10;

    void Describe(Fields& fields) override;

    void Construct(Ref<SceneObject> target, Action onDeathCallback) override;
    /// Draws anew how many throws miss before the next aimed one.
    void ReRollMissCount();
    /// Also a throw under way lets nothing go, and its spears still in the air are gone.
    void HoldAttacks(float seconds) override;
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) override { _throwSpearWeapon.SetSoundMaster(soundMaster); }

private:
    void Attack() override;
    void OnEnemyDeath() override;
    void Throw();
    Vec2 HitPoint();
    std::vector<Vec2> PathTo(Vec2 end) const;

    /// Points of the flight; more than `LookPoint`.
    int _pointsCount = 150;
    Ref<SceneObject> _startPoint;
    /// The height added along the flight, over 0 to 1.
    Curve _throwCurve;
    ThrowSpearWeapon _throwSpearWeapon;
    TorsoAnimation _torsoAnimation;
    ThrowAnimation _throwAnimation;
    /// The misses before an aimed throw: a whole number drawn from this range.
    Vec2 _randomCountRange{3, 6};
    /// How far in front of the player a miss lands.
    Vec2 _targetMissRange{0.5f, 2};

    int _currentMissCount = 0;
};

/// A club or blade that hurts the first thing that it enters in a swing.
class MeleeWeapon final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Construct();
    /// Ready for the next swing, unless the weapon is hidden.
    void Reload();
    /// It hurts nothing until it is reloaded.
    void Lower();
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }
    /// For good: it shows and hurts no more.
    void HideSpear();

private:
    void OnTriggerEnter(Collider& other) override;

    float _damage = 10;
    Ref<SpriteRenderer> _spearSprite;

    Ref<Collider> _collider2D;
    bool _isHidden = false;
    Ref<core::ISoundMaster> _soundMaster;
};

/// A swing to an angle and back.
class MeleeAnimation final {
public:
    void Describe(Fields& fields);

    void Construct();
    void StartAnimation(Action onAnimationCompleteCallback);

private:
    Ref<SceneObject> _rotationTransform;
    /// Seconds each way.
    float _animationTime = 0.25f;
    /// World degrees.
    float _attackAngle = 0;

    float _defaultAngle = 0;
};

/// Strikes the player whenever it is within reach.
class MeleeEnemyRoot final : public EnemyRoot {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<SceneObject> target, Action onDeathCallback) override;
    /// Also a swing under way strikes nothing.
    void HoldAttacks(float seconds) override;
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) override { _meleeWeapon->SetSoundMaster(soundMaster); }

private:
    void Attack() override;
    void OnEnemyDeath() override;

    /// From the weapon to the player.
    float _attackRange = 1;
    Ref<MeleeWeapon> _meleeWeapon;
    MeleeAnimation _meleeAnimation;
};

}  // namespace sandlark::event_modes::spear
