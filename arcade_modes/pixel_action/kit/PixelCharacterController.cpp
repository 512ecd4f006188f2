/*
 * Turns input flags that others set into movement, strikes, shots and animation. The fixed step
 * first looks for ground and then moves, as jumps, dodges and crouching depend on `_grounded`. The
 * frame update runs down the strike and chooses the animation, and the late update mirrors the
 * figure and turns the arm. `CanAct` holds back movement, locomotion and aiming while the body is
 * being placed or the character is dead.
 */
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"

#include <algorithm>
#include <cmath>

#include "arcade_modes/pixel_action/kit/AnimationEventReceiver.h"
#include "arcade_modes/pixel_action/kit/PixelCharacter.h"
#include "arcade_modes/pixel_action/kit/PixelProjectile.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

/// The seconds of each strike's clip.
constexpr float SwipeTime = 0.4f;
constexpr float StabTime = 0.3f;

}  // namespace

void PixelCharacterController::Describe(Fields& fields) {
    FIELDS(_body, _standCollider, _lowCollider, _animator, _receiver, _character, _visual, _aimArm, _firePoint,
           _groundMask);
    FIELDS(_walkSpeed, _runSpeed, _crouchSpeed, _crawlSpeed, _jumpSpeed, _dodgeSpeed, _dashSpeed, _dodgeTime, _dashTime,
           _dashCooldown);
}

void PixelCharacterController::ClearInputs(bool keepLookAndDash) {
    inputMove = {};
    inputTarget = {};
    inputRun = inputDodge = inputCrouch = inputCrawl = inputJump = inputAttack = inputMelee = false;
    if (!keepLookAndDash) inputLook = inputDash = false;
}

void PixelCharacterController::ChangedAttackAction(int index) {
    _attackAction = index;
}

// Reuses a projectile that is no longer flying and makes a new one only when there is none, so
// `_shots` grows only when more are in the air than ever before. All of them are copies of the
// first prefab that needed one.
void PixelCharacterController::OnAttackCast(Ref<PixelProjectile> projectile) {
    if (!projectile) return;
    const Vec2 from = _firePoint ? _firePoint->Position() : Position();
    Ref<PixelProjectile> shot;
    for (const Ref<PixelProjectile>& spare : _shots) {
        if (spare && !spare->IsFlying()) shot = spare;
    }
    if (!shot) {
        shot = Instantiate(projectile);
        _shots.push_back(shot);
    }
    shot->Launch(&Object(), from, AimDirection());
    if (_animator) _animator->Play("Shoot");
}

Vec2 PixelCharacterController::Position() const {
    return _body ? _body->Position() : Object().Position();
}

std::string_view PixelCharacterController::Pose() const {
    return _animator ? _animator->State() : std::string_view();
}

void PixelCharacterController::OnCreate() {
    if (_lowCollider) _lowCollider->SetEnabled(false);
}

bool PixelCharacterController::CanAct() const {
    // A body that is not dynamic is being placed, or lies dead.
    return _body && !_suspended && _body->Type() == BodyType::Dynamic &&
           (!_character || (_character->Enabled() && !_character->IsDead));
}

void PixelCharacterController::OnFixedUpdate() {
    if (!CanAct()) return;
    CheckGround();
    Move();
}

// Runs before `Move`, so the pose and its collider are still those of the step before.
void PixelCharacterController::CheckGround() {
    // A thin strip under the feet, a little narrower than the body, so that a wall does not count as ground.
    const BoxCollider& feet = _crawling || _crouching ? *_lowCollider : *_standCollider;
    const Rect bounds = feet.Bounds();
    const Vec2 centre{(bounds.min.x + bounds.max.x) / 2, bounds.min.y};
    _grounded = false;
    // A body rising faster than 0.5 counts as airborne even with ground still in reach, so a jump
    // that has just begun is not taken for standing.
    if (_body->Velocity().y > 0.5f) return;
    for (const Ref<Collider>& under :
         Physics::OverlapBox(centre, {bounds.Size().x * 0.8f, 0.08f}, 0, {.layers = _groundMask})) {
        if (!under->Object().IsWithin(Object())) _grounded = true;
    }
}

void PixelCharacterController::Move() {
    const float step = Time::FixedDelta;
    Vec2 velocity = _body->Velocity();

    // Only the step in which a button goes down counts, so holding jump does not jump again on
    // landing. The state is stored even when the move is refused: a press in mid-air is lost, not
    // saved up.
    const bool dodge = inputDodge && !_wasDodge;
    const bool dash = inputDash && !_wasDash;
    const bool jump = inputJump && !_wasJump;
    _wasDodge = inputDodge;
    _wasDash = inputDash;
    _wasJump = inputJump;

    if (std::abs(inputMove.x) > 0.1f && !inputLook) _facing = inputMove.x > 0 ? 1 : -1;
    // Aiming outranks walking: a character that walks left with its target on the right faces
    // right and walks backwards.
    if (inputLook) _facing = inputTarget.x >= Position().x ? 1 : -1;

    _dashWait = std::max(0.0f, _dashWait - step);
    // A dodge needs ground, a dash does not, and neither can break into the other. When both are
    // pressed on the ground in one step, the dodge wins, as it is set first.
    if (dodge && _grounded && _dodgeLeft <= 0 && _dashLeft <= 0) _dodgeLeft = _dodgeTime;
    if (dash && _dashWait <= 0 && _dodgeLeft <= 0) {
        _dashLeft = _dashTime;
        // The cooldown runs from the start of the dash: with a cooldown of 1 second and a dash of
        // 0.2, the wait after it is 0.8.
        _dashWait = _dashCooldown;
    }

    // A dodge uses the low collider even if it carries the character off an edge, while crawling
    // and crouching end as soon as the ground is gone.
    _crawling = _dodgeLeft > 0 || (inputCrawl && _grounded);
    _crouching = !_crawling && inputCrouch && _grounded;
    _standCollider->SetEnabled(!_crawling && !_crouching);
    _lowCollider->SetEnabled(_crawling || _crouching);

    if (_dashLeft > 0) {
        _dashLeft -= step;
        // Vertical speed is zeroed at each step, so a dash runs level and drops any rise or fall
        // that came before it. A dodge keeps its vertical speed.
        velocity = {_facing * _dashSpeed, 0};
    } else if (_dodgeLeft > 0) {
        _dodgeLeft -= step;
        velocity.x = _facing * _dodgeSpeed;
    } else {
        const float speed = _crawling ? _crawlSpeed : _crouching ? _crouchSpeed : inputRun ? _runSpeed : _walkSpeed;
        // A half-pushed stick gives half the speed, and input beyond 1 adds none.
        velocity.x = std::clamp(inputMove.x, -1.0f, 1.0f) * speed;
        if (jump && _grounded && !_crawling) velocity.y = _jumpSpeed;
    }
    _body->SetVelocity(velocity);

    // A held button strikes again as soon as the last strike is over. `_crawling` also covers a
    // dodge, so neither allows a strike.
    if (inputMelee && _strikeLeft <= 0 && !_crawling) StartStrike();
}

void PixelCharacterController::StartStrike() {
    const bool swipe = _attackAction == 0;
    _strikeLeft = swipe ? SwipeTime : StabTime;
    if (_animator) _animator->Play(swipe ? "Swipe" : "Stab");
    // The receiver gets the same length as the clock here: a swipe lasts 0.4 seconds and can hit
    // from 0.15 on.
    if (_receiver) _receiver->BeginAttack(_strikeLeft);
}

// The order is the priority, as the first match wins: a dash in mid-air is "Dash", not "Jump". The
// names double as animator triggers.
std::string_view PixelCharacterController::LocomotionState() const {
    if (_dashLeft > 0) return "Dash";
    if (_dodgeLeft > 0) return "Dodge";
    if (!_grounded) return "Jump";
    if (_crawling) return "Crawl";
    if (_crouching) return "Crouch";
    if (std::abs(_body->Velocity().x) < 0.2f) return "Idle";
    return inputRun ? "Run" : "Walk";
}

void PixelCharacterController::OnUpdate() {
    // Stands before the returns below, so a strike runs out even when there is no animator or the
    // character cannot act.
    if (_strikeLeft > 0) _strikeLeft -= Time::Delta();
    if (!_animator) return;
    // The dead lie where they fell, until they come back or fade away.
    if (_character && _character->IsDead) {
        // Played only on the change, so that the clip does not restart on each frame.
        if (_animator->State() != "Dead") _animator->Play("Dead");
        return;
    }
    if (!CanAct()) return;
    const std::string_view state = _animator->State();
    // A strike or a shot plays out; locomotion takes over once it is done.
    const bool busy = (state == "Swipe" || state == "Stab") && _strikeLeft > 0;
    if (busy) return;
    const std::string_view want = LocomotionState();
    // "Shoot" may stay while the character stands still; any other locomotion replaces it.
    if (state != want && !(state == "Shoot" && want == "Idle")) _animator->SetTrigger(want);
}

void PixelCharacterController::OnLateUpdate() {
    if (_visual) _visual->SetLocalScale({static_cast<float>(_facing), 1});
    if (!_aimArm || !inputLook || _strikeLeft > 0 || _crawling || !CanAct()) return;
    // The arm hangs straight down at rotation 0; in the mirrored figure x runs the other way.
    const Vec2 aim = AimDirection();
    // Aiming level to the right gives 0 + 90 = 90. Aiming level to the left, `_facing` turns x
    // back to positive and the result is 90 again, which the mirrored figure shows pointing left.
    _aimArm->SetLocalRotation(Vec2{aim.x * _facing, aim.y}.Angle() + 90);
}

Vec2 PixelCharacterController::AimDirection() const {
    if (inputLook) {
        const Vec2 from = _aimArm ? _aimArm->Position() : Position();
        const Vec2 aim = inputTarget - from;
        // A target within 0.01 of the arm gives no usable direction, so the shot goes straight
        // ahead instead.
        if (aim.SquaredLength() > 1e-4f) return aim.Normalized();
    }
    return {static_cast<float>(_facing), 0};
}

}  // namespace sandlark::arcade_modes::pixel_action
