#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace sandlark {
class Animator;
class BoxCollider;
class RigidBody;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class AnimationEventReceiver;
class PixelCharacter;
class PixelProjectile;

/// Moves a pixel character by the input values that its driver writes each frame: walking, running, jumping,
/// crouching, crawling, rolling, dashing, striking and aiming. Its body never turns; it stands on one collider and
/// lies low on the other.
class PixelCharacterController final : public Component {
public:
    void Describe(Fields& fields) override;

    // What the driver wants, read every frame.
    Vec2 inputMove;
    bool inputRun = false;
    bool inputDash = false;
    bool inputDodge = false;
    bool inputCrouch = false;
    bool inputCrawl = false;
    bool inputJump = false;
    bool inputAttack = false;
    bool inputMelee = false;
    bool inputLook = false;
    /// The world point that it aims at while `inputLook` is on.
    Vec2 inputTarget;

    /// Move, aim, run, dodge, crouch, crawl, jump, attack and melee off; look and dash as `keepLookAndDash` says.
    void ClearInputs(bool keepLookAndDash = false);
    /// Held by something else, as while it is dragged, it leaves its body alone.
    void SetSuspended(bool suspended) { _suspended = suspended; }

    /// A melee strike becomes a swipe for 0 and a stab for any other value.
    void ChangedAttackAction(int index);
    /// Fires a copy of the projectile from the hand towards the aim.
    void OnAttackCast(Ref<PixelProjectile> projectile);

    Vec2 Position() const;
    bool IsGrounded() const { return _grounded; }
    /// Whether it lies low (crawling or rolling).
    bool IsCrawling() const { return _crawling; }
    bool IsCrouching() const { return _crouching; }
    /// 1 facing right, -1 left.
    int Facing() const { return _facing; }
    /// The state of its clips: "Idle", "Run", "Swipe" and so on.
    std::string_view Pose() const;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool CanAct() const;
    void CheckGround();
    void Move();
    void StartStrike();
    std::string_view LocomotionState() const;
    Vec2 AimDirection() const;

    Ref<RigidBody> _body;
    /// Stands on the first, lies low on the second.
    Ref<BoxCollider> _standCollider;
    Ref<BoxCollider> _lowCollider;
    Ref<Animator> _animator;
    Ref<AnimationEventReceiver> _receiver;
    Ref<PixelCharacter> _character;
    /// Mirrored to face left.
    Ref<SceneObject> _visual;
    /// Turned towards the aim.
    Ref<SceneObject> _aimArm;
    /// Where shots leave, on the hand.
    Ref<SceneObject> _firePoint;
    /// What it stands on.
    LayerMask _groundMask;

    // Units a second.
    float _walkSpeed = 2.6f;
    float _runSpeed = 4.4f;
    float _crouchSpeed = 1.2f;
    float _crawlSpeed = 0.9f;
    float _jumpSpeed = 7;
    float _dodgeSpeed = 5.5f;
    float _dashSpeed = 11;
    // Seconds.
    float _dodgeTime = 0.45f;
    float _dashTime = 0.16f;
    float _dashCooldown = 0.6f;

    int _attackAction = 0;
    bool _suspended = false;
    int _facing = 1;
    bool _grounded = false;
    bool _crouching = false;
    bool _crawling = false;
    bool _wasJump = false;
    bool _wasDodge = false;
    bool _wasDash = false;
    float _dodgeLeft = 0;
    float _dashLeft = 0;
    float _dashWait = 0;
    float _strikeLeft = 0;
    /// Launched copies of each projectile, reused once they are done.
    std::vector<Ref<PixelProjectile>> _shots;
};

}  // namespace sandlark::arcade_modes::pixel_action
