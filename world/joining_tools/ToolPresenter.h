#pragma once

#include "core/entities/ContentTypes.h"
#include "core/entities/Entity.h"
#include "engine/base/Math.h"

namespace sandlark {
class Joint;
class RigidBody;
}  // namespace sandlark

namespace sandlark::world {

class IEmptyObject;

/// What a tool joins, and at which points of the world.
struct ToolSpan {
    bool IsEmpty() const { return !secondBody; }
    /// That of the heavier body. A tool's own mass follows it, since joints give way between very unequal bodies.
    float Load() const;

    Ref<RigidBody> firstBody;
    /// None where the tool ends in empty space.
    Ref<RigidBody> secondBody;
    Vec2 start;
    Vec2 end;
};

/// The base of the rope and the bars.
class ToolPresenter : public core::Entity, public core::IItemType<core::ToolsType> {
public:
    void Describe(Fields& fields) override;

    core::ToolsType Type() const override { return _type; }

    using Entity::Construct;
    /// Joins the bodies. `destroying` is run when the tool is taken down.
    void Construct(const ToolSpan& span, Action destroying);
    void Destroy() override { DestroyTool(); }
    void DestroyTool();
    /// Adds the joint that the kind has on the first body itself, if any. It lasts as long as the tool.
    virtual void GetJoint(Ref<RigidBody> /*firstBody*/, Ref<RigidBody> /*secondBody*/) {}

protected:
    virtual void Join(const ToolSpan& span) = 0;
    /// Sets the anchor and joins the bodies, in place of any earlier joints.
    void Fasten(const ToolSpan& span);

    /// The anchor for an end in empty space.
    Ref<IEmptyObject> _emptyObject;
    /// Those that it has added to the bodies; they go with the tool.
    std::vector<Ref<Joint>> _connectingJoints;

private:
    void RemoveConnectingJoints();

    core::ToolsType _type = core::ToolsType::Default;
    Action _destroying;
};

}  // namespace sandlark::world
