/*
 * Keeps a body's settings and velocities and passes what concerns the simulation to its SimBody.
 * Numbers given to the setters go through Accept first, so an unusable one is skipped with a
 * warning and the old value stays. A changed setting then marks the SimBody as outdated, and
 * getters that need the solver's results ask Synced for the b2Body, which may be null. Forces and
 * moves wait in the SimBody's orders, while impulses become a new velocity at once.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/sim/SimBody.h"
#include "engine/scene/Fields.h"

namespace sandlark {

RigidBody::RigidBody() : _sim(std::make_unique<SimBody>(*this)) {}
// Defined here, where SimBody is a complete type, because the unique_ptr has to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    FIELDS(_type, _mass, _centerOfMass, _gyration, _gravityScale, _linearDrag, _angularDrag, _freezeRotation,
           _simulated, _continuous, _kinematicContacts, _velocity, _angularVelocity);
}

void RigidBody::SetType(BodyType type) {
    if (std::exchange(_type, type) == type) return;
    if (type != BodyType::Dynamic) {
        _velocity = {};
        _angularVelocity = 0;
    }
    _sim->Invalidate();
}

void RigidBody::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (simulated) {
        _sim->Invalidate();
    } else {
        _sim->Remove();
    }
}

float RigidBody::Mass() const {
    // Describe exposes the field without the setter's check, so the limits apply on reading: -5
    // and NaN become 0 and then 0.0001, 1e9 becomes 1e8 and then 1e6. AddImpulse can therefore
    // divide by it.
    return Clamp(NonNegative(_mass), 1e-4f, 1e6f);
}

void RigidBody::SetMass(float mass) {
    if (Accept(*this, mass, "mass") && std::exchange(_mass, mass) != mass) _sim->InvalidateMass();
}

Vec2 RigidBody::CenterOfMass() const {
    return _centerOfMass ? *_centerOfMass : Object().ToLocal(WorldCenterOfMass());
}

void RigidBody::SetCenterOfMass(Vec2 local) {
    if (Accept(*this, local, "centre of mass") && std::exchange(_centerOfMass, local) != local) _sim->InvalidateMass();
}

Vec2 RigidBody::WorldCenterOfMass() const {
    // A centre that was set needs no solver. Otherwise it comes from the b2Body, or is the
    // object's position while there is none.
    if (_centerOfMass) return Object().ToWorld(*_centerOfMass);
    const b2Body* body = _sim->Synced();
    return body ? FromB2(body->GetWorldCenter()) : Position();
}

void RigidBody::SetGravityScale(float scale) {
    ChangeSetting(_gravityScale, scale, "gravity scale");
}

void RigidBody::SetLinearDrag(float drag) {
    ChangeSetting(_linearDrag, drag, "drag");
}

void RigidBody::SetAngularDrag(float drag) {
    ChangeSetting(_angularDrag, drag, "drag");
}

void RigidBody::SetFreezeRotation(bool freeze) {
    if (std::exchange(_freezeRotation, freeze) == freeze) return;
    _angularVelocity = 0;
    _sim->Invalidate();
}

Vec2 RigidBody::Position() const {
    return Object().Position();
}

void RigidBody::SetPosition(Vec2 position) {
    if (Accept(*this, position, "position")) Object().SetPosition(position);
}

float RigidBody::Rotation() const {
    return Object().Rotation();
}

void RigidBody::SetRotation(float degrees) {
    if (Accept(*this, degrees, "rotation")) Object().SetRotation(degrees);
}

Vec2 RigidBody::ArrivalVelocity() const {
    return _sim->StartVelocity();
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (_type != BodyType::Static && Accept(*this, velocity, "velocity")) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (_type == BodyType::Static || _freezeRotation) return;
    if (Accept(*this, degreesPerSecond, "angular velocity")) _angularVelocity = degreesPerSecond;
}

void RigidBody::AddForce(Vec2 force) {
    if (Accept(*this, force, "force")) _sim->orders.force += force;
}

void RigidBody::AddForceAt(Vec2 force, Vec2 point) {
    AddForce(force);
    AddTorque(Cross(point - WorldCenterOfMass(), force));
}

void RigidBody::AddTorque(float torque) {
    if (Accept(*this, torque, "torque")) _sim->orders.torque += torque;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (_type == BodyType::Dynamic) SetVelocity(_velocity + impulse / Mass());
}

void RigidBody::AddImpulseAt(Vec2 impulse, Vec2 point) {
    AddImpulse(impulse);
    AddAngularImpulse(Cross(point - WorldCenterOfMass(), impulse));
}

void RigidBody::AddAngularImpulse(float impulse) {
    const b2Body* body = _sim->Synced();
    if (!body || _type != BodyType::Dynamic || _freezeRotation) return;
    // Box2D gives the inertia about the body's origin, so the share of the centre's offset is
    // taken off. With mass 2, a centre 3 away and an inertia of 20, 20 - 2 * 9 leaves 2, and an
    // impulse of 4 adds 2 radians, about 115 degrees, per second.
    const float inertia = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
    SetAngularVelocity(_angularVelocity + Degrees(impulse / inertia));
}

void RigidBody::MovePosition(Vec2 position) {
    // Forces add up, but a later move replaces an earlier one.
    if (Accept(*this, position, "position")) _sim->orders.position = position;
}

void RigidBody::MoveRotation(float degrees) {
    if (Accept(*this, degrees, "rotation")) _sim->orders.rotation = degrees;
}

bool RigidBody::IsSleeping() const {
    const b2Body* body = _sim->Synced();
    return !body || !body->IsAwake();
}

void RigidBody::WakeUp() {
    if (b2Body* body = _sim->Solid()) body->SetAwake(true);
}

void RigidBody::ChangeSetting(float& member, float value, const char* name) {
    if (!Accept(*this, value, name) || std::exchange(member, value) == value) return;
    // An equal value has returned by now and wakes nothing. A real change must wake the body,
    // since Box2D does not move a sleeping one and new gravity would have no effect.
    _sim->Invalidate();
    WakeUp();
}

void RigidBody::OnEnable() {
    // Velocities that came in through Describe have not met the setters' checks, so unusable ones
    // become zero before the simulation sees them.
    if (!Accept(*this, _velocity, "velocity")) _velocity = {};
    if (!Accept(*this, _angularVelocity, "angular velocity")) _angularVelocity = 0;
    WatchPose();
    _sim->Invalidate();
}

void RigidBody::OnDisable() {
    _sim->Remove();
}

void RigidBody::OnDestroy() {
    _sim->End();
}

void RigidBody::OnPoseChanged() {
    _sim->PoseChanged();
}

void RigidBody::OnParentChanged() {
    _sim->HierarchyChanged();
}

}  // namespace sandlark
