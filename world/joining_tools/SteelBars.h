#pragma once

#include <optional>

#include "world/joining_tools/ToolPresenter.h"

namespace sandlark {
class BoxCollider;
class LineRenderer;
}  // namespace sandlark

namespace sandlark::world {

/// A straight rod with a joint at either end.
class BarPresenter : public ToolPresenter {
public:
    void Describe(Fields& fields) override;

protected:
    void Join(const ToolSpan& span) override;

    /// The fittings at its ends.
    Ref<SceneObject> _firstPointTransform;
    Ref<SceneObject> _secondPointTransform;

private:
    void OnFixedUpdate() override { FollowHeldBodies(); }
    void OnLateUpdate() override { FollowHeldBodies(); }
    void FollowHeldBodies();

    Ref<Joint> _firstJoint;
    Ref<Joint> _secondJoint;
    Ref<BoxCollider> _collider;
    Ref<LineRenderer> _lineRenderer;

    bool _isAnchored = false;
    /// Of the bodies at its ends, when it was fastened.
    Vec2 _firstScale;
    Vec2 _secondScale;
};

/// A bar that makes one rigid thing of the two bodies, until a great force between them snaps it.
class SteelBarPresenter : public BarPresenter {
public:
    void Describe(Fields& fields) override;

    void GetJoint(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody) override;

protected:
    void Join(const ToolSpan& span) override;

private:
    void OnUpdate() override;

    /// None for a bar that never snaps.
    std::optional<float> _breakForce;
};

/// The same, of a steel that never snaps.
class ToughSteelBarPresenter final : public SteelBarPresenter {
    void Join(const ToolSpan& span) override;
};

/// A bar on which both bodies turn freely.
class FreeSteelBarPresenter final : public BarPresenter {
    void Join(const ToolSpan& span) override;
};

}  // namespace sandlark::world
