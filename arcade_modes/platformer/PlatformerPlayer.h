#pragma once

#include <vector>

#include "core/helpers/SetupOwnCollidersIgnor.h"
#include "core/save/ModeData.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {
class Animator;
}

namespace sandlark::core {
class ISaveLoadService;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::platformer {

class IHUDPlatformerPresenter;
class IPlatformerCamera;
class IPlatformerInput;

/// What enemies, blasts and coins know the hero by.
class ITarget {
public:
    virtual ~ITarget() = default;

    /// A force other than 0 throws every limb away from `deathPoint`.
    virtual void Die(Vec2 deathPoint, float appliedForce) = 0;
};

class PlayerAnimator;
class PlayerFlipper;

/// Places the hero's main body in each physics step, by casting it along the ground and then upright; no force
/// acts on it. Ground is what `_layerMask` holds where the surface faces up more than `MinGroundNormalY`.
class PlatformerPlayerMovement final : public Tracked {
public:
    static constexpr float MinMoveDistance = 0.001f;
    static constexpr float ShellRadius = 0.01f;
    static constexpr float MinGroundNormalY = 0.65f;
    static constexpr float GravityModifier = 1;
    static constexpr size_t MaxHits = 16;
    /// How far from anything on the layer "Obstacle" a place on the ground must be for a revive to stand there.
    static constexpr float ClearRadius = 0.8f;

    void Describe(Fields& fields);

    void Construct(Ref<IPlatformerInput> input, Ref<PlayerAnimator> animator, Ref<PlayerFlipper> flipper);
    void Dispose();
    /// Once a frame.
    void ReadInput();
    /// Once a physics step.
    void Step();
    void OnDie() { _isDead = true; }
    /// Back to steering; a hero that fell onto spikes or a swordsman stands up at the last clear place it stood on.
    void Resurrection();

    bool Grounded() const { return _grounded; }
    Vec2 Velocity() const { return _velocity; }

private:
    void Jump();
    void Move(Vec2 move, bool yMovement);
    bool IsClear(Vec2 position) const;

    Ref<RigidBody> _rigidbody;
    LayerMask _layerMask;
    Ref<SceneObject> _legsPoint;
    float _checkRadius = 0.1f;
    float _speed = 1;
    float _jump = 5;

    Ref<IPlatformerInput> _input;
    Ref<PlayerAnimator> _animator;
    Ref<PlayerFlipper> _flipper;
    Vec2 _velocity;
    Vec2 _groundNormal;
    Vec2 _clearPosition;
    float _targetVelocityX = 0;
    bool _isConstructed = false;
    bool _grounded = false;
    bool _isDead = false;
};

/// Sets the hero's clips: "Idle", "Move" at the rate of the float "Speed", "Jump" and "Attack".
class PlayerAnimator final : public Tracked {
public:
    static constexpr std::string_view Speed = "Speed";

    void Describe(Fields& fields);

    void OnAttacked() { Trigger("Attack"); }
    void OnDie();
    void OnJumped() { Trigger("Jump"); }
    void OnMoved(float speed);
    void PlayIdle() { Trigger("Idle"); }
    void Resurrection();

private:
    void Trigger(std::string_view name);

    Ref<Animator> _animator;
};

/// Turns the hero to face its way, and mirrors the joints' limits for a body that falls while it faces left.
class PlayerFlipper final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct();
    void Flip(float direction);
    void FlipBonesBeforeDeath();

private:
    std::vector<Ref<HingeJoint>> _joints;
    Ref<SceneObject> _mainBody;
    /// The limits as the hero faces right.
    std::vector<AngleLimits> _limits;
};

/// What the revive of the lost panel gives back.
class PlatformerPlayerResurrection final {
public:
    PlatformerPlayerResurrection(Ref<IPlatformerInput> input, Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter);

    void Revive();

private:
    Ref<IPlatformerInput> _input;
    Ref<IHUDPlatformerPresenter> _hUDPlatformerPresenter;
};

/// The hero's death, by which its limbs fall free, and its one revive, which stands it up where its main body is.
class DamageHandler final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<PlatformerPlayerMovement> movement, Ref<PlayerAnimator> animator,
                   Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter, Ref<PlayerFlipper> playerFlipper,
                   PlatformerPlayerResurrection* platformerPlayerResurrection, Ref<core::ISoundMaster> soundMaster);
    void TakeDamage();
    /// Then throws every limb away from `deathPoint`, dead already or not.
    void TakeDamage(Vec2 deathPoint, float appliedForce);
    void Resurrection();
    /// A hero that has reached the exit is past harm.
    void Finish() { _isFinished = true; }
    bool IsDead() const { return _isDead; }

private:
    struct Rest {
        Vec2 position;
        float rotation = 0;
    };

    std::vector<Ref<RigidBody>> _rigidbodies;
    std::vector<Rest> _rest;

    Ref<PlatformerPlayerMovement> _movement;
    Ref<PlayerAnimator> _animator;
    Ref<IHUDPlatformerPresenter> _hUDPlatformerPresenter;
    Ref<PlayerFlipper> _playerFlipper;
    PlatformerPlayerResurrection* _platformerPlayerResurrection = nullptr;
    Ref<core::ISoundMaster> _soundMaster;
    bool _isDead = false;
    bool _isResurrected = false;
    bool _isFinished = false;
};

/// Answers each attack with the attack clip, whose events switch the sword on and off.
class AttackHandler final : public Tracked {
public:
    void Construct(Ref<IPlatformerInput> input, Ref<PlayerAnimator> animator);
    void Dispose();

private:
    Ref<IPlatformerInput> _input;
    Ref<PlayerAnimator> _animator;
};

class IColdWeapon {
public:
    virtual ~IColdWeapon() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// The sword: on its attack layer it kills an enemy whose trigger it enters, on the other it harms nothing.
class ColdWeapon final : public Component, public IColdWeapon {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Activate() override { Object().SetLayer(_enableLayer); }
    void Deactivate() override { Object().SetLayer(_disableLayer); }

private:
    LayerMask _attackLayer;
    LayerMask _nonInteractableLayer;
    int _enableLayer = 0;
    int _disableLayer = 0;
};

/// The attack clip's events.
class PlayerAnimatorEventListener final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IColdWeapon> coldWeapon);
    void ActivateColdWeaponCollision();
    void DeactivateColdWeaponCollision();

private:
    Ref<IColdWeapon> _coldWeapon;
};

/// On a part of the hero: a contact with anything on the layer "Obstacle" kills.
class PlayerCollisionHandler final : public Component, public IPhysicsListener {
public:
    static constexpr std::string_view Obstacle = "Obstacle";

    void Construct(Ref<DamageHandler> damageHandler);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<DamageHandler> _damageHandler;
    int _obstacleLayer = -1;
};

/// The hero, steered by the HUD's input while it lives.
class PlatformerPlayerPresenter final : public Component, public ITarget {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IPlatformerInput> input, Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter,
                   Ref<core::ISoundMaster> soundMaster, core::PlatformerData* data,
                   Ref<core::ISaveLoadService> saveLoadService);

    void Die(Vec2 deathPoint, float appliedForce) override;
    /// The exit: the next level is saved and the won panel asked for.
    void CompleteLevel();
    void SetMoveAnimation() { _animator.OnMoved(2); }
    void SetIdleAnimation() { _animator.PlayIdle(); }
    bool IsDead() const { return _damageHandler.IsDead(); }

    Ref<SceneObject> LookPoint() const { return _lookPoint; }
    Ref<RigidBody> SelfRigidbody2D() const { return _selfRigidbody2D; }
    const PlatformerPlayerMovement& Movement() const { return _movement; }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    PlatformerPlayerMovement _movement;
    DamageHandler _damageHandler;
    AttackHandler _attackHandler;
    PlayerFlipper _flipper;
    PlayerAnimator _animator;
    Ref<ColdWeapon> _coldWeapon;
    Ref<PlayerAnimatorEventListener> _playerAnimatorEventListener;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<PlayerCollisionHandler>> _collisionHandlers;
    Ref<RigidBody> _selfRigidbody2D;
    Ref<SceneObject> _lookPoint;

    std::optional<core::SetupOwnCollidersIgnor> _collidersIgnor;
    std::optional<PlatformerPlayerResurrection> _resurrection;
    Ref<IPlatformerInput> _input;
    Ref<IHUDPlatformerPresenter> _hUDPlatformerPresenter;
    core::PlatformerData* _data = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
};

/// The exit of a level: the hero that reaches it alive walks on, hops in and sinks out of sight.
class PlatformerWinTrigger final : public Component, public IPhysicsListener {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IPlatformerCamera> platformerCamera, core::PlatformerData* data);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> _walkPoint;
    Ref<SceneObject> _jumpPoint;
    Ref<SceneObject> _hidePoint;
    float _walkDuration = 0.6f;
    float _jumpPower = 0.6f;
    float _jumpDuration = 0.5f;
    float _hideDuration = 0.6f;

    bool _isFinishing = false;
    Ref<IPlatformerCamera> _platformerCamera;
    core::PlatformerData* _data = nullptr;
};

}  // namespace sandlark::arcade_modes::platformer
