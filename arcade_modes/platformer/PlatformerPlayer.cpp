/*
 * Runs the hero from input through movement, death and a single revive to the exit. The steering
 * is stored each frame and turned into a new position in each physics step, while jump and attack
 * arrive as input events. Obstacle contacts and calls to Die both end in DamageHandler, which
 * frees the limbs and offers the revive through the HUD; finishing the level closes that path for
 * good. PlatformerPlayerPresenter owns most of the parts and constructs them in an order that
 * matters. Death is flagged both in DamageHandler and in PlatformerPlayerMovement, and a revive
 * clears both.
 */
#include "arcade_modes/platformer/PlatformerPlayer.h"

#include <cmath>

#include "arcade_modes/platformer/HUDPlatformerPresenter.h"
#include "arcade_modes/platformer/PlatformerLevel.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/Scenes.h"
#include "core/sound/ISoundMaster.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::platformer {

namespace {

/// The layer that a mask of one layer names.
int LayerOf(LayerMask mask) {
    // Bits of 256 give layer 8; the rounding absorbs any error of the logarithm. An empty mask
    // gives 0. With several bits set the result means nothing: 6 gives 3, which is not in the
    // mask.
    return mask.bits == 0 ? 0 : static_cast<int>(std::lround(std::log2(static_cast<double>(mask.bits))));
}

}  // namespace

void PlatformerPlayerMovement::Describe(Fields& fields) {
    FIELDS(_rigidbody, _layerMask, _legsPoint, _checkRadius, _speed, _jump);
}

void PlatformerPlayerMovement::Construct(Ref<IPlatformerInput> input, Ref<PlayerAnimator> animator,
                                         Ref<PlayerFlipper> flipper) {
    _input = Require(input, "input");
    _animator = Require(animator, "animator");
    _flipper = Require(flipper, "flipper");
    _input->Jump().Add(this, &PlatformerPlayerMovement::Jump);
    // Until a step finds a better one, this is the place a revive falls back on.
    _clearPosition = _rigidbody->Position();
    _isConstructed = true;
}

void PlatformerPlayerMovement::Resurrection() {
    _isDead = false;
    // Standing up where it fell would kill it again at once.
    if (!IsClear(_rigidbody->Position())) _rigidbody->SetPosition(_clearPosition);
}

// Tests a circle of ClearRadius around the position against the obstacle layer alone, so ordinary
// ground does not make a place unclear.
bool PlatformerPlayerMovement::IsClear(Vec2 position) const {
    return Physics::OverlapCircle(position, ClearRadius, QueryFilter{LayerMask::Of(PlayerCollisionHandler::Obstacle)})
        .empty();
}

void PlatformerPlayerMovement::Dispose() {
    if (_input) _input->Jump().Remove(this);
}

// Only stores the steering. Step uses the latest value however many physics steps fall within a
// frame, and ignores it while the hero is dead.
void PlatformerPlayerMovement::ReadInput() {
    if (_isConstructed) _targetVelocityX = _input->Horizontal();
}

// Called by the input's jump event. It probes for ground at the legs at that moment instead of
// relying on `_grounded`, and only sets the upward speed; the next Step does the moving.
void PlatformerPlayerMovement::Jump() {
    if (!_isConstructed || _isDead) return;
    const QueryFilter ground{_layerMask};
    if (!Physics::OverlapCircle(_legsPoint->Position(), _checkRadius, ground).empty()) _velocity.y = _jump;
}

// Horizontal speed is set anew from the steering each time, while vertical speed builds up through
// gravity until a surface or a jump changes it.
void PlatformerPlayerMovement::Step() {
    if (_isDead || !_isConstructed) return;
    const float seconds = Time::FixedDelta;
    _velocity.y += seconds * Physics::Gravity().y * GravityModifier;
    _velocity.x = _targetVelocityX * _speed;
    if (_targetVelocityX != 0) {
        _flipper->Flip(_targetVelocityX);
        _animator->OnMoved(std::abs(_velocity.x));
    } else {
        _animator->PlayIdle();
    }

    // Cleared before both moves, since either of them may find ground.
    _grounded = false;
    // The move is fixed before either cast, so what Move takes off the velocity shows from the
    // next step on. The sideways direction is the ground normal turned a quarter: flat ground (0,
    // 1) gives (1, 0), and a slope with normal (0.6, 0.8) gives (0.8, -0.6), downhill to the
    // right.
    const Vec2 delta = _velocity * seconds;
    // Along the ground first, which a body in the air has none of, then upright.
    Move(Vec2(_groundNormal.y, -_groundNormal.x) * delta.x, false);
    Move(Vec2(0, 1) * delta.y, true);
    // Remembered only when standing and away from obstacles, so that a revive never picks a point
    // in mid-air from here.
    if (_grounded && IsClear(_rigidbody->Position())) _clearPosition = _rigidbody->Position();
}

// Moves the body as far as the cast allows and takes from the velocity the part that runs into
// what was hit. A move of MinMoveDistance or less is made without a cast.
void PlatformerPlayerMovement::Move(Vec2 move, bool yMovement) {
    float distance = move.Length();
    if (distance > MinMoveDistance) {
        // The cast reaches ShellRadius beyond the move, so a surface just past its end is found in
        // time to keep the gap.
        const std::vector<RayHit> hits =
            Physics::Cast(*_rigidbody, move, distance + ShellRadius, QueryFilter{_layerMask});
        for (size_t index = 0; index < hits.size() && index < MaxHits; ++index) {
            Vec2 normal = hits[index].normal;
            // For a normal of length 1, 0.65 is a slope of about 49 degrees; anything steeper is a
            // wall.
            if (normal.y > MinGroundNormalY) {
                _grounded = true;
                if (yMovement) {
                    _groundNormal = normal;
                    // With x dropped, landing on a slope changes only the vertical speed and does
                    // not push the hero sideways.
                    normal.x = 0;
                }
            }
            // A negative projection means heading into the surface. Velocity (3, -2) against
            // normal (0, 1) gives -2 and leaves (3, 0); a velocity that leads away is untouched.
            const float projection = Dot(_velocity, normal);
            if (projection < 0) _velocity -= normal * projection;
            // The nearest hit wins, less the gap: a move of 0.1 with a hit at 0.05 goes 0.04. A
            // hit closer than the gap makes the distance negative, which backs the body off.
            distance = std::min(distance, hits[index].distance - ShellRadius);
        }
    }
    const float length = move.Length();
    // A move of almost no length has no direction, and dividing by it would blow up.
    const Vec2 direction = length < 0.00001f ? Vec2() : move / length;
    _rigidbody->SetPosition(_rigidbody->Position() + direction * distance);
}

void PlayerAnimator::Describe(Fields& fields) {
    FIELDS(_animator);
}

// The other triggers are reset first, so one that is still waiting cannot play after the clip
// asked for now.
void PlayerAnimator::Trigger(std::string_view name) {
    for (const std::string_view trigger : {"Idle", "Move", "Jump", "Attack"}) _animator->ResetTrigger(trigger);
    _animator->SetTrigger(name);
}

void PlayerAnimator::OnMoved(float speed) {
    Trigger("Move");
    _animator->SetFloat(Speed, speed);
}

void PlayerAnimator::OnDie() {
    _animator->SetEnabled(false);
}

void PlayerAnimator::Resurrection() {
    _animator->SetEnabled(true);
}

void PlayerFlipper::Describe(Fields& fields) {
    FIELDS(_joints, _mainBody);
}

// Must run while the joints still have their own limits. Read after a fall to the left, the
// mirrored ones would be taken for those facing right.
void PlayerFlipper::Construct() {
    _limits.clear();
    for (const Ref<HingeJoint>& joint : _joints) _limits.push_back(joint->Limits());
}

// A direction of 0 keeps the way the hero faces.
void PlayerFlipper::Flip(float direction) {
    if (direction < 0) {
        _mainBody->SetMirrored(true);
    } else if (direction > 0 && _mainBody->Mirrored()) {
        _mainBody->SetMirrored(false);
    }
}

void PlayerFlipper::FlipBonesBeforeDeath() {
    // A mirrored body turns the other way: its limits are the mirror image of those it has facing right. They are
    // set from those each time, so that a revived hero who falls again facing right has its own.
    const bool mirrored = _mainBody->Mirrored();
    for (size_t index = 0; index < _joints.size() && index < _limits.size(); ++index) {
        _joints[index]->SetLimits(mirrored ? _limits[index].Mirrored() : _limits[index]);
    }
}

PlatformerPlayerResurrection::PlatformerPlayerResurrection(Ref<IPlatformerInput> input,
                                                           Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter)
    : _input(Require(input, "input")),
      _hUDPlatformerPresenter(Require(hUDPlatformerPresenter, "hUDPlatformerPresenter")) {}

void PlatformerPlayerResurrection::Revive() {
    _input->EnableInput();
    _hUDPlatformerPresenter->ResetGame();
}

void DamageHandler::Describe(Fields& fields) {
    FIELDS(_rigidbodies);
}

// The rest pose is read here, before any death can move the limbs. `_rest` matches `_rigidbodies`
// by index, and Resurrection relies on that.
void DamageHandler::Construct(Ref<PlatformerPlayerMovement> movement, Ref<PlayerAnimator> animator,
                              Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter, Ref<PlayerFlipper> playerFlipper,
                              PlatformerPlayerResurrection* platformerPlayerResurrection,
                              Ref<core::ISoundMaster> soundMaster) {
    _movement = Require(movement, "movement");
    _animator = Require(animator, "animator");
    _hUDPlatformerPresenter = Require(hUDPlatformerPresenter, "hUDPlatformerPresenter");
    _playerFlipper = Require(playerFlipper, "playerFlipper");
    _platformerPlayerResurrection = &Require(platformerPlayerResurrection, "platformerPlayerResurrection");
    _soundMaster = Require(soundMaster, "soundMaster");
    _rest.clear();
    for (const Ref<RigidBody>& body : _rigidbodies) {
        _rest.push_back({body->Object().LocalPosition(), body->Object().LocalRotation()});
    }
}

// Each hit sounds, even on a dead hero, but the rest happens once per death. The animator goes off
// and the joint limits are set before the limbs are handed to physics.
void DamageHandler::TakeDamage() {
    if (_isFinished) return;
    _soundMaster->Play(core::SoundType::Hit);
    // The exchange sets the flag and tests its old value in one go, so later hits stop here and
    // ask for no second window.
    if (std::exchange(_isDead, true)) return;
    _animator->OnDie();
    _playerFlipper->FlipBonesBeforeDeath();
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetKinematic(false);
    _movement->OnDie();
    _hUDPlatformerPresenter->ShowLooseWindow([this] { Resurrection(); });
}

void DamageHandler::TakeDamage(Vec2 deathPoint, float appliedForce) {
    // Checked here as well, because the return inside TakeDamage would not keep the loop below
    // from throwing the limbs.
    if (_isFinished) return;
    // Comes before the impulses, because a body that is still kinematic would not react to them.
    TakeDamage();
    for (const Ref<RigidBody>& body : _rigidbodies) {
        const Vec2 away = body->Position() - deathPoint;
        const float length = away.Length();
        // Each limb gets the same strength whatever its distance: one at (3, 4) from the point
        // with force 10 gets (6, 8). A limb right on the point has no direction and gets none.
        body->AddImpulse((length < 0.00001f ? Vec2() : away / length) * appliedForce);
    }
}

// Works once per hero, since `_isResurrected` is not cleared again; a later call leaves the hero
// dead.
void DamageHandler::Resurrection() {
    if (_isResurrected) return;
    _isResurrected = true;
    _platformerPlayerResurrection->Revive();
    _isDead = false;
    _movement->Resurrection();
    // The limbs come back to their places about the main body, which stayed where the hero fell.
    for (size_t index = 0; index < _rigidbodies.size(); ++index) {
        // Taken from physics before being placed, so that gravity and the joints do not pull the
        // limb out of its pose again.
        _rigidbodies[index]->SetKinematic(true);
        SceneObject& limb = _rigidbodies[index]->Object();
        limb.SetLocalPosition(_rest[index].position);
        limb.SetLocalRotation(_rest[index].rotation);
    }
    // Switched on last, when the limbs are back in the pose the clips start from.
    _animator->Resurrection();
}

void AttackHandler::Construct(Ref<IPlatformerInput> input, Ref<PlayerAnimator> animator) {
    _input = Require(input, "input");
    _animator = Require(animator, "animator");
    // Registered under `this`, the key by which Dispose removes it.
    _input->Attack().Add(this, [this] { _animator->OnAttacked(); });
}

void AttackHandler::Dispose() {
    if (_input) _input->Attack().Remove(this);
}

void ColdWeapon::Describe(Fields& fields) {
    FIELDS(_attackLayer, _nonInteractableLayer);
}

// SetLayer takes a layer's index, not a mask, so both are converted once. Until this has run,
// Activate and Deactivate would both choose layer 0.
void ColdWeapon::Construct() {
    _enableLayer = LayerOf(_attackLayer);
    _disableLayer = LayerOf(_nonInteractableLayer);
}

void PlayerAnimatorEventListener::Describe(Fields& fields) {
    FIELDS(_coldWeapon);
    COMMAND(ActivateColdWeaponCollision);
    COMMAND(DeactivateColdWeaponCollision);
}

void PlayerAnimatorEventListener::Construct(Ref<IColdWeapon> coldWeapon) {
    _coldWeapon = Require(coldWeapon, "coldWeapon");
}

void PlayerAnimatorEventListener::ActivateColdWeaponCollision() {
    // A clip event that comes before Construct is ignored.
    if (_coldWeapon) _coldWeapon->Activate();
}

void PlayerAnimatorEventListener::DeactivateColdWeaponCollision() {
    if (_coldWeapon) _coldWeapon->Deactivate();
}

// The handler is not required: without one, contacts do nothing. The layer is looked up once here,
// not at each contact.
void PlayerCollisionHandler::Construct(Ref<DamageHandler> damageHandler) {
    _damageHandler = damageHandler;
    _obstacleLayer = Layers::Index(Obstacle);
}

void PlayerCollisionHandler::OnCollisionEnter(const Collision& collision) {
    if (_damageHandler && collision.otherCollider->Object().Layer() == _obstacleLayer) _damageHandler->TakeDamage();
}

void PlatformerPlayerPresenter::Describe(Fields& fields) {
    FIELDS(_movement, _damageHandler, _flipper, _animator, _coldWeapon, _playerAnimatorEventListener, _colliders,
           _collisionHandlers, _selfRigidbody2D, _lookPoint);
}

// Order matters: the revive object must exist before DamageHandler takes its address, and the
// weapon must know its layers before it is switched to the harmless one. Input is enabled only
// when everything that listens to it is ready.
void PlatformerPlayerPresenter::Construct(Ref<IPlatformerInput> input,
                                          Ref<IHUDPlatformerPresenter> hUDPlatformerPresenter,
                                          Ref<core::ISoundMaster> soundMaster, core::PlatformerData* data,
                                          Ref<core::ISaveLoadService> saveLoadService) {
    _data = &Require(data, "data");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _input = Require(input, "input");
    _hUDPlatformerPresenter = Require(hUDPlatformerPresenter, "hUDPlatformerPresenter");
    _collidersIgnor.emplace();
    // The hero's own parts overlap and would otherwise push one another about.
    _collidersIgnor->SetIgnoreOwnCollisions(_colliders, true);
    _resurrection.emplace(_input, _hUDPlatformerPresenter);
    _flipper.Construct();
    _damageHandler.Construct(&_movement, &_animator, _hUDPlatformerPresenter, &_flipper, &*_resurrection, soundMaster);
    _attackHandler.Construct(_input, &_animator);
    _movement.Construct(_input, &_animator, &_flipper);
    _coldWeapon->Construct();
    _coldWeapon->Deactivate();
    _playerAnimatorEventListener->Construct(_coldWeapon);
    for (const Ref<PlayerCollisionHandler>& handler : _collisionHandlers) handler->Construct(&_damageHandler);
    Object().SetLocalPosition({});
    _input->EnableInput();
}

void PlatformerPlayerPresenter::OnUpdate() {
    _movement.ReadInput();
}

void PlatformerPlayerPresenter::OnFixedUpdate() {
    _movement.Step();
}

// Takes both listeners off the input, which may outlive the hero.
void PlatformerPlayerPresenter::OnDestroy() {
    _movement.Dispose();
    _attackHandler.Dispose();
}

void PlatformerPlayerPresenter::Die(Vec2 deathPoint, float appliedForce) {
    if (appliedForce != 0) {
        _damageHandler.TakeDamage(deathPoint, appliedForce);
    } else {
        _damageHandler.TakeDamage();
    }
}

// Closes the way to harm first, so nothing can kill the hero while the exit plays. The drawn level
// number is cleared and the progress made before Save, so one save holds both.
void PlatformerPlayerPresenter::CompleteLevel() {
    _damageHandler.Finish();
    _data->RandomizedLevelNumber = 0;
    _data->OnLevelDone();
    _saveLoadService->Save();
    // Only stops Step, leaving the body to the exit's tweens. DamageHandler is not told, so IsDead
    // stays false and no limb falls.
    _movement.OnDie();
    _hUDPlatformerPresenter->ShowWinWindow();
    _input->DisableInput();
}

void PlatformerWinTrigger::Describe(Fields& fields) {
    FIELDS(_walkPoint, _jumpPoint, _hidePoint, _walkDuration, _jumpPower, _jumpDuration, _hideDuration);
}

void PlatformerWinTrigger::Construct(Ref<IPlatformerCamera> platformerCamera, core::PlatformerData* data) {
    _platformerCamera = Require(platformerCamera, "platformerCamera");
    _data = &Require(data, "data");
}

void PlatformerWinTrigger::OnTriggerEnter(Collider& other) {
    const Ref<PlatformerPlayerPresenter> hero = other.Object().GetComponent<PlatformerPlayerPresenter>();
    // A corpse pushed in wins nothing.
    if (!hero || _isFinishing || hero->IsDead() || !_data) return;
    _isFinishing = true;
    hero->CompleteLevel();
    // Set after CompleteLevel has stopped the steps, which would otherwise choose the clip anew
    // from the steering.
    hero->SetMoveAnimation();
    _platformerCamera->DisableCameraFollowing();
    core::AnalyticEvents::OnLevelComplete(NameOf(core::GameMode::Platformer_mode),
                                          std::to_string(_data->CurrentLevelNumber));

    const Ref<SceneObject> body = &hero->Object();
    const Ref<RigidBody> rigidbody = hero->SelfRigidbody2D();
    // The parts play one after another: with the default durations 0.6, 0.5 and 0.6, the hero is
    // gone after 1.7 seconds.
    Tweens::NewSequence(this)
        .Append(Tweens::MoveX(body, _walkPoint->Position().x, _walkDuration).SetEase(Ease::Linear))
        .Append(Tweens::Jump(body, _jumpPoint->Position(), _jumpPower, 1, _jumpDuration).OnComplete([hero, rigidbody] {
            // Both references are tested because the hero may have been destroyed before the hop
            // ends. The body leaves the simulation here, so the ground cannot hold it up as it
            // sinks.
            if (hero) hero->SetIdleAnimation();
            if (rigidbody) rigidbody->SetSimulated(false);
        }))
        .Append(Tweens::MoveY(body, _hidePoint->Position().y, _hideDuration).SetEase(Ease::Linear))
        .SetRealTime(false);
}

}  // namespace sandlark::arcade_modes::platformer
