/*
 * Carries out the choices made in a ragdoll's menu by passing them to the animator, attack,
 * gravity, freezing and pick-up helpers, then sets the menu's toggles to match. Those toggles are
 * also the memory: walking, sitting and floating are read back from them to decide whether a
 * choice starts or ends something. Calls to the ragdoll itself are skipped when there is none.
 */
#include "world/ragdolls/RagdollActionHandler.h"

#include "core/entities/Entity.h"
#include "engine/scene/SceneObject.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/items/IActiveHandler.h"
#include "world/items/IGravityChanger.h"
#include "world/ragdolls/AutoPickUp.h"
#include "world/ragdolls/RagdollAnimator.h"
#include "world/weapons/combat/AttackHandler.h"

namespace sandlark::world {

using namespace core;

RagdollActionHandler::RagdollActionHandler(IRagdollAnimator& animator, IActionStates& actionStatesList,
                                           IAttackHandler& attackHandler, IGravityChanger& gravityChanger,
                                           IActiveHandler& activeHandler, std::vector<Ref<SceneObject>> allParts,
                                           IAutoPickUp& autoPickUp, Ref<IRagdoll> ragdoll)
    : MenuActionsHandler(actionStatesList),
      _animator(animator),
      _attackHandler(attackHandler),
      _gravityChanger(gravityChanger),
      _activeHandler(activeHandler),
      _allParts(std::move(allParts)),
      _autoPickUp(autoPickUp),
      _ragdoll(ragdoll) {
    // The toggle must match the pick-up's setting before the first choice is made.
    ShowAutoPickUp();
}

void RagdollActionHandler::OnAction(Actions action, Ref<ISelectedEntity> entity, float radius) {
    switch (action) {
        case Actions::None:
            // Choosing nothing ends an attack, and with it any walking or sitting.
            return StopAttack();
        case Actions::AutoAttack:
            _attackHandler.Attack(radius);
            return _states.ChangeState(_states.AutoAttack(), true);
        case Actions::Clean:
            return Clean(entity);
        case Actions::Walk:
            return Walk();
        case Actions::Sit:
            return Sit();
        case Actions::CleanAnim:
            return CleanAnimation();
        case Actions::ChangedRadius:
            _attackHandler.ChangeRadius(radius);
            return _states.ChangeRadius(radius);
        case Actions::AutoPickUp:
            _autoPickUp.Switch();
            return ShowAutoPickUp();
        default:
            // Actions not handled here fall to the base class, which shares the overridden methods
            // below.
            return MenuActionsHandler::OnAction(action, entity, radius);
    }
}

void RagdollActionHandler::Active() {
    // The toggle follows what the callback reports, not the choice itself. The callback holds
    // `this`, so the handler must live for as long as it may be called.
    _activeHandler.OnActive([this](bool isArmed) { _states.ChangeState(_states.Active(), isArmed); });
}

void RagdollActionHandler::Clean(Ref<ISelectedEntity> /*entity*/) {
    // Also ends walking and sitting, through `CleanAnimation`.
    StopAttack();
    // The frozen limb need not be the selected one.
    for (const Ref<SceneObject>& part : _allParts) {
        if (const auto limb = part->GetComponent<ISelectedEntity>()) limb->OnUnFreezed();
        part->SetLocalScale({1, 1});
    }
    if (_ragdoll) _ragdoll->OnUnFreeze();
    _gravityChanger.EnableGravity();
    // An enabled toggle means that the ragdoll floats. It has to be asked before `_states.Clean()`
    // touches the toggles.
    if (_ragdoll && _states.ChangeGravity().IsEnabled()) _ragdoll->Fall();
    _states.Clean();
    _autoPickUp.Enable();
    // Comes after both the toggles' cleaning and `Enable`, so the menu shows the pick-up's final
    // setting.
    ShowAutoPickUp();
}

void RagdollActionHandler::Freeze(Ref<ISelectedEntity> entity) {
    if (entity->IsFreezed()) {
        entity->OnUnFreezed();
        if (_ragdoll) _ragdoll->OnUnFreeze();
    } else {
        entity->OnFreezed();
        if (_ragdoll) _ragdoll->OnFreeze();
    }
    // Asks the limb again after the change, so the toggle shows its real state.
    _states.ChangeState(_states.Freeze(), entity->IsFreezed());
}

void RagdollActionHandler::ChangeGravity() {
    // The toggle is on while the ragdoll floats, so `floats` is the state before this choice, and
    // its opposite is stored at the end.
    const bool floats = _states.ChangeGravity().IsEnabled();
    if (floats) {
        _gravityChanger.EnableGravity();
        if (_ragdoll) _ragdoll->Fall();
    } else {
        _gravityChanger.DisableGravity();
        if (_ragdoll) _ragdoll->DisableAllHandles();
    }
    _states.ChangeState(_states.ChangeGravity(), !floats);
}

void RagdollActionHandler::Flip() {
    Log::Info("---------");
}

void RagdollActionHandler::StopAttack() {
    _states.ChangeState(_states.AutoAttack(), false);
    _attackHandler.Reset();
    CleanAnimation();
}

void RagdollActionHandler::Walk() {
    // A second choice of walking stops it.
    if (_states.Walk().IsEnabled()) return CleanAnimation();
    _animator.PlayAnimation(AnimationType::Walk);
    if (_ragdoll) _ragdoll->Walk();
    _states.ChangeState(_states.Walk(), true);
    // Walking takes over from sitting directly, without passing through idle, so the other toggle
    // has to be cleared here.
    _states.ChangeState(_states.Sit(), false);
}

void RagdollActionHandler::Sit() {
    // Must be read first, because `CleanAnimation` clears this toggle. Otherwise a seated ragdoll
    // would sit down again instead of standing up.
    const bool wasSeated = _states.Sit().IsEnabled();
    CleanAnimation();
    if (wasSeated) return;
    _animator.PlayAnimation(AnimationType::Sit);
    if (_ragdoll) _ragdoll->Sit();
    _states.ChangeState(_states.Sit(), true);
}

// The common way back to standing idle. It may be called when neither pose is on, as `StopAttack`
// does.
void RagdollActionHandler::CleanAnimation() {
    _states.ChangeState(_states.Sit(), false);
    _states.ChangeState(_states.Walk(), false);
    _animator.PlayAnimation(AnimationType::Idle);
    if (!_ragdoll) return;
    _ragdoll->Stop();
    _ragdoll->StandUp();
}

// Call it after every change to the pick-up, whose own setting is the one that counts.
void RagdollActionHandler::ShowAutoPickUp() {
    _states.ChangeState(_states.AutoPickUp(), _autoPickUp.IsAutoPickUpOn());
}

}  // namespace sandlark::world
