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
    /// Where the joint ties the body to the anchor.
    virtual Vec2 PinPoint(Vec2 anchorPosition, const RigidBody& /*body*/) const { return anchorPosition; }

    Ref<Joint> _joint;
};

/// Its joint is a fixed one, which holds the body still. It is pinned at the body, which it holds as well as at the
/// anchor: across the length of a bar, the solver would weld a light body so inexactly that it went wild.
class FixedEmptyObject final : public JointedEmptyObject {
    Vec2 PinPoint(Vec2 anchorPosition, const RigidBody& body) const override;
};

/// Its joint is a hinge, around which the body swings.
class RotatedEmptyObject final : public JointedEmptyObject {};

}  // namespace sandlark::world
