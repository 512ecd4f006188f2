#pragma once

#include "engine/physics/sim/SimShape.h"

namespace sandlark {

/// Which colliders touch, and the calls that follow from it. Each step lists the pairs afresh and compares them with
/// those of the step before, so that rebuilding a collider's fixtures is neither an exit nor an entry.
class Touches final : public b2ContactListener {
public:
    /// Before anything changes the solver's contacts. The solver's own are those with a dynamic body; those of
    /// the kinematic bodies that ask for them, `kinematicTouchers`, are found here.
    void FindContacts(const Simulation& simulation, const std::vector<SimBody*>& kinematicTouchers);
    void FindOverlaps(const Simulation& simulation, const std::vector<SimShape*>& triggers);
    void Deliver();
    /// Gives its exits now, while the others can still look at it.
    void EndAllOf(const SimShape& shape);

private:
    struct Pair {
        uint64_t key;
        Ref<SimShape> a;
        Ref<SimShape> b;
        /// Good only while it is among `_touching`.
        b2Contact* contact;
        /// Where it has no contact: the two fixtures that touch.
        b2Fixture* fixtureA = nullptr;
        b2Fixture* fixtureB = nullptr;

        static Pair Of(SimShape& a, SimShape& b, b2Contact* contact = nullptr);
    };

    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

    struct Call {
        Kind kind;
        Ref<SimShape> a;
        Ref<SimShape> b;
        /// For a collision's entry and stay, as `a` sees it.
        Vec2 point;
        Vec2 normal;
        Vec2 velocityOfA;
        Vec2 velocityOfB;
    };

    void FindKinematicContacts(const Simulation& simulation, const SimBody& body);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Puts `_found`, which is sorted, in the place of `known`, and notes the exits and then the rest.
    template <class OnPair>
    void Compare(std::vector<Pair>& known, Kind exit, OnPair&& onPair);
    /// Where the solver met the two, where the step began.
    static Call Arrival(const Pair& pair, Kind kind);
    static bool WantsStay(SimShape& shape);
    static bool WantsContactStay(SimShape& shape);
    /// Whether a piece of a trigger on a continuous body met the fixture anywhere on its way through the step.
    static bool MetOnTheWay(const Convex& piece, b2Body& carrier, b2Fixture& fixture);
    static void Deliver(const Call& call);
    static void Tell(const Call& call);

    /// The solver's contacts that touch, by key: far fewer than its own list holds.
    std::vector<Pair> _touching;
    std::vector<Pair> _contacts;
    std::vector<Pair> _overlaps;
    std::vector<Pair> _found;
    /// Of the pieces of the trigger being looked at.
    std::vector<b2AABB> _boxes;
    std::vector<Call> _calls;
};

}  // namespace sandlark
