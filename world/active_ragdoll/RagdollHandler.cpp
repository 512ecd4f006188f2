/*
 * Switches a ragdoll between standing, where handles pull its limbs to the skeleton, and lying
 * limp. Falling, being grabbed, fainting and dying all go through DisableAllHandles. The way back
 * is a routine that waits for the hip to rest and then calls EnableAllHandles, which refuses if
 * the ragdoll is dead or has fainted. Construct must run before anything else, as it hands the
 * handles, parts and hip their ragdoll.
 */
#include "world/active_ragdoll/RagdollHandler.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/HingeHandler.h"
#include "world/active_ragdoll/HipHandler.h"
#include "world/active_ragdoll/Hooker.h"
#include "world/active_ragdoll/SkeletonPoser.h"

namespace sandlark::world {

void RagdollHandler::Describe(Fields& fields) {
    FIELDS(_weight, _handles, _activeRagdollParent, _poser, _animator);
}

void RagdollHandler::Construct() {
    _isStanding = true;
    _handAnimation.emplace(_animator, *this);
    for (const Ref<RagdollHandle>& handle : _handles) handle->Construct(_weight, this);

    const auto colliders = Object().GetComponentsInChildren<Collider>();
    _layerHandler = LayerHandler(colliders);
    Physics::IgnoreCollisions(colliders);
    _hingHandlers = Object().GetComponentsInChildren<HingeHandler>();
    _ragdollParts = Object().GetComponentsInChildren<NewRagdoll::RagdollPart>();
    // Losing a limb is fatal.
    for (const Ref<HingeHandler>& hinge : _hingHandlers) hinge->JointBroke.Add(this, &RagdollHandler::Die);
    for (const Ref<NewRagdoll::RagdollPart>& part : _ragdollParts) part->Construct(this);
    for (const auto& part : Object().GetComponentsInChildren<IConstructable>()) part->Construct();

    SetRagdollNoCollision();
    // Constructing the handles marked them all as in use, so the hands can be freed only after
    // that.
    FreeHands();
    _poser->Construct();
    // This comes last because it calls Fall at once if there is no ground, and a fall needs the
    // handles, the layers and the standing flag to be set up.
    _activeRagdollParent->Construct(this);
}

void RagdollHandler::Test() {
    _handles = Object().GetComponentsInChildren<RagdollHandle>();
}

Coroutine RagdollHandler::PlayAttackAnimation(core::ItemsType weaponType, int variant) {
    UseHands();
    return _handAnimation->PlayAttackAnimation(PoseFamilyOf(weaponType), variant);
}

void RagdollHandler::CleanAnimation() {
    FreeHands();
    _handAnimation->Clean();
}

void RagdollHandler::Sit() {
    _activeRagdollParent->Sit();
}

void RagdollHandler::StandUp() {
    _activeRagdollParent->StandUp();
}

void RagdollHandler::Walk() {
    if (_isDead) return;
    StandUp();
    // The flag outlasts a fall, so that the ragdoll walks on once it is up again.
    _isWalking = true;
    _activeRagdollParent->Go();
}

void RagdollHandler::Stop() {
    if (_isDead) return;
    _isWalking = false;
    _activeRagdollParent->Stop();
}

void RagdollHandler::OnFreeze() {
    _activeRagdollParent->Freeze();
}

void RagdollHandler::OnUnFreeze() {
    if (!_isDead) _activeRagdollParent->UnFreeze();
}

void RagdollHandler::OnGrab() {
    _isGrabed = true;
    DisableAllHandles();
    // A ragdoll in someone's grip must not get up, however still it is held. OnRelease starts the
    // wait afresh.
    _restWait.Stop();
}

void RagdollHandler::OnRelease() {
    _isGrabed = false;
    SetRagdollCollision();
    if (!_isDead) StartWaitingForBodyToStop();
}

void RagdollHandler::Fall() {
    // Further calls during a fall do not restart the wait. The flag is cleared when that wait
    // ends.
    if (std::exchange(_isFalling, true)) return;
    DisableAllHandles();
    StartWaitingForBodyToStop();
}

void RagdollHandler::Die() {
    // Nothing here resets this, so a wait that ends later no longer gets the ragdoll up.
    _isDead = true;
    DisableAllHandles();
}

void RagdollHandler::DisableAllHandles() {
    _activeRagdollParent->Disable();
    // The handles check this in each physics step, and leave the skeleton's bones unscaled while
    // it is false.
    _isStanding = false;
    for (const Ref<RagdollHandle>& handle : _handles) handle->Disable(1);
    SetRagdollCollision();
}

void RagdollHandler::EnableAllHandles() {
    if (_isDead || _hasFainted) return;
    _isStanding = true;
    _activeRagdollParent->Enable();
    for (const Ref<NewRagdoll::RagdollPart>& part : _ragdollParts) part->Reset();
    _poser->GetUp();
    for (const Ref<RagdollHandle>& handle : _handles) handle->Enable(RecoveryTime);
    // Enabling the hip ended in its Stop, so a walk that was under way has to be started again.
    if (_isWalking) Walk();
    // The loop above switched on every handle, including those of free hands; this puts the hands
    // back to their last setting.
    SetHandsEnabled(_handsEnabled);
    SetRagdollNoCollision();
}

void RagdollHandler::Flinch(Vec2 velocity) {
    if (!_isStanding || _isDead) return;
    _activeRagdollParent->Shove(velocity);
    _poser->Flinch(velocity);
}

void RagdollHandler::Faint() {
    _hasFainted = true;
    DisableAllHandles();
}

void RagdollHandler::ComeRound() {
    // A wait that ran out during the faint had no effect, so a new one is needed. Without a faint
    // this does nothing.
    if (std::exchange(_hasFainted, false)) StartWaitingForBodyToStop();
}

void RagdollHandler::SetPartEnabled(RagdollPartType type, bool isEnabled) {
    if (const Ref<RagdollHandle> handle = HandleOf(type)) {
        // ReleaseHandle would not do here, since a hand that is being taken into use is still
        // marked as free.
        isEnabled ? handle->Enable(HandTime) : handle->Disable(HandTime);
        handle->SetUsing(isEnabled);
    }
}

void RagdollHandler::OnDestroy() {
    // A limb that has broken off is no longer below this object.
    for (const Ref<HingeHandler>& hinge : _hingHandlers) {
        if (hinge && !hinge->Object().IsWithin(Object())) Destroy(hinge->Object());
    }
}

Ref<RagdollHandle> RagdollHandler::HandleOf(RagdollPartType type) const {
    for (const Ref<RagdollHandle>& handle : _handles) {
        if (handle->Type() == type) return handle;
    }
    return {};
}

void RagdollHandler::SetHandsEnabled(bool enabled) {
    // Remembered even while the ragdoll is limp, for EnableAllHandles to apply.
    _handsEnabled = enabled;
    SetPartEnabled(RagdollPartType::RightHand, enabled);
    SetPartEnabled(RagdollPartType::LeftHand, enabled);
}

void RagdollHandler::Look(bool right) {
    _isLookingRight = right;
    _activeRagdollParent->SetLookSide(right ? 1 : -1);
    _handAnimation->RepeatLastAnimation();
}

void RagdollHandler::StartWaitingForBodyToStop() {
    // Stopping the previous wait keeps two of them from running side by side.
    _restWait.Stop();
    _restWait = StartCoroutine(WaitForBodyToStop());
}

Routine RagdollHandler::WaitForBodyToStop() {
    // The rig needs a handle of the hip type, as the result is used unchecked.
    const Ref<RagdollHandle> hip = HandleOf(RagdollPartType::Hip);
    Vec2 previous = hip->Object().Position();
    for (float elapsed = 0; elapsed < RestTime;) {
        co_await NextFrame();
        const Vec2 position = hip->Object().Position();
        const bool rests = Distance(position, previous) < RestDistance && _activeRagdollParent->CanStand();
        // One frame of movement, or without ground in reach, starts the count again: after 0.9
        // seconds of rest and a jolt, a full second is still to go.
        elapsed = rests ? elapsed + Time::Delta() : 0;
        previous = position;
    }
    if (!_isGrabed) EnableAllHandles();
    // Cleared even if the ragdoll stayed down, so that a later Fall is not ignored.
    _isFalling = false;
}

void KnockOffItsFeet(const RigidBody& limb) {
    const Ref<IRagdoll> ragdoll = limb.Object().GetComponentInParent<IRagdoll>();
    // A frozen limb is static, so a blow to it does not bring the ragdoll down. Nor does anything
    // happen to a body without a driver or to one that is already limp.
    if (ragdoll && ragdoll->IsStanding() && limb.Type() == BodyType::Dynamic) ragdoll->Fall();
}

}  // namespace sandlark::world
