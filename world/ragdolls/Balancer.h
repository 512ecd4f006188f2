#pragma once

#include "core/entities/RagdollRigidbodies.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Resources.h"

namespace sandlark::world {

class IAnimationData;

/// The weight and strength of a kind of ragdoll. A force of 1000 turns a limb all the way up to a speed of 1.
struct RagdollConfig final : DataAsset {
    void Describe(Fields& fields) override;

    float GravityScale = 1;
    float GravityScaleArms = 1;
    float CommonRotation = 0;
    float CommonForce = 0;
    float FrontThighRotation = 0;
    float FrontThighForce = 0;
    float BackThighRotation = 0;
    float BackThighForce = 0;
    float FrontUpperArmRotation = 0;
    float FrontUpperArmForce = 0;
    float BackUpperArmRotation = 0;
    /// Of both arms.
    float BackUpperArmForce = 0;
};

/// Tells whether a foot's latest contact still lasts.
class GroundTracker final : public Component, public IPhysicsListener {
public:
    bool IsOnGround() const { return _isOnGround; }

private:
    void OnCollisionEnter(const Collision&) override { _isOnGround = true; }
    void OnCollisionExit(const Collision&) override { _isOnGround = false; }

    bool _isOnGround = false;
};

/// Puts its body's centre of mass at a marker, which is a child of the body.
class CenterOfMassSetter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<SceneObject> _centerOfMass;
};

class IBalancer {
public:
    virtual ~IBalancer() = default;

    virtual void Move(RigidBody& body, Vec2 offset) = 0;
    virtual void Rotate(RigidBody& body, float rotation, float force) = 0;
};

/// Moves limbs for one step; the faster one flies, the less it is turned.
class Balancer final : public IBalancer {
public:
    void Move(RigidBody& body, Vec2 offset) override;
    void Rotate(RigidBody& body, float rotation, float force) override;
};

class IBalancerRoot {
public:
    virtual ~IBalancerRoot() = default;

    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void SetDirection(bool isFliped) = 0;
    /// For good.
    virtual void Stop() = 0;
};

/// Holds a ragdoll without a driver in its animated pose while both its feet touch something.
class BalancerRoot final : public IBalancerRoot {
public:
    void Describe(Fields& fields);
    void Construct(IBalancer& balancer, Ref<IAnimationData> animation);

    const std::vector<Ref<RigidBody>>& AllBodies() const { return _allBodies; }

    void Pause() override { _hasPaused = true; }
    void Play() override { _hasPaused = false; }
    void SetDirection(bool isFliped) override { _direction = isFliped ? -1 : 1; }
    void Stop() override { _hasStoped = true; }
    /// Once a physics step.
    void Update();

private:
    std::shared_ptr<RagdollConfig> _config;
    Ref<GroundTracker> _groundTrackerFront;
    Ref<GroundTracker> _groundTrackerBack;
    core::RagdollRigidbodies _ragdoll;
    std::vector<Ref<RigidBody>> _allBodies;
    /// The trunk.
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<RigidBody>> _arms;
    /// Degrees by which the chest and the head rise and fall with each breath.
    float _breathDepth = 2.2f;

    /// Each breath takes this long at the least.
    static constexpr float BreathPeriod = 3.6f;
    static constexpr float SettleTime = 2;

    Ref<IAnimationData> _animation;
    IBalancer* _balancer = nullptr;
    /// Seconds of breathing, which begins a while after it is put down; each ragdoll's pace, and where it begins.
    float _breathing = 0;
    float _breathPeriod = BreathPeriod;
    float _breathPhase = 0;
    bool _hasPaused = false;
    bool _hasStoped = false;
    float _direction = 1;
};

void SetGravityScale(const std::vector<Ref<RigidBody>>& bodies, float scale);

}  // namespace sandlark::world
