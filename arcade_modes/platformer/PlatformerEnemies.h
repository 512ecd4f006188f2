#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/helpers/SetupOwnCollidersIgnor.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {
class Animator;
class LineRenderer;
class ParticleEffect;
}  // namespace sandlark

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::world {
class BulletPresenter;
struct FirearmConfig;
}  // namespace sandlark::world

namespace sandlark::arcade_modes::platformer {

class ITarget;

/// Whatever a level holds that can kill the hero; the level constructs each once.
class PlatformerObstacle : public Component {
public:
    virtual void Construct(Ref<core::ISoundMaster> /*soundMaster*/) {}
    void Destroy() { sandlark::Destroy(&Object()); }
};

class EnemyFlipper final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct();
    /// Faces left for a negative x.
    void Flip(Vec2 direction);
    /// A body that falls facing left turns its joints the other way, and its arms go slack within `_jointAngles`.
    void FlipBonesBeforeDeath();

private:
    std::vector<Ref<HingeJoint>> _joints;
    std::vector<Ref<HingeJoint>> _armsJoints;
    Vec2 _jointAngles{-30, 30};
    Ref<SceneObject> _mainBody;
    std::vector<AngleLimits> _limits;
};

/// Walks `_parent` from patrol point to patrol point, for ever, facing the way it goes.
class EnemyMovement final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<ICoroutine> coroutine, Ref<EnemyFlipper> enemyFlipper);
    void Stop();

private:
    Routine Patrol();
    void Face();

    Ref<SceneObject> _parent;
    std::vector<Ref<SceneObject>> _points;
    /// Units a second.
    float _speed = 1;

    Ref<ICoroutine> _coroutine;
    Coroutine _routine;
    Vec2 _targetPoint;
    size_t _currentIndex = 0;
    Ref<EnemyFlipper> _enemyFlipper;
};

class EnemyAnimation final : public Component {
public:
    static constexpr std::string_view KickTarget = "KickTarget";

    void Construct();
    void AttackTarget();
    void DisableAnimation();

private:
    Ref<Animator> _animator;
};

/// A trigger before the enemy: a hero who comes in is kicked, and dies with a push if still there at the kick.
class NearAttackArea final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<EnemyAnimation> enemyAnimation);
    void KillTarget();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float _pushForce = 2;
    Ref<ITarget> _target;
    Ref<EnemyAnimation> _enemyAnimation;
};

/// The kick clip's event.
class EnemyAnimatorEventListener final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<NearAttackArea> enemyNearAttack);
    void KillTarget();

private:
    Ref<NearAttackArea> _enemyNearAttack;
};

class EnemyAmmunition;

/// An enemy's gun. It fires along its aim line when the first thing on the line is the hero, at most every
/// `_timeBetweenShoot` seconds, and drops when its enemy dies.
class EnemyWeapon final : public Component {
public:
    static constexpr float LineRenderedMultiplayer = 2;

    void Describe(Fields& fields) override;

    void Construct(Ref<EnemyAmmunition> enemyAmmunition, Ref<core::ISoundMaster> soundMaster);
    void OnEnemyDead();
    Ref<Collider> ColliderWeapon() const { return _colliderWeapon; }

private:
    Routine Aim();
    bool SeesHero() const;

    Ref<RigidBody> _bodyWeapon;
    Ref<Collider> _colliderWeapon;
    Ref<LineRenderer> _lineRenderer;
    Ref<SceneObject> _shotPoint;
    Ref<SceneObject> _aimPoint;
    float _timeBetweenShoot = 0.5f;
    Ref<ParticleEffect> _impact;
    LayerMask _layerMask;

    Coroutine _current;
    Ref<EnemyAmmunition> _enemyAmmunition;
    Ref<core::ISoundMaster> _soundMaster;
    float _lastTimeBetweenShoot = 0;
};

/// The level's bullets, shared by all its guns, on the layer that kills the hero. One that hits anything comes back.
class EnemyAmmunition final : public Component {
public:
    static constexpr std::string_view Obstacle = "Obstacle";

    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster);
    /// The first that is not flying, or none.
    Ref<world::BulletPresenter> TryGetAmmo() const;

private:
    std::shared_ptr<world::FirearmConfig> _config;
    int _ammunitionCount = 20;
    float _ammoScale = 3;
    Ref<SceneObject> _container;
    std::vector<Ref<EnemyWeapon>> _enemyWeapons;

    std::vector<Ref<world::BulletPresenter>> _bulletsPool;
    std::optional<core::SetupOwnCollidersIgnor> _collidersIgnor;
};

class EnemyDamageHandler final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<EnemyWeapon> weapon, Ref<EnemyMovement> movement, Ref<EnemyAnimation> enemyAnimation,
                   Ref<EnemyFlipper> enemyFlipper, std::vector<Ref<Collider>> collider2Ds,
                   Ref<core::ISoundMaster> soundMaster);
    /// The first kills: the corpse falls, harmless, and its gun drops. Each sounds.
    void TakeDamage(Vec2 damagePoint, float damageForce);
    bool IsDead() const { return _isDead; }

private:
    LayerMask _disabledLayer;
    std::vector<Ref<RigidBody>> _rigidbodies;

    Ref<EnemyWeapon> _weapon;
    Ref<EnemyMovement> _movement;
    Ref<EnemyAnimation> _enemyAnimation;
    Ref<EnemyFlipper> _enemyFlipper;
    std::vector<Ref<Collider>> _collider2Ds;
    Ref<core::ISoundMaster> _soundMaster;
    int _disableLayer = 0;
    bool _isDead = false;
};

/// On a part of an enemy: the hero's sword entering its trigger kills.
class EnemyCollisionHandler final : public Component, public IPhysicsListener {
public:
    static constexpr std::string_view ColdWeapon = "ColdWeapon";

    void Construct(Ref<EnemyDamageHandler> damageHandler);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<EnemyDamageHandler> _damageHandler;
    int _obstacleLayer = -1;
};

/// An enemy ragdoll that patrols, kicks and shoots.
class PlatformerEnemyRagdollPresenter final : public PlatformerObstacle {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster) override;
    bool IsDead() const { return _damageHandler.IsDead(); }

private:
    std::vector<Ref<Collider>> _partCollisers;
    Ref<EnemyWeapon> _enemyWeapon;
    Ref<NearAttackArea> _nearAttackArea;
    EnemyMovement _movement;
    EnemyFlipper _flipper;
    EnemyDamageHandler _damageHandler;
    std::vector<Ref<EnemyCollisionHandler>> _collisionHandlers;
    Ref<EnemyAnimation> _enemyAnimation;
    Ref<EnemyAnimatorEventListener> _enemyAnimatorEventListener;

    std::optional<core::SetupOwnCollidersIgnor> _collidersIgnor;
};

/// Rises from a pipe now and then, looks both ways, ducks, and strikes with its sword. It cannot be killed; its
/// parts on the layer "Obstacle" kill the hero.
class PlatformerEnemyFromPipePresenter final : public PlatformerObstacle {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::ISoundMaster> soundMaster) override;

private:
    void OnDisable() override;
    void StartCycle();
    Routine Wait();
    void Attack();

    Ref<SceneObject> _headTransform;
    Ref<SceneObject> _armTransform;
    float _verticalShowedHeadPosition = 0;
    float _verticalShowedArmPosition = 0;
    float _appearanceHeadTime = 0.4f;
    float _headIdleTime = 0.3f;
    float _disappearanceHeadTime = 0.3f;
    float _appearanceArmTime = 0.3f;
    float _armIdleTime = 0.2f;
    float _disappearanceArmTime = 0.3f;
    float _swordStrikeDeflectionTime = 0.2f;
    float _swordStrikeDeflection = 45;
    float _minTimeBetweenActivation = 1;
    float _maxTimeBetweenActivation = 2;

    float _startHeadPosition = 0;
    float _startArmPosition = 0;
    float _armStartRotate = 0;
    float _armLeftRotate = 0;
    float _armRightRotate = 0;
    float _lastTimeBetweenActivation = 0;
    Coroutine _waiting;
    Sequence _attackSequence;
    bool _isActive = true;
};

}  // namespace sandlark::arcade_modes::platformer
