#pragma once

#include "world/active_ragdoll/IFreezable.h"
#include "world/active_ragdoll/RagdollHandle.h"

namespace sandlark::world {
namespace NewRagdoll {

/// A limb of a driven ragdoll that a `Hooker` can take hold of. It snaps upright when the ragdoll gets up.
class RagdollPart final : public Component, public IFreezable {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<IRagdoll> ragdoll);

    RagdollHandle& Handle() const { return *_handle; }
    /// How far it can be pulled before the ragdoll is grabbed.
    float FreeMoveRadius() const { return _freeMoveRadius; }
    bool IsFreezed() const { return _isFreezed; }
    bool IsGrabed() const { return _isGrabed; }

    void Grab();
    void Release();
    /// For one physics step.
    void MoveTo(Vec2 point);
    void Freeze();
    void UnFreeze();
    /// Stops it and turns it as it was when constructed.
    void Reset();

private:
    static constexpr float MaxOffset = 1.5f;
    static constexpr float Speed = 40;

    Ref<RagdollHandle> _handle;
    float _freeMoveRadius = 0.25f;

    Ref<RigidBody> _rigidbody;
    Ref<IRagdoll> _ragdoll;
    float _defaultRotation = 0;
    bool _isFreezed = false;
    bool _isGrabed = false;
};

}  // namespace NewRagdoll

/// A developer's tool that reads the mouse itself: the left button drags a limb, the right one freezes it.
class Hooker final : public Component {
private:
    static Vec2 Pointer();
    static Ref<NewRagdoll::RagdollPart> PartUnderPointer();

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void LetGo();

    Ref<NewRagdoll::RagdollPart> _part;
    Vec2 _hitPoint;
};

}  // namespace sandlark::world
