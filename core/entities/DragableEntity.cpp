/*
 * Moves an entity's body after the pointer. `OnDrag` only records the target, `OnDragged` covers
 * part of the way in each physics step, and `OnDrop` ends the drag. The trigger variant can
 * instead steer a temporary joint towards the same intermediate points.
 */
#include "core/entities/DragableEntity.h"

#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::core {

void DragableEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    FIELDS(_rigidbody, _spriteRenderer, _color, _draggingSpeed, _hasGravity);
}

void DragableEntity::OnFreezed() {
    Entity::OnFreezed();
    // A static body is not moved by forces; the flag set by the base call also stops `OnDragged`
    // from moving it.
    _rigidbody->SetType(BodyType::Static);
}

void DragableEntity::OnUnFreezed() {
    Entity::OnUnFreezed();
    _rigidbody->SetType(BodyType::Dynamic);
}

void DragableEntity::OnDrag(Vec2 newPosition) {
    _isDragging = true;
    _newPos = newPosition;
    if (_hasGravity) _rigidbody->SetGravityScale(MinGravity);
}

void DragableEntity::OnDrop() {
    _isDragging = false;
    if (_hasGravity) _rigidbody->SetGravityScale(1);
}

void DragableEntity::OnDragged() {
    if (_isDragging && !IsFreezed()) _rigidbody->MovePosition(NextDragPoint());
}

Vec2 DragableEntity::NextDragPoint() const {
    // Covers a share of the remaining way, so the body slows as it nears the target. At speed 18
    // and a step of 0.02 s the share is 0.36: from 0 towards 10 it reaches 3.6, then 5.904.
    return Lerp(_rigidbody->Position(), _newPos, _draggingSpeed * Time::FixedDelta);
}

void DragableEntity::ResetSelect() {
    if (_spriteRenderer) _spriteRenderer->SetColor(Color::White());
}

void TriggerDragableEntity::OnDrag(Vec2 newPosition) {
    if (!_isTriggerJoint) return DragableEntity::OnDrag(newPosition);
    // Stored before the early return, so that a joint that already exists follows the new target.
    _newPos = newPosition;
    if (_targetJoint2D) return;
    _isDragging = true;
    _targetJoint2D = _rigidbody->Object().AddComponent<TargetJoint>();
    _targetJoint2D->SetDampingRatio(_damping);
    _targetJoint2D->SetFrequency(_frequency);
}

// The way of dragging may have changed since the drag began; either way it must let go.
void TriggerDragableEntity::OnDrop() {
    if (!_isTriggerJoint) DragableEntity::OnDrop();
    _isDragging = false;
    // Empties the field as well, so that the next drag adds a new joint.
    sandlark::Destroy(std::exchange(_targetJoint2D, nullptr));
}

void TriggerDragableEntity::OnDragged() {
    if (!_isTriggerJoint) return DragableEntity::OnDragged();
    if (_isDragging && _targetJoint2D) _targetJoint2D->SetTarget(NextDragPoint());
}

}  // namespace sandlark::core
