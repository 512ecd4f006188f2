/*
 * Times how long bodies have been slow and puts whole groups of still ones to sleep together.
 * `Watch` has to run on the step's bodies before `Settle`, which does nothing unless some `Watch`
 * raised `_anySettled`. `Settle` then spreads out from a long-still body over its contacts and
 * joints. The marks in `rest.round` hold for one round, so raising `_round` clears them all at
 * once.
 */
#include "engine/physics/sim/Sleeper.h"

#include <utility>

#include "engine/physics/sim/SimBody.h"

namespace sandlark {

void Sleeper::Watch(SimBody& body, float seconds) {
    b2Body& solid = *body.Solid();
    SimBody::Rest& rest = body.rest;
    const bool wasAsleep = std::exchange(rest.wasAsleep, !solid.IsAwake());
    if (solid.GetType() == b2_staticBody || !solid.IsAwake()) return;
    // No point of it moves faster than that.
    const float speed = solid.GetLinearVelocity().Length() + std::abs(solid.GetAngularVelocity()) * body.Reach();
    const bool still = speed < StillSpeed;
    // The counts stand frozen while a body sleeps, so one that has just woken starts again from 0,
    // however slow it is.
    rest.stillFor = still && !wasAsleep ? rest.stillFor + seconds : 0;
    const bool slow = speed < DrowsySpeed;
    rest.slowFor = slow && !wasAsleep ? rest.slowFor + seconds : 0;
    // A heap would creep on for half a minute; a kinematic body keeps the speed that it was given.
    if (rest.slowFor >= DrowsyTime && solid.GetType() == b2_dynamicBody) {
        // Unless something pushes it on, a speed of 0.15 falls to about 0.049 after five such
        // steps, which is below `StillSpeed`.
        solid.SetLinearVelocity(Drowsiness * solid.GetLinearVelocity());
        solid.SetAngularVelocity(Drowsiness * solid.GetAngularVelocity());
    }
    _anySettled |= rest.stillFor >= TimeToSleep;
}

void Sleeper::Settle(const std::vector<SimBody*>& bodies) {
    if (!std::exchange(_anySettled, false)) return;
    ++_round;
    for (SimBody* body : bodies) {
        const b2Body& solid = *body->Solid();
        if (solid.GetType() == b2_staticBody || !solid.IsAwake() || body->rest.round == _round) continue;
        if (body->rest.stillFor < TimeToSleep || !IsSettled(*body)) continue;
        for (b2Body* member : _group) {
            member->SetAwake(false);
            // `Watch` saw this body awake in the same step; without this, a body woken before the
            // next `Watch` would keep its old count.
            SimBody::Of(*member)->rest.wasAsleep = true;
        }
    }
}

bool Sleeper::IsSettled(SimBody& seed) {
    _group.clear();
    _stack.assign(1, seed.Solid());
    seed.rest.round = _round;
    bool settled = true;
    const auto visit = [&](b2Body& other) {
        SimBody* sim = SimBody::Of(other);
        // Static bodies don't pass the search on, or two heaps on one floor would keep each other
        // awake.
        if (other.GetType() == b2_staticBody || !sim || sim->rest.round == _round) return;
        sim->rest.round = _round;
        _stack.push_back(&other);
    };
    while (!_stack.empty()) {
        b2Body& body = *_stack.back();
        _stack.pop_back();
        // The search goes on after a restless member is found, so that the whole group is marked
        // and no other member starts it again this round.
        _group.push_back(&body);
        // One that the solver has put to sleep counts as settled.
        if (body.IsAwake() && SimBody::Of(body)->rest.stillFor < TimeToSleep) settled = false;
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            const b2Contact& contact = *edge->contact;
            const bool solid = !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
            if (contact.IsTouching() && contact.IsEnabled() && solid) visit(*edge->other);
        }
        for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) visit(*edge->other);
    }
    return settled;
}

}  // namespace sandlark
