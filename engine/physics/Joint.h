#pragma once

#include <limits>
#include <optional>

#include "engine/physics/RigidBody.h"

namespace sandlark {

class SimJoint;
class JointPlan;

/// Ties its object's body to another body, or to the world. Anchors are in their objects' own units, so they scale
/// and mirror with them.
///
/// The rest pose (the angle between the bodies, the automatic connected anchor and the automatic distance) is taken
/// when the joint is first active, when it is given another body and when it is enabled again after being disabled;
/// a joint to the world takes it at the next step. Everything else keeps it: scaling, mirroring (which mirrors it),
/// teleports, new limits, a change of body type, leaving the simulation, deactivation and cloning.
class Joint : public Component {
public:
    static constexpr float Unbreakable = std::numeric_limits<float>::infinity();

    ~Joint() override;
    void Describe(Fields& fields) override;

    /// The body on its own object.
    Ref<RigidBody> AttachedBody() const;
    /// None is the world. A joint whose connected body is out of the simulation or was destroyed holds nothing.
    Ref<RigidBody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);

    Vec2 Anchor() const { return _anchor; }
    /// An automatic connected anchor moves along, so that the bodies keep their places.
    void SetAnchor(Vec2 anchor);
    /// On the connected body, or in the world.
    Vec2 ConnectedAnchor() const { return _connectedAnchor; }
    /// Switches the automatic connected anchor off.
    void SetConnectedAnchor(Vec2 anchor);
    /// Whether the connected anchor is put where the anchor is in the rest pose. Switching it off keeps the value:
    /// connect first to pin the bodies as they lie.
    bool AutoConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConnectedAnchor(bool automatic);

    bool CollideConnected() const { return _collideConnected; }
    void SetCollideConnected(bool collide);
    /// Under a greater reaction force the joint is disabled, `OnJointBreak` is called, and the joint is destroyed.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    /// The force with which it held its body in the last step.
    Vec2 ReactionForce() const;

protected:
    Joint();

    /// Sets a member that the joint is built from.
    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = value;
        SettingsChanged();
    }
    /// How far its body has turned against the connected one from the rest pose, in (-180, 180].
    float TurnFromRest() const;
    /// Between the two anchors, in the world.
    float AnchorGap() const;

private:
    friend class SimJoint;

    virtual void Build(JointPlan& plan) const = 0;
    virtual void OnRestPoseTaken() {}

    Pose ConnectedPose() const;
    void TakeRestPose();
    void SettingsChanged();
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> _connectedBody;
    Vec2 _anchor;
    Vec2 _connectedAnchor;
    bool _autoConnectedAnchor = true;
    bool _collideConnected = false;
    float _breakForce = Unbreakable;
    /// Degrees from the connected body to its own, as they would be unmirrored; empty until the rest pose is taken.
    std::optional<float> _restAngle;

    std::unique_ptr<SimJoint> _sim;
};

/// A range of degrees; [lower, upper] in data.
struct AngleLimits {
    float lower = 0;
    float upper = 0;

    /// The range of the mirror image.
    constexpr AngleLimits Mirrored() const { return {-upper, -lower}; }
    constexpr bool operator==(const AngleLimits&) const = default;
};

template <class T>
struct Codec;
struct ReadContext;
class Value;

template <>
struct Codec<AngleLimits> {
    static void Read(AngleLimits& field, const Value& value, const ReadContext&);
};

/// A pivot. Its angle, limits and motor count how far its own body turns against the connected one from the rest
/// pose, counter-clockwise as seen in the world: mirroring does not swap them.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

    float Angle() const { return TurnFromRest(); }

    /// Data that gives "limits" uses them unless it says otherwise.
    bool UseLimits() const { return _useLimits.value_or(_limits.has_value()); }
    void SetUseLimits(bool use);
    AngleLimits Limits() const { return _limits.value_or(AngleLimits()); }
    /// Leaves `UseLimits` as it is.
    void SetLimits(AngleLimits limits);

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    /// Degrees a second.
    float MotorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float speed);
    float MaxMotorTorque() const { return _maxMotorTorque; }
    void SetMaxMotorTorque(float torque);

private:
    void Build(JointPlan& plan) const override;

    std::optional<bool> _useLimits;
    std::optional<AngleLimits> _limits;
    bool _useMotor = false;
    float _motorSpeed = 0;
    float _maxMotorTorque = 10000;
};

/// A joint that can give like a spring.
class ElasticJoint : public Joint {
public:
    void Describe(Fields& fields) override;

    /// Swings a second; 0 is rigid.
    float Frequency() const { return _frequency; }
    void SetFrequency(float frequency);
    /// 1 just stops it from swinging.
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

protected:
    explicit ElasticJoint(float frequency = 0) : _frequency(frequency) {}

private:
    float _frequency;
    float _dampingRatio = 1;
};

/// Holds the two bodies in their rest pose.
class FixedJoint final : public ElasticJoint {
    void Build(JointPlan& plan) const override;
};

/// Holds the anchors at a distance. Its connected anchor is not automatic.
class DistanceJoint final : public ElasticJoint {
public:
    DistanceJoint();
    void Describe(Fields& fields) override;

    /// In world units. Unless set, that of the rest pose.
    float Distance() const { return _distance.value_or(_restDistance); }
    void SetDistance(float distance);
    /// Like a rope: the anchors may come closer.
    bool MaxDistanceOnly() const { return _maxDistanceOnly; }
    void SetMaxDistanceOnly(bool only);

private:
    void Build(JointPlan& plan) const override;
    void OnRestPoseTaken() override { _restDistance = AnchorGap(); }

    std::optional<float> _distance;
    float _restDistance = 0;
    bool _maxDistanceOnly = false;
};

/// Pulls its anchor towards a point of the world like a spring. It takes no connected body.
class TargetJoint final : public ElasticJoint {
public:
    TargetJoint() : ElasticJoint(5) {}
    void Describe(Fields& fields) override;

    /// Until it is set, where the anchor was at the first step.
    Vec2 Target() const { return ConnectedAnchor(); }
    void SetTarget(Vec2 target) { SetConnectedAnchor(target); }
    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);

private:
    void Build(JointPlan& plan) const override;

    float _maxForce = 1000;
};

}  // namespace sandlark
