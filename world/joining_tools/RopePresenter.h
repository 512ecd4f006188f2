#pragma once

#include "world/joining_tools/ToolPresenter.h"

namespace sandlark {
class HingeJoint;
class LineRenderer;
}  // namespace sandlark

namespace sandlark::world {

/// One link of a rope. It lies along its own vertical axis and hangs from the link before it.
class RopePiecePresenter final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<HingeJoint> RopeJoint() const { return _hingeJoint; }
    Ref<RigidBody> RopeRigidbody() const { return _rigidbody; }
    float Size() const { return _size; }

private:
    Ref<HingeJoint> _hingeJoint;
    Ref<RigidBody> _rigidbody;
    float _size = 1;
};

/// A chain of pieces that goes slack but does not stretch.
class RopePresenter final : public ToolPresenter {
public:
    void Describe(Fields& fields) override;

    /// A hinge, connected to nothing. Laying the rope does not need it.
    void GetJoint(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody) override;

private:
    void OnLateUpdate() override;

    void Join(const ToolSpan& span) override;
    void Lay(const ToolSpan& span);
    /// A new joint on the body that lasts as long as the rope.
    template <class T>
    T& AddJoint(RigidBody& body);

    Ref<RopePiecePresenter> _ropePiecePresenter;
    /// Runs behind the pieces, to fill the gaps that a whipped rope shows.
    Ref<LineRenderer> _strand;

    std::vector<Ref<RopePiecePresenter>> _rope;
};

}  // namespace sandlark::world
