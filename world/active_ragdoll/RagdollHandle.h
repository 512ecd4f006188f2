#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "world/active_ragdoll/IRagdoll.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::world {

/// How hard a ragdoll's handles pull.
struct Weight {
    void Describe(Fields& fields);
    /// The share of the way to its bone that a limb covers, per second.
    float WeightedForce() const { return FollowMultiplier * Value; }

    float Value = 1;
    float FollowMultiplier = 0;
};

/// A bone of the skeleton: where a limb ought to be.
class SkeletPart final : public Component {
public:
    Vec2 Position() const;
    float Rotation() const;
};

/// Pulls its limb towards a bone while the ragdoll stands.
class RagdollHandle final : public Component, public IRagdollHandle {
public:
    void Describe(Fields& fields) override;
    void Construct(const Weight& weight, Ref<IRagdoll> ragdoll);

    RagdollPartType Type() const { return _type; }
    SkeletPart& Bone() const { return *_bone; }
    RigidBody& Body() const { return *_rb; }
    /// False for a free hand.
    bool IsUsing() const { return _isUsing; }
    void SetUsing(bool isUsing) { _isUsing = isUsing; }

    SceneObject& Transform() const override { return Object(); }
    bool IsRagdollGrabed() const override { return _ragdoll->IsGrabed(); }
    void Enable(float time) override;
    void Disable(float disablingTime) override;
    void ReleaseHandle(float releasingTime) override;
    void StartGrab() override;
    void GrabRagdoll() override { _ragdoll->OnGrab(); }
    void ReleaseRagdoll() override { _ragdoll->OnRelease(); }

    /// The limb is knocked aside, and slowly finds its way back.
    void OnHit(Vec2 velocity);
    void AddForce(Vec2 force);
    void SwapHandleBones(RagdollHandle& other) { std::swap(_bone, other._bone); }

private:
    /// A bone that is farther away pulls no harder.
    static constexpr float MaxOffset = 1.5f;
    static constexpr float HitImpulse = 0.5f;
    static constexpr float StaggerTime = 0.5f;

    void OnLoaded() override { SetEnabled(false); }
    void OnFixedUpdate() override;
    void StopWeighting();
    Routine RaiseWeight(float target, float time);
    Routine Stagger(Vec2 velocity);

    float _defaultLocalWeight = 1;
    RagdollPartType _type = RagdollPartType::Hip;
    Ref<SkeletPart> _bone;
    Ref<RigidBody> _rb;
    bool _followRotation = true;
    float _scaleCorrection = 1;

    const Weight* _weight = nullptr;
    Ref<IRagdoll> _ragdoll;
    float _localWeight = 0;
    bool _isUsing = false;
    /// Whether the running routine is the reaction to a hit.
    bool _isWeighting = false;
    Coroutine _weighting;
};

}  // namespace sandlark::world
