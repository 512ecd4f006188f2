/*
 * Owns the solver's world and runs each step. Components queue what has changed; `Sync` works the
 * queues off in order of dependence. `Step` syncs, breaks torn joints, feeds the bodies' orders to
 * the solver, hands the results back parents first, then gathers touches and delivers them last.
 * The remaining methods keep the lists of bodies, joints and shapes, and wake whatever a change
 * could affect.
 */
#include "engine/physics/sim/Simulation.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace sandlark {
namespace {

// Goes by index because a sync may queue more of the same kind, which is then handled in this walk
// too. Items that have been destroyed since they were queued give null and are skipped.
template <class T>
void Drain(std::vector<Ref<T>>& stale, void (T::*sync)()) {
    // Tracing a sprite can throw; what comes after it must still be brought up to date.
    for (size_t index = 0; index < stale.size(); ++index) {
        if (T* item = stale[index].Get()) Guarded("physics", [&] { (item->*sync)(); });
    }
    stale.clear();
}

}  // namespace

void Simulation::Reset() {
    _world = std::make_unique<b2World>(ToB2(Physics::DefaultGravity));
    _world->SetContactFilter(this);
    _world->SetContactListener(&touches);
    // It makes piles slow; `Tunnelling` looks after the fast bodies alone.
    _world->SetContinuousPhysics(false);
    _tunnelling.FixedChanged();
    const b2BodyDef ground;
    // Made without a `SimBody`, so `SimBody::Of` gives null for it. Joints with no connected body
    // hang on it.
    _ground = _world->CreateBody(&ground);
}

// The order matters. Shapes need their bodies in the solver, building shapes makes masses stale, a
// new mass makes joints stale, and joints need all of these in place.
void Simulation::Sync() {
    Drain(staleBodies, &SimBody::Sync);
    Drain(staleShapes, &SimShape::Sync);
    Drain(staleMasses, &SimBody::SyncMass);
    // Bodies have come or changed type, so joints that could not be built get another try.
    if (std::exchange(_retryJoints, false)) {
        for (SimJoint* joint : _joints) {
            if (!joint->IsBuilt()) joint->Invalidate();
        }
    }
    Drain(staleJoints, &SimJoint::Sync);
}

void Simulation::Step(float seconds) {
    // Guards against game code that asks for a step from within a callback.
    if (std::exchange(_stepping, true)) return Log::Warning("Physics: skipped a step within a step");
    Sync();
    // Broken before the solver sees them, and after the step with those that it overloaded.
    for (SimJoint* joint : _joints) {
        // Only collected here, since breaking a joint can change the list being walked.
        if (joint->IsTornApart()) _overloaded.push_back(joint);
    }
    if (!_overloaded.empty()) {
        BreakOverloaded();
        // Brings in what the listeners changed when they heard of the break.
        Sync();
    }
    if (!std::exchange(_ordered, true)) SortParentsFirst();

    for (SimBody* body : _bodies) body->BeforeStep(seconds);
    _world->Step(seconds, VelocityIterations, PositionIterations);
    _lastStep = seconds;
    // Each walk over all the bodies costs more in reaching them than in what it does with them: as few as may be.
    for (SimBody* body : _bodies) {
        // Both this and the sleeper come before `AfterStep`, so that it hands over what they have
        // made of the body.
        _tunnelling.Stop(*this, *body);
        _sleeper.Watch(*body, seconds);
    }
    _sleeper.Settle(_bodies);
    _kinematicTouchers.clear();
    for (SimBody* body : _bodies) {
        // Parents come first: placing one carries the objects below along, and the bodies there
        // then set their own pose.
        body->AfterStep();
        if (body->Owner().KinematicContacts() && body->Owner().IsKinematic()) _kinematicTouchers.push_back(body);
    }

    for (SimJoint* joint : _joints) {
        // Measured before the next sync, which may rebuild joints and so lose the impulses of this
        // step.
        if (joint->IsOverloaded()) _overloaded.push_back(joint);
    }
    touches.FindContacts(*this, _kinematicTouchers);
    // Placing has carried kinematic bodies along with their parents; the solver must have them
    // there before overlaps are sought.
    Sync();
    touches.FindOverlaps(*this, _triggers);

    // Listeners run once the results are in place, but `_stepping` is still set, so they cannot
    // start another step.
    touches.Deliver();
    BreakOverloaded();
    _stepping = false;
}

void Simulation::BreakOverloaded() {
    for (SimJoint* joint : _overloaded) joint->Break();
    _overloaded.clear();
}

void Simulation::SortParentsFirst() {
    std::vector<std::pair<int, SimBody*>> byDepth;
    byDepth.reserve(_bodies.size());
    for (SimBody* body : _bodies) byDepth.emplace_back(body->Depth(), body);
    // Depths are worked out once beforehand, as each means a walk to the root. Being stable, the
    // sort keeps bodies of equal depth in their order.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, SimBody*>::first);
    for (size_t index = 0; index < byDepth.size(); ++index) _bodies[index] = byDepth[index].second;
}

b2Body& Simulation::Add(SimBody& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    // The body was added at the end, whatever its depth, and joints may have been waiting for it.
    Reorder();
    RetryJoints();
    return *_world->CreateBody(&definition);
}

void Simulation::Remove(SimBody& body) {
    std::erase(_bodies, &body);
    if (body.Solid()->GetType() != b2_dynamicBody) FixedChanged();
    _world->DestroyBody(body.Solid());
}

void Simulation::RemoveJoint(SimJoint& joint) {
    std::erase(_joints, &joint);
}

void Simulation::AddShape(SimShape& shape) {
    _shapesByLayer[shape.Layer()].push_back(&shape);
    if (shape.Owner().IsTrigger()) _triggers.push_back(&shape);
}

void Simulation::RemoveShape(SimShape& shape) {
    std::erase(_shapesByLayer[shape.Layer()], &shape);
    std::erase(_triggers, &shape);
}

bool Simulation::AreSparse(LayerMask layers) const {
    // About as many as a look into the index costs.
    constexpr size_t Few = 100;
    size_t count = 0;
    for (int layer = 0; layer < std::ssize(_shapesByLayer); ++layer) {
        if (layers.Contains(layer)) count += _shapesByLayer[layer].size();
    }
    // Layers with 60 and 40 shapes are still sparse together; one shape more and they are not.
    return count <= Few;
}

void Simulation::Teleport(b2Body& body, const Pose& pose) {
    const float angle = Radians(pose.rotation);
    // Distance and radians are summed. Differences as small as rounding must not wake the body or
    // restart its wait for sleep.
    if (Distance(pose.position, FromB2(body.GetPosition())) + std::abs(angle - body.GetAngle()) < 2e-5f) return;
    body.SetTransform(ToB2(pose.position), angle);
    if (SimBody* sim = SimBody::Of(body)) sim->Stir();
    // After the move, the contact list still names the old neighbours, while the fixtures' boxes
    // already lie at the new place: both get woken.
    WakeAround(body);
}

void Simulation::WakeAround(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) WakeAround(*fixture);
}

void Simulation::WakeAround(b2Fixture& fixture) {
    if (fixture.IsSensor()) return;
    // Circles and polygons have a single box, so the first is the whole fixture.
    const b2AABB& box = fixture.GetAABB(0);
    ForEachFixtureNear({FromB2(box.lowerBound), FromB2(box.upperBound)}, [](b2Fixture& near) {
        if (!near.IsSensor()) near.GetBody()->SetAwake(true);
    });
}

// Triggers make no contacts: `Touches` finds their overlaps.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Asking one side about ignoring is enough, since `Ignore` writes the numbers into both.
    return !a->IsSensor() && !b->IsSensor() && SimShape::Of(*a).Meets(SimShape::Of(*b));
}

}  // namespace sandlark
