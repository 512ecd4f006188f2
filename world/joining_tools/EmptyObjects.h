#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Joint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::world {

/// The anchor that holds a tool's end in empty space.
class IEmptyObject {
public:
    virtual ~IEmptyObject() = default;

    virtual Ref<RigidBody> Rigidbody() const = 0;
    /// Appears there; `body` is the one at the tool's other end.
    virtual void SetAnchor(Vec2 anchorPosition, Ref<RigidBody> body) = 0;
};

/// An anchor that holds nothing by itself.
class StaticEmptyObject : public Component, public IEmptyObject {
public:
    void Describe(Fields& fields) override;

    Ref<RigidBody> Rigidbody() const override { return _rigidbody; }
    void SetAnchor(Vec2 anchorPosition, Ref<RigidBody> body) override;

private:
    Ref<RigidBody> _rigidbody;
};

/// An anchor that holds the body by a joint of its own.
class JointedEmptyObject : public StaticEmptyObject {
public:
    void Describe(Fields& fields) override;

    void SetAnchor(Vec2 anchorPosition, Ref<RigidBody> body) override;

private:
    Ref<Joint> _joint;
};

/// Its joint is a fixed one, which holds the body still.
class FixedEmptyObject final : public JointedEmptyObject {};

/// Its joint is a hinge, around which the body swings.
class RotatedEmptyObject final : public JointedEmptyObject {};

}  // namespace sandlark::world
