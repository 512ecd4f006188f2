/*
 * Keeps a solver body and its rigid body component in step, in both directions. Changes to the
 * component only mark the body stale and queue it; the later sync creates or teleports the solver
 * body, applies the settings and queues the mass, colliders and joints that depend on it. Around a
 * solver step, `BeforeStep` turns velocities and orders into solver input, and `AfterStep` copies
 * the outcome back and places the object. While it does so, the simulation's `placing` tells pose
 * changes made by the step from those made by anyone else.
 */
#include "engine/physics/sim/SimBody.h"

#include <algorithm>

#include "engine/physics/sim/Simulation.h"

namespace sandlark {
namespace {

// Inertia for each unit of mass: of a body with no solid collider, and the least that joints can hold steady.
constexpr float BareInertia = 0.05f;
constexpr float MinInertia = 0.002f;

b2BodyType ToB2(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The farthest point of a convex polygon is one of its corners, so these suffice. Whatever is not
// a circle is cast to a polygon unchecked: no other kind of shape may be attached to a body.
float ReachOf(const b2Shape& shape, b2Vec2 center) {
    if (shape.GetType() == b2Shape::e_circle) {
        return b2Distance(static_cast<const b2CircleShape&>(shape).m_p, center) + shape.m_radius;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    float reach = 0;
    for (int index = 0; index < polygon.m_count; ++index) {
        reach = std::max(reach, b2Distance(polygon.m_vertices[index], center));
    }
    return reach + shape.m_radius;
}

}  // namespace

// A body that has ended is passed over although its component is still there, so its colliders
// find the next one up.
Ref<RigidBody> SimBody::Above(const SceneObject& object) {
    const Ref<RigidBody> own = object.GetComponent<RigidBody>();
    if (own && !Of(*own)._ended) return own;
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

int SimBody::Depth() const {
    int depth = 0;
    for (Ref<SceneObject> above = _owner.Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

// Queued at most once until `Sync` clears the flag. This is also where `_simulation` is first set,
// so a body that exists in the solver has it.
void SimBody::Invalidate() {
    if (!_owner.IsLive() || std::exchange(_stale, true)) return;
    _simulation = &SystemOf<Simulation>();
    _simulation->staleBodies.emplace_back(this);
}

void SimBody::InvalidateMass() {
    if (_body && !std::exchange(_massIsStale, true)) _simulation->staleMasses.emplace_back(this);
}

// When a body above is moved by the step, a kinematic one goes along and any other stays where it is. A static body
// that went along could never hold what it is jointed to: a frozen gun would sink with the hand that grips it.
void SimBody::PoseChanged() {
    if (!_body || !_simulation->placing) return Invalidate();
    // Its own placing only writes back the pose that the solver already has.
    if (_simulation->placing == this) return;
    if (_owner._type != BodyType::Kinematic) {
        // The object was just carried off by its parent; `AfterStep` puts it back where the solver
        // has the body.
        _mustPlace = true;
    } else {
        Invalidate();
    }
}

// Bodies are placed parents first, so a new parent can upset their order.
void SimBody::HierarchyChanged() {
    if (_body) _simulation->Reorder();
}

// Joints and fixtures leave through their own wrappers first. Destroying the body would free them
// too, but leave the wrappers with dangling pointers. Each removal takes the head off its list,
// which ends the loops.
void SimBody::Remove() {
    orders = {};
    _wasMoved = _wasTurned = false;
    if (!_body) return;
    while (b2JointEdge* edge = _body->GetJointList()) SimJoint::Of(*edge->joint).Remove();
    while (b2Fixture* fixture = _body->GetFixtureList()) SimShape::Of(*fixture).Remove();
    // This still reads `Solid`, so the pointer is cleared only afterwards.
    _simulation->Remove(*this);
    _body = nullptr;
}

// The flag must be set before the colliders are told, or `Above` would lead them back to this
// body.
void SimBody::End() {
    _ended = true;
    InvalidateShapes();
}

void SimBody::Sync() {
    _stale = false;
    if (!_owner.IsLive() || !_owner._simulated) return;
    const Pose& pose = _owner.Object().WorldPose();
    if (!Accept(_owner, pose, "pose")) {
        // An unusable pose never reaches the solver. A body that is already there stays where it
        // was, and its last pose is written over the bad one after the next step.
        _mustPlace = true;
        return;
    }
    if (!_body) Create(pose);
    ApplySettings();

    // The solver counts whole turns, which a written rotation does not: joints must find their winding anew.
    if (std::abs(Radians(pose.rotation) - _body->GetAngle()) > 1) InvalidateJoints();
    // Does nothing for a body just created, which already stands at this pose.
    _simulation->Teleport(*_body, pose);
    if (Distance(pose.scale, _scale) > 1e-5f) {
        _scale = pose.scale;
        InvalidateMass();
        InvalidateJoints();
    }
}

void SimBody::Create(const Pose& pose) {
    b2BodyDef definition;
    definition.type = ToB2(_owner._type);
    definition.position = ToB2(pose.position);
    definition.angle = Radians(pose.rotation);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = &_simulation->Add(*this, definition);
    rest = {};
    _scale = pose.scale;
    // Only now that `_body` is set: without it `InvalidateMass` does nothing, and colliders that
    // were synced earlier found no body to build on.
    InvalidateMass();
    InvalidateShapes();
}

void SimBody::ApplySettings() {
    if (_body->GetType() != ToB2(_owner._type)) {
        _body->SetType(ToB2(_owner._type));
        _simulation->FixedChanged();
        _simulation->WakeAround(*_body);
        // Two bodies that are not dynamic cannot be jointed, so a change of type may allow a joint
        // that was refused before. Those already built are queued below, as they may have to go.
        _simulation->RetryJoints();
        InvalidateMass();
        InvalidateJoints();
    }
    if (_body->IsFixedRotation() != _owner._freezeRotation) {
        _body->SetFixedRotation(_owner._freezeRotation);
        // Box2D recomputes the mass from the fixtures' densities when this flag changes, which
        // discards what `SyncMass` had set.
        InvalidateMass();
    }
    _body->SetGravityScale(IsSane(_owner._gravityScale) ? _owner._gravityScale : 1);
    _body->SetLinearDamping(NonNegative(_owner._linearDrag));
    _body->SetAngularDamping(NonNegative(_owner._angularDrag));
}

// Density 1 makes the mass of each piece its area, so the sums give the shape's centre and spread
// alone; the weight comes from the component. Sensors count for nothing.
void SimBody::SyncMass() {
    _massIsStale = false;
    if (!_body) return;
    float area = 0;
    float inertia = 0;
    Vec2 moment;
    // Stays infinite if there is no solid collider.
    _thickness = INFINITY;
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += FromB2(piece.center) * piece.mass;
        inertia += piece.I;
        _thickness = std::min(_thickness, SimShape::Of(*fixture).Thickness());
    }
    const Vec2 middle = area > 0 ? moment / area : Vec2();
    Vec2 center = _owner._centerOfMass ? *_owner._centerOfMass * _scale : middle;
    if (!Accept(_owner, center, "centre of mass")) center = middle;

    // The solver takes the inertia about the origin; the part about the centre must survive that rounding.
    const float spread = area > 0 ? inertia / area - middle.SquaredLength() : BareInertia;
    const float ring = _owner._gyration * _scale.y;
    // The largest wins. With the centre 10 from the origin, the last term asks for at least 0.01.
    const float aboutCenter = std::max({spread, ring * ring, MinInertia, 1e-4f * center.SquaredLength()});
    _reach = 0;
    // A second walk, since the reach is measured from a centre that the first one had to find.
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) _reach = std::max(_reach, ReachOf(*fixture->GetShape(), ToB2(center)));
    }
    const b2MassData data{_owner.Mass(), ToB2(center), _owner.Mass() * (aboutCenter + center.SquaredLength())};
    if (_body->GetMass() != data.mass) InvalidateJoints();
    _body->SetMassData(&data);
    _body->SetAwake(true);
}

// `_body` is read after the sync, which may create it.
b2Body* SimBody::Synced() const {
    if (_simulation) _simulation->Sync();
    return _body;
}

void SimBody::BeforeStep(float seconds) {
    _start = _body->GetTransform();
    _startAngle = _body->GetAngle();
    _startVelocity = {};
    if (_owner._type == BodyType::Static) return;

    const bool dynamic = _owner._type == BodyType::Dynamic;
    Vec2 velocity = _startVelocity = _owner._velocity;
    float spin = _owner._angularVelocity;
    const float turn = orders.rotation ? DeltaAngle(Degrees(_startAngle), *orders.rotation) : 0;
    // The solver divides the spin by 1 + seconds * damping, so a dynamic body gets that much more.
    // To turn 9 degrees in 0.02 s with damping 5, it is given 450 * 1.1 = 495.
    if (orders.rotation) spin = turn / seconds * (dynamic ? 1 + seconds * _body->GetAngularDamping() : 1);
    if (orders.position) {
        // The order is for the body's origin, but the solver moves the centre of mass, which an
        // ordered turn swings around that origin. So the target is the centre as it will lie after
        // the turn.
        const Vec2 center = *orders.position + FromB2(_body->GetLocalCenter()).Rotated(Degrees(_startAngle) + turn);
        velocity = _startVelocity = (center - FromB2(_body->GetWorldCenter())) / seconds;
        if (dynamic) {
            const Vec2 gravity = FromB2(_body->GetWorld()->GetGravity()) * _body->GetGravityScale();
            // Cancels what the solver is about to add. To rise at 1 without drag, under gravity of
            // -10 and with a step of 0.02 s, it is given 1.2. `_startVelocity` keeps the plain 1.
            velocity = velocity * (1 + seconds * _body->GetLinearDamping()) - gravity * seconds;
        }
    }
    // Box2D wakes a body and restarts its wait for sleep on any velocity set, even the same one: write only a new one.
    const bool newVelocity = velocity != FromB2(_body->GetLinearVelocity());
    // `AfterStep` stores the solver's value converted in this same way, so a spin that nobody
    // touched compares equal.
    const bool newSpin = spin != Degrees(_body->GetAngularVelocity());
    if (newVelocity) _body->SetLinearVelocity(ToB2(velocity));
    if (newSpin) _body->SetAngularVelocity(Radians(spin));
    if (orders.force != Vec2()) _body->ApplyForceToCenter(ToB2(orders.force), true);
    if (orders.torque != 0) _body->ApplyTorque(orders.torque, true);
    // An order counts even if it asks for the place where the body already is: it holds off sleep.
    if (newVelocity || newSpin || orders.force != Vec2() || orders.torque != 0 || orders.position || orders.rotation) {
        Stir();
    }
}

void SimBody::AfterStep() {
    const bool dynamic = _owner._type == BodyType::Dynamic;
    // The speed of a single move is not handed to the component, so the next step restores the old
    // velocity and the body does not fly on. A dynamic body that was also moved in the step before
    // does take it over.
    if (!orders.position || (dynamic && _wasMoved)) _owner._velocity = FromB2(_body->GetLinearVelocity());
    if (!orders.rotation || (dynamic && _wasTurned && !_owner._freezeRotation)) {
        _owner._angularVelocity = Degrees(_body->GetAngularVelocity());
    }
    _wasMoved = orders.position.has_value();
    _wasTurned = orders.rotation.has_value();
    orders = {};

    // One more placing after it has stopped ends the glide, unless a body above has just carried it off.
    const bool moved = _body->GetPosition() != _start.p || _body->GetAngle() != _startAngle;
    if (moved || (_mustPlace && !_stale)) {
        // Placing the object notifies this body and those below it; `PoseChanged` needs this mark
        // to know the step as the cause. It must be cleared again, or later changes would be taken
        // for the step's.
        _simulation->placing = this;
        _owner.Object().SetSimulatedPose(FromB2(_body->GetPosition()), Degrees(_body->GetAngle()), FromB2(_start.p),
                                         Degrees(_startAngle));
        _simulation->placing = nullptr;
    }
    _mustPlace = moved;
}

// Runs from the pose saved by `BeforeStep` to the present one. A body without a `SimBody` has no
// saved start and counts as having stood still.
b2Sweep SimBody::SweepOf(b2Body& body) {
    const SimBody* sim = Of(body);
    const b2Vec2 center = body.GetLocalCenter();
    return {center,
            b2Mul(sim ? sim->_start : body.GetTransform(), center),
            body.GetWorldCenter(),
            sim ? sim->_startAngle : body.GetAngle(),
            body.GetAngle(),
            0};
}

// Needs a body. Reaches only joints that are built; those that could not be are left to
// `RetryJoints`.
void SimBody::InvalidateJoints() {
    for (b2JointEdge* edge = _body->GetJointList(); edge; edge = edge->next) SimJoint::Of(*edge->joint).Invalidate();
}

// Takes in colliders further down that belong to a nearer body, too: their sync finds nothing
// changed and keeps their fixtures.
void SimBody::InvalidateShapes() {
    for (const Ref<Collider>& collider : _owner.Object().GetComponentsInChildren<Collider>()) {
        SimShape::Of(*collider).PlaceChanged();
    }
}

}  // namespace sandlark
