/*
 * Turns the player's dragging, selecting and dropping of one limb into changes of the whole
 * ragdoll. While a limb is dragged, the limbs joined to it are made light so that they follow, and
 * pulling it too far makes its handle grab the ragdoll. Dropping it undoes both. A pinned limb can
 * set off the same grab through the strain on its joint.
 */
#include "world/ragdolls/DragRagdoll.h"

#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/active_ragdoll/RagdollHandle.h"
#include "world/placement/Enclosure.h"
#include "world/ragdolls/Balancer.h"

namespace sandlark::world {

void DragRagdoll::Describe(Fields& fields) {
    TriggerDragableEntity::Describe(fields);
    FIELDS(_selfJoint, _parentPart, _childPart, _handle);
}

void DragRagdoll::Construct(Ref<core::IEntity> parent, std::vector<Ref<RigidBody>> allBodies, Color selectColor) {
    _parent = parent;
    _allBodies = std::move(allBodies);
    _color = selectColor;
    // The tint must be read before the first selection, or the selection colour would be taken for
    // the skin's own.
    if (_spriteRenderer) _tint = _spriteRenderer->GetColor();
}

void DragRagdoll::DragStarted() {
    TriggerDragableEntity::DragStarted();
    if (!_handle) return;
    _handle->StartGrab();
    _handle->Disable(0.1f);
}

void DragRagdoll::OnDrag(Vec2 newPosition) {
    TriggerDragableEntity::OnDrag(Enclosure::NearestInside(_parent->Transform(), newPosition));
    if (_parentPart) _parentPart->OnNearPartDraged();
    // Measured from the point asked for, not the one moved inside the enclosure, so pulling
    // against a wall counts too.
    if (_handle && Distance(newPosition, Object().Position()) > GrabDistance) _handle->GrabRagdoll();
    for (const Ref<DragRagdoll>& child : _childPart) child->OnNearPartDraged();
}

// Spreads up to the parent and down to the children. The scale is set before the calls go on, so a
// limb that is reached again returns at once; without that check, parent and child would call each
// other for ever. A limb with no parent ends the spread.
void DragRagdoll::OnNearPartDraged() {
    if (!_parentPart || !_hasGravity || !_selfJoint || !_selfJoint->Enabled()) return;
    if (_rigidbody->GravityScale() == MinGravity) return;
    _rigidbody->SetGravityScale(MinGravity);
    _parentPart->OnNearPartDraged();
    for (const Ref<DragRagdoll>& child : _childPart) child->OnNearPartDraged();
}

void DragRagdoll::OnDrop() {
    TriggerDragableEntity::OnDrop();
    if (_handle && _handle->IsRagdollGrabed()) {
        _handle->ReleaseRagdoll();
    } else if (_handle) {
        _handle->ReleaseHandle(1);
    }
    // The lightness may have spread well beyond the neighbours, so all bodies get their weight
    // back.
    if (_hasGravity) SetGravityScale(_allBodies, 1);
}

void DragRagdoll::OnSelected() {
    // Starts from the stored tint, so selecting twice does not darken the limb twice.
    if (_spriteRenderer) _spriteRenderer->SetColor(_tint * _color);
}

void DragRagdoll::OnReseted() {
    if (_spriteRenderer) _spriteRenderer->SetColor(_tint);
}

void DragRagdoll::OnFixedUpdate() {
    if (IsPositionFixed() && _parent) CheckStrain();
    if (IsDragging()) OnDragged();
}

void DragRagdoll::CheckStrain() {
    const bool isStrained = _selfJoint && _selfJoint->ReactionForce().Length() > MaxStrain;
    // One step without strain starts the count again, so short jerks do not add up.
    _elapsedTime = isStrained ? _elapsedTime + Time::FixedDelta : 0;
    if (_elapsedTime > MaxStrainTime && _handle) _handle->GrabRagdoll();
}

}  // namespace sandlark::world
