/*
 * Turns taps into the ragdoll's flight in two phases that share one input event. The first tap
 * reaches `OnReady`, which frees the bodies, starts the gates and swaps its own subscription for
 * that of `OnClicked`; later taps only jump. `OnFinished` ends the second phase and
 * `ReturnStartingPosition` arms the first again. The two flags record which subscription is live.
 */
#include "arcade_modes/flappy/RagdollMovement.h"

#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "core/input/FlappyInput.h"
#include "core/sound/ISoundMaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace sandlark::arcade_modes::flappy {

void RagdollMovement::Describe(Fields& fields) {
    FIELDS(_tapForce, _rigidbody);
}

void RagdollMovement::Construct(Ref<ObstacleGenerator> obstacleGenerator, Ref<core::IFlappyInput> input,
                                std::span<const Ref<RigidBody>> allBodies, Ref<core::ISoundMaster> soundMaster) {
    _input = Require(input, "input");
    // The main body is a field of its own, but the list must hold at least one body; the refs are
    // copied, so the span may end with the call.
    if (allBodies.empty()) throw ArgumentError("allBodies");
    _allBodies.assign(allBodies.begin(), allBodies.end());
    _obstacleGenerator = Require(obstacleGenerator, "obstacleGenerator");
    _soundMaster = Require(soundMaster, "soundMaster");
    SubscribeOnReady();
}

void RagdollMovement::OnReady() {
    for (const Ref<RigidBody>& body : _allBodies) body->SetKinematic(false);
    _rigidbody->SetKinematic(false);
    _obstacleGenerator->OnStarted();
    // Called directly, since `_canJump` may still be false from the last run.
    Jump();
    _input->Clicked.Remove(&_onReadyHandler);
    _needUnsubscribeOnReady = false;
    _input->Clicked.Add(&_onClickedHandler, [this] { OnClicked(); });
    _needUnsubscribeOnClicked = true;
    _canJump = true;
}

void RagdollMovement::OnClicked() {
    if (_canJump) Jump();
}

void RagdollMovement::Jump() {
    _soundMaster->Play(core::SoundType::FlappyJump);
    const Vec2 position = _rigidbody->Position();
    // Only x is drawn in: from x = 2 a tap leads to 1.6, the next to 1.28.
    _rigidbody->SetPosition(Lerp(position, Vec2{0, position.y}, Smooth));
    // The limbs too, or a fast fall of theirs would drag the lift down.
    for (const Ref<RigidBody>& body : _allBodies) body->SetVelocity({});
    _rigidbody->AddForce({0, _tapForce});
}

// `IsFlying` turns false whatever `canJump` is, because the subscription flag is cleared.
void RagdollMovement::OnFinished(bool canJump) {
    if (_needUnsubscribeOnClicked) _input->Clicked.Remove(&_onClickedHandler);
    _needUnsubscribeOnClicked = false;
    _canJump = canJump;
}

// Call it after `OnFinished`: the subscription of `OnClicked` is not ended here. No position is
// set either.
void RagdollMovement::ReturnStartingPosition() {
    _rigidbody->SetKinematic(true);
    // What the fall left in the limbs would fling them about at the start.
    for (const Ref<RigidBody>& body : _allBodies) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    SubscribeOnReady();
}

void RagdollMovement::Dispose() {
    if (!_input) return;
    if (_needUnsubscribeOnClicked) _input->Clicked.Remove(&_onClickedHandler);
    if (_needUnsubscribeOnReady) _input->Clicked.Remove(&_onReadyHandler);
    _needUnsubscribeOnClicked = _needUnsubscribeOnReady = false;
}

void RagdollMovement::SubscribeOnReady() {
    // Keeps a second call before the first tap from subscribing twice.
    if (_needUnsubscribeOnReady) return;
    _input->Clicked.Add(&_onReadyHandler, [this] { OnReady(); });
    _needUnsubscribeOnReady = true;
}

}  // namespace sandlark::arcade_modes::flappy
