#pragma once

#include "core/entities/Entity.h"
#include "engine/base/Math.h"

namespace sandlark {
class RigidBody;
class SpriteRenderer;
class TargetJoint;
}  // namespace sandlark

namespace sandlark::core {

/// Something that the pointer can take hold of.
class IDragEntity {
public:
    virtual ~IDragEntity() = default;

    virtual void DragStarted() = 0;
    /// The pointer is at that point of the world.
    virtual void OnDrag(Vec2 newPosition) = 0;
    virtual void OnDrop() = 0;
    /// Tells whether the next drag or drop may set its gravity.
    virtual void SwitchGravity(bool isEnabled) = 0;
};

/// An entity that is dragged by moving its body after the pointer.
class DragableEntity : public Entity, public virtual IDragEntity {
public:
    static constexpr float Damping = 1;
    static constexpr float Frequency = 5;

    void Describe(Fields& fields) override;

    bool IsDragging() const { return _isDragging; }
    /// Where it was last dragged to.
    Vec2 NewPos() const { return _newPos; }
    float DraggingSpeed() const { return _draggingSpeed; }
    bool HasGravity() const { return _hasGravity; }

    void OnFreezed() override;
    void OnUnFreezed() override;
    void DragStarted() override {}
    void OnDrag(Vec2 newPosition) override;
    void OnDrop() override;
    void SwitchGravity(bool isEnabled) final { _hasGravity = isEnabled; }

protected:
    /// The gravity scale during a drag, which makes things sag a little.
    static constexpr float MinGravity = 0.2f;

    /// A subclass calls this in every physics step.
    virtual void OnDragged();
    /// Where the drag takes the body in one physics step.
    Vec2 NextDragPoint() const;
    void SetSelectedColor() {}
    void ResetSelect();

    Ref<RigidBody> _rigidbody;
    /// May be none.
    Ref<SpriteRenderer> _spriteRenderer;
    Color _color;
    /// The share of the remaining way that it covers, per second.
    float _draggingSpeed = 18;
    bool _hasGravity = true;
    bool _isDragging = false;
    Vec2 _newPos;
};

/// Something that has two ways of being dragged.
class ITriggerDragableEntity {
public:
    virtual ~ITriggerDragableEntity() = default;

    /// True pulls the body by a target joint instead of moving it.
    virtual void SetTargetJoint2D(bool value) = 0;
};

/// A draggable entity that can also be pulled by a joint, which lasts for one drag.
class TriggerDragableEntity : public DragableEntity, public virtual ITriggerDragableEntity {
public:
    bool IsTriggerJoint() const { return _isTriggerJoint; }
    void SetTargetJoint2D(bool value) override { _isTriggerJoint = value; }

    void OnDrag(Vec2 newPosition) override;
    void OnDrop() override;

protected:
    void OnDragged() override;

private:
    /// Of the joint that pulls the body; the frequency in hertz.
    static constexpr float _damping = 1;
    static constexpr float _frequency = 20;

    Ref<TargetJoint> _targetJoint2D;
    bool _isTriggerJoint = false;
};

}  // namespace sandlark::core
