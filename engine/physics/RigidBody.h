#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

class SimBody;

/// Dynamic bodies are moved by forces and contacts, kinematic ones only by their velocity, static ones not at all.
NAMED_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Lets physics move its object, with the colliders on and below it. Writing the object's pose teleports the body.
/// Velocities, forces and points are in the world, angles in counter-clockwise degrees.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    void Describe(Fields& fields) override;

    BodyType Type() const { return _type; }
    /// A body that becomes kinematic or static stops.
    void SetType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    /// Kinematic or dynamic.
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// While off, its colliders and joints are out of the world too, and keep their settings.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    /// For projectiles: however fast, it does not pass through dynamic bodies either.
    bool Continuous() const { return _continuous; }
    void SetContinuous(bool continuous) { _continuous = continuous; }
    /// A kinematic body that has them hears of its contacts with static and kinematic colliders too. They are
    /// reported, never solved: it passes through them as before.
    bool KinematicContacts() const { return _kinematicContacts; }
    void SetKinematicContacts(bool report) { _kinematicContacts = report; }

    /// Does not follow the scale or the colliders.
    float Mass() const;
    void SetMass(float mass);
    /// In the object's own units, so it scales and mirrors. Unless set, the middle of the solid colliders.
    Vec2 CenterOfMass() const;
    void SetCenterOfMass(Vec2 local);
    Vec2 WorldCenterOfMass() const;
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    /// Each step divides the velocity by 1 + drag * seconds.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// The object's pose; setting it teleports.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    /// Kept while the body is inactive or not simulated.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    /// What it had going into the last step, before that step's contacts changed it.
    Vec2 ArrivalVelocity() const;
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    /// Forces push a dynamic body throughout the next step.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 point);
    void AddTorque(float torque);
    /// Impulses change a dynamic body's velocity at once.
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 point);
    void AddAngularImpulse(float impulse);

    /// Gives it, for the next step, the velocity that takes it there in spite of gravity and drag; joints and
    /// contacts still resist. Then it has its earlier velocity again, except that a dynamic body moved in
    /// successive steps keeps the one it really reached, so that letting go of it throws it.
    void MovePosition(Vec2 position);
    /// The same for its rotation, the short way round.
    void MoveRotation(float degrees);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class SimBody;

    void ChangeSetting(float& member, float value, const char* name);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    std::optional<Vec2> _centerOfMass;
    /// It is at least as hard to turn as a ring of its mass with this radius, in the object's own units.
    float _gyration = 0;
    float _gravityScale = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    bool _continuous = false;
    bool _kinematicContacts = false;
    Vec2 _velocity;
    float _angularVelocity = 0;

    std::unique_ptr<SimBody> _sim;
};

}  // namespace sandlark
