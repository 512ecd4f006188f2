#pragma once

#include <optional>

#include "engine/physics/RigidBody.h"
#include "engine/physics/sim/Numbers.h"

namespace sandlark {

class Simulation;

/// A rigid body's place in the solver. The component holds the truth; this catches up when the simulation syncs.
class SimBody final : public Tracked {
public:
    explicit SimBody(RigidBody& owner) : _owner(owner) {}

    static SimBody& Of(const RigidBody& body) { return *body._sim; }
    /// Null for what only carries a collider that has no rigid body.
    static SimBody* Of(b2Body& body) { return reinterpret_cast<SimBody*>(body.GetUserData().pointer); }
    /// The nearest at or above an object.
    static Ref<RigidBody> Above(const SceneObject& object);

    RigidBody& Owner() const { return _owner; }
    /// Null while it is out of the simulation.
    b2Body* Solid() const { return _body; }
    Vec2 Scale() const { return _scale; }
    /// How many objects lie above it.
    int Depth() const;

    void Invalidate();
    void InvalidateMass();
    void PoseChanged();
    void HierarchyChanged();
    /// Leaves the solver at once, with its colliders and joints.
    void Remove();
    /// Hands its colliders on to the next body above.
    void End();
    void Sync();
    void SyncMass();
    /// The same as `Solid`, after every pending change.
    b2Body* Synced() const;

    void BeforeStep(float seconds);
    /// Hands the outcome to the component and its object.
    void AfterStep();

    /// Where the last step began, and how fast.
    const b2Transform& StartTransform() const { return _start; }
    Vec2 StartVelocity() const { return _startVelocity; }
    /// Its way through the last step.
    static b2Sweep SweepOf(b2Body& body);
    /// Half the width of its thinnest solid collider.
    float Thickness() const { return _thickness; }
    /// How far its solid colliders reach from its centre of mass.
    float Reach() const { return _reach; }

    /// What the game asks of the next step.
    struct Orders {
        Vec2 force;
        float torque = 0;
        std::optional<Vec2> position;
        std::optional<float> rotation;
    } orders;

    /// What `Sleeper` keeps of it.
    struct Rest {
        /// Seconds that it has been still, and slow, since it last woke or was driven.
        float stillFor = 0;
        float slowFor = 0;
        bool wasAsleep = false;
        uint32_t round = 0;
    } rest;
    /// Game code has moved or woken it: it must lie still for a while again before it may sleep.
    void Stir() { rest.stillFor = rest.slowFor = 0; }

private:
    void Create(const Pose& pose);
    void ApplySettings();
    void InvalidateJoints();
    void InvalidateShapes();

    RigidBody& _owner;
    Simulation* _simulation = nullptr;
    b2Body* _body = nullptr;
    Vec2 _scale{1, 1};
    float _thickness = 0;
    float _reach = 0;

    b2Transform _start = NoTransform;
    float _startAngle = 0;
    Vec2 _startVelocity;

    bool _stale = false;
    bool _massIsStale = false;
    bool _ended = false;
    /// Whether the step before had a move, too.
    bool _wasMoved = false;
    bool _wasTurned = false;
    /// Whether its object must be placed after the step even if the body lay still.
    bool _mustPlace = false;
};

}  // namespace sandlark
