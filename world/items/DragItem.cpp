#include "world/items/DragItem.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/IRagdoll.h"
#include "world/items/Hook.h"
#include "world/placement/BlockGrid.h"
#include "world/placement/Enclosure.h"

namespace sandlark::world {
namespace {

/// Units a second. It also bounds the force with which a dragged thing presses on what is in its way.
constexpr float MaxHookSpeed = 40;
/// Seconds in which a holder's hands go slack, and in which they take up their pose again.
constexpr float SlackenTime = 0.1f;
constexpr float RecoverTime = 1;

}  // namespace

void DragItem::Describe(Fields& fields) {
    TriggerDragableEntity::Describe(fields);
    FIELDS(_hookTemplate);
}

void DragItem::Construct() {
    _ragdollHandles.clear();
    _joints.clear();
    if (!_dragerItemBody2D) _dragerItemBody2D = _rigidbody;
    _draggingSpeed = Speed;
    // The item's gravity is for its menu to switch, and the hook has none.
    SwitchGravity(false);
}

void DragItem::OnDrag(Vec2 newPosition) {
    // A thing that was put away in mid-drag, like an outfit that has been put on, is not taken up again.
    if (!IsLive()) return;
    _pointer = Enclosure::NearestInside(Object(), newPosition);
    if (IsBlock()) {
        DragBlock(_pointer);
    } else {
        DragOnHook(newPosition);
    }
    _isDrag = true;
}

void DragItem::DragBlock(Vec2 position) {
    _dragerItemBody2D->SetKinematic(true);
    Object().SetPosition(DraggingGrid.Snap(position));
}

void DragItem::DragOnHook(Vec2 position) {
    if (!_hookObject) {
        _hookObject = CreateHook(position);
        _hookObject->Carry();
    }
    if (IsHeld() && PullOnHands() > MinForceToGrab) _ragdollHandles.front()->GrabRagdoll();
    _rigidbody = _hookObject->Rigidbody();
    TriggerDragableEntity::OnDrag(position);
}

void DragItem::OnFixedUpdate() {
    if (!_hookObject) return;
    _hookObject->PrepareStep();
    _newPos = MoveTowards(_rigidbody->Position(), _pointer, MaxHookSpeed * Time::FixedDelta);
    OnDragged();
}

void DragItem::OnDrop() {
    if (IsBlock() && IsLive()) _dragerItemBody2D->SetKinematic(true);
    if (IsHeld() && _ragdollHandles.front()->IsRagdollGrabed()) {
        _ragdollHandles.front()->ReleaseRagdoll();
    } else {
        for (const Ref<IRagdollHandle>& handle : _ragdollHandles) {
            if (handle) handle->ReleaseHandle(RecoverTime);
        }
    }
    LetGoOfHook();
}

void DragItem::OnDisable() {
    if (_isDrag) LetGoOfHook();
}

void DragItem::LetGoOfHook() {
    DestroyHook(std::exchange(_hookObject, nullptr));
    TriggerDragableEntity::OnDrop();
    _isDrag = false;
}

Ref<Hook> DragItem::CreateHook(Vec2 position) {
    for (const Ref<IRagdollHandle>& handle : _ragdollHandles) {
        if (!handle) continue;
        handle->StartGrab();
        handle->Disable(SlackenTime);
    }
    if (IsBlock() && _dragerItemBody2D->IsKinematic()) _dragerItemBody2D->SetKinematic(false);

    const Ref<Hook> hook = Instantiate(_hookTemplate, position);
    hook->Construct(_dragerItemBody2D, IsTriggerJoint() ? BodyType::Dynamic : BodyType::Kinematic);
    return hook;
}

void DragItem::DestroyHook(Ref<Hook> hook) {
    if (!hook) return;
    if (_rigidbody == hook->Rigidbody()) _rigidbody = _dragerItemBody2D;
    sandlark::Destroy(hook->Object());
}

void DragItem::OnPickedUp(std::vector<Ref<HingeJoint>> joints, Ref<IRagdoll> ragdoll) {
    _joints = std::move(joints);
    if (!ragdoll) return;
    for (const RagdollPartType hand : {RagdollPartType::LeftHand, RagdollPartType::RightHand}) {
        _ragdollHandles.push_back(ragdoll->GetRagdollHandle(hand));
    }
}

bool DragItem::IsHeld() const {
    return !_joints.empty() && !_ragdollHandles.empty() && _ragdollHandles.front();
}

float DragItem::PullOnHands() const {
    const float first = _joints[0]->ReactionForce().Length();
    return _joints.size() < 2 ? first : std::max(first, _joints[1]->ReactionForce().Length());
}

}  // namespace sandlark::world
