#pragma once

#include <span>

#include "engine/physics/PhysicsListener.h"
#include "engine/physics/sim/Geometry.h"
#include "engine/scene/Layers.h"

namespace sandlark {

class SimBody;
class Simulation;

/// A collider's place in the solver: one fixture for each convex piece.
class SimShape final : public Tracked {
public:
    struct Listener {
        Ref<Component> component;
        IPhysicsListener* handlers;
    };

    explicit SimShape(Collider& owner) : _owner(owner) {}

    static SimShape& Of(const Collider& collider) { return *collider._sim; }
    static SimShape& Of(b2Fixture& fixture) { return *reinterpret_cast<SimShape*>(fixture.GetUserData().pointer); }

    Collider& Owner() const { return _owner; }
    /// The attached body, as of the last sync.
    Ref<RigidBody> Body() const { return _attached; }
    /// New each time it is switched on, so that what it touches then is a new touch.
    uint32_t Serial() const { return _serial; }
    int Layer() const { return _layer; }
    LayerMask LayersMet() const { return _meets; }
    /// Half its lesser extent.
    float Thickness() const { return _thickness; }
    /// Null while it is out of the simulation; else its pieces are placed by this body.
    b2Body* Carrier() const { return _fixtures.empty() ? nullptr : _carrier; }
    const std::vector<Convex>& Pieces() const { return _pieces; }
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
    /// Traced afresh, whether it is in the simulation or not.
    std::vector<Convex> WorldPieces() const;

    void Enable();
    void Invalidate();
    /// It may have another body now, or another place on it.
    void PlaceChanged();
    void PoseChanged();
    /// Leaves the solver at once.
    void Remove();
    void Sync();

    static void Ignore(std::span<const Ref<Collider>> colliders, bool ignore);
    bool Ignores(const SimShape& other) const;
    /// Whether their layers meet and they do not ignore each other.
    bool Meets(const SimShape& other) const { return _meets.Contains(other._layer) && !Ignores(other); }

    /// Those on its object and on its body's.
    const std::vector<Listener>& Listeners();

private:
    /// Tells whether an object still has the components that it had.
    struct Roster {
        size_t count = 0;
        Ref<Component> last;

        bool Update(const SceneObject* object);
    };

    std::vector<Convex> Trace(const Pose& pose) const;
    void Build(SimBody* body);

    Collider& _owner;
    Simulation* _simulation = nullptr;

    uint32_t _serial = 0;
    int _layer = 0;
    LayerMask _meets;
    /// Given when it is first ignored; `_ignored` holds those of the others, in order.
    uint32_t _id = 0;
    std::vector<uint32_t> _ignored;

    Ref<RigidBody> _attached;
    b2Body* _carrier = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<Convex> _pieces;
    /// On its carrier.
    Pose _place;
    float _thickness = 0;

    std::vector<Listener> _listeners;
    Roster _ownRoster;
    Roster _bodyRoster;

    bool _stale = false;
    bool _mustRebuild = false;
    bool _warned = false;
};

}  // namespace sandlark
