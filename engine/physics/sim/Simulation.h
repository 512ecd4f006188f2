#pragma once

#include <array>

#include "engine/physics/sim/SimBody.h"
#include "engine/physics/sim/SimJoint.h"
#include "engine/physics/sim/SimShape.h"
#include "engine/physics/sim/Sleeper.h"
#include "engine/physics/sim/Touches.h"
#include "engine/physics/sim/Tunnelling.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace sandlark {

/// The solver's world. Components leave it at once, but join it and change in it only at the next `Sync`, which
/// comes before every step and query; so the order in which game code sets things up does not matter.
class Simulation final : public System, private b2ContactFilter {
public:
    /// Ragdolls need this many to hold together under a hard drag.
    static constexpr int VelocityIterations = 20;
    static constexpr int PositionIterations = 10;

    Simulation() { Reset(); }

    void FixedStep() override { Step(Time::FixedDelta); }
    void SceneUnloaded() override { Reset(); }

    void Sync();
    void Step(float seconds);
    float LastStep() const { return _lastStep; }

    b2World& World() const { return *_world; }
    /// What joints to the world hold on to.
    b2Body& Ground() const { return *_ground; }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }
    /// Counts up from 1.
    uint32_t NextNumber() { return ++_lastNumber; }

    b2Body& Add(SimBody& body, const b2BodyDef& definition);
    void Remove(SimBody& body);
    void Reorder() { _ordered = false; }
    void AddJoint(SimJoint& joint) { _joints.push_back(&joint); }
    void RemoveJoint(SimJoint& joint);
    /// Gives the joints that lacked a body another try.
    void RetryJoints() { _retryJoints = true; }
    void AddShape(SimShape& shape);
    /// A collider of a static or kinematic body has come or gone, or a body has changed its type.
    void FixedChanged() { _tunnelling.FixedChanged(); }
    void RemoveShape(SimShape& shape);

    /// Does nothing for a difference that rounding could make.
    void Teleport(b2Body& body, const Pose& pose);
    /// Wakes it and whatever it may touch or hold.
    void WakeAround(b2Body& body);
    void WakeAround(b2Fixture& fixture);

    /// Calls `visit` with every fixture that may reach into `bounds`.
    template <class Visit>
    void ForEachFixtureNear(Rect bounds, Visit&& visit) const {
        struct {
            const b2BroadPhase& index;
            Visit& visit;

            bool QueryCallback(int32 proxy) {
                visit(*static_cast<b2FixtureProxy*>(index.GetUserData(proxy))->fixture);
                return true;
            }
        } callback{_world->GetContactManager().m_broadPhase, visit};
        callback.index.Query(&callback, {ToB2(bounds.min), ToB2(bounds.max)});
    }

    /// The same for one who cares only for some layers: a crowd on other layers costs it nothing.
    template <class Visit>
    void ForEachFixtureNear(Rect bounds, LayerMask layers, Visit&& visit) const {
        if (!AreSparse(layers)) return ForEachFixtureNear(bounds, visit);
        for (int layer = 0; layer < std::ssize(_shapesByLayer); ++layer) {
            if (!layers.Contains(layer)) continue;
            for (const SimShape* shape : _shapesByLayer[layer]) {
                for (b2Fixture* fixture : shape->Fixtures()) {
                    if (b2TestOverlap({ToB2(bounds.min), ToB2(bounds.max)}, fixture->GetAABB(0))) visit(*fixture);
                }
            }
        }
    }

    std::vector<Ref<SimBody>> staleBodies;
    std::vector<Ref<SimShape>> staleShapes;
    std::vector<Ref<SimBody>> staleMasses;
    std::vector<Ref<SimJoint>> staleJoints;
    /// The body that is moving its object after a step.
    const SimBody* placing = nullptr;
    Touches touches;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Reset();
    void BreakOverloaded();
    void SortParentsFirst();
    bool AreSparse(LayerMask layers) const;

    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;
    std::vector<SimBody*> _bodies;
    /// Kinematic bodies that hear of the static and kinematic colliders that they meet.
    std::vector<SimBody*> _kinematicTouchers;
    std::vector<SimJoint*> _joints;
    std::vector<SimShape*> _triggers;
    std::array<std::vector<SimShape*>, 32> _shapesByLayer;
    std::vector<SimJoint*> _overloaded;
    Sleeper _sleeper;
    Tunnelling _tunnelling;
    uint32_t _lastNumber = 0;
    float _lastStep = Time::FixedDelta;
    bool _ordered = true;
    bool _retryJoints = false;
    bool _stepping = false;
};

}  // namespace sandlark
