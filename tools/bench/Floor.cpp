/*
 * Builds a second Box2D world from the state of the game's own and steps it without game code
 * around it. The constructor copies bodies first and hinges after, as each hinge needs the copies
 * of its two bodies, found through a map from original to copy. The copy is a snapshot: later
 * changes in the game do not reach it. One counting routine gives the load of either world, so the
 * figures compare.
 */
#include "tools/bench/Floor.h"

#include <box2d/box2d.h>

#include <map>

#include "core/entities/Actions.h"
#include "engine/physics/sim/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::bench {
namespace {

/// The solver's lists have the newest first, and the order decides how memory is laid out.
template <class Node>
std::vector<Node*> OldestFirst(Node* newest) {
    std::vector<Node*> nodes;
    // Box2D puts each new body, fixture or joint at the head of its list, so creating them oldest
    // first gives the copy's lists the order of the originals.
    for (; newest; newest = newest->GetNext()) nodes.insert(nodes.begin(), newest);
    return nodes;
}

/// Fixtures of one negative `group` pass through each other.
b2Body* CopyBody(b2World& world, const b2Body& body, int16 group) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    b2Body* copy = world.CreateBody(&definition);
    for (const b2Fixture* fixture : OldestFirst(body.GetFixtureList())) {
        // Sensors report overlap but push nothing, so the solid copy goes without them.
        if (fixture->IsSensor()) continue;
        b2FixtureDef piece;
        piece.shape = fixture->GetShape();
        piece.friction = fixture->GetFriction();
        piece.filter.groupIndex = group;
        copy->CreateFixture(&piece);
    }
    b2MassData mass;
    body.GetMassData(&mass);
    // The pieces have Box2D's default density of 0 and add no mass; mass, centre and inertia come
    // from the original body.
    copy->SetMassData(&mass);
    return copy;
}

void CopyHinge(const b2RevoluteJoint& hinge, b2Body* a, b2Body* b) {
    b2RevoluteJointDef definition;
    definition.bodyA = a;
    definition.bodyB = b;
    definition.localAnchorA = hinge.GetLocalAnchorA();
    definition.localAnchorB = hinge.GetLocalAnchorB();
    definition.referenceAngle = hinge.GetReferenceAngle();
    definition.enableLimit = hinge.IsLimitEnabled();
    definition.lowerAngle = hinge.GetLowerLimit();
    definition.upperAngle = hinge.GetUpperLimit();
    a->GetWorld()->CreateJoint(&definition);
}

SolverLoad LoadOf(const b2World& world) {
    SolverLoad load;
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        ++load.contacts;
        load.touching += contact->IsTouching();
    }
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // Static bodies can carry the awake flag too, so they are ruled out by type.
        load.awake += body->IsAwake() && body->GetType() != b2_staticBody;
    }
    return load;
}

}  // namespace

SolverLoad GameLoad() {
    return LoadOf(SystemOf<Simulation>().World());
}

Floor::Floor() {
    Simulation& simulation = SystemOf<Simulation>();
    simulation.Sync();
    _world = std::make_unique<b2World>(simulation.World().GetGravity());
    _world->SetContinuousPhysics(simulation.World().GetContinuousPhysics());
    _world->SetAllowSleeping(false);

    std::map<const SceneObject*, int16> groups;
    std::map<const b2Body*, b2Body*> copies;
    for (b2Body* body : OldestFirst(simulation.World().GetBodyList())) {
        // The limbs of one ragdoll pass through each other.
        const SimBody* sim = SimBody::Of(*body);
        const auto placed = sim ? sim->Owner().Object().GetComponentInParent<core::IRagdollAction>() : nullptr;
        const SceneObject* whole = placed ? &placed.Cast<Component>()->Object() : nullptr;
        // A new key gets the next number down, -1 for the first and -2 for the second; try_emplace
        // leaves a known key's number alone, so the limbs of one ragdoll share it.
        const int16 group = groups.try_emplace(whole, -1 - groups.size()).first->second;
        copies[body] = CopyBody(*_world, *body, group);
    }
    for (b2Joint* joint : OldestFirst(simulation.World().GetJointList())) {
        if (joint->GetType() != e_revoluteJoint) continue;
        // Both lookups find a copy, because the loop above went through each body in the world.
        CopyHinge(static_cast<b2RevoluteJoint&>(*joint), copies[joint->GetBodyA()], copies[joint->GetBodyB()]);
    }
}

// Defined here because destroying the unique_ptr needs the complete b2World, which the header only
// declares.
Floor::~Floor() = default;

SolverLoad Floor::Load() const {
    return LoadOf(*_world);
}

void Floor::Step() {
    _world->Step(Time::FixedDelta, Simulation::VelocityIterations, Simulation::PositionIterations);
}

}  // namespace sandlark::bench
