/*
 * Builds, measures and breaks the solver's counterpart of a joint component. Changes only queue
 * it; `Sync` then throws the solver joint away and, if both bodies are there and one is dynamic,
 * lets the component build another through a `JointPlan`. The simulation asks before a step
 * whether the joint is torn apart and after it whether it is overloaded, and calls `Break` on
 * those that are.
 */
#include "engine/physics/sim/SimJoint.h"

#include "engine/physics/sim/Simulation.h"

namespace sandlark {

// The solver subtracts this reference from the difference of two angles that count whole turns.
// With a rest angle of 0, a body at 725 degrees and `degrees` 0, two turns are added: the joint
// reads 5, not 725.
float JointPlan::ReferenceNear(float degrees) const {
    const float between = Degrees(own->GetAngle() - connected->GetAngle());
    return Radians(restAngle + 360 * std::round((between - restAngle - degrees) / 360));
}

b2Joint& JointPlan::Create(b2JointDef& definition) {
    definition.collideConnected = collideConnected;
    made = own->GetWorld()->CreateJoint(&definition);
    // Box2D does not wake the bodies when a joint is made, so sleeping ones would ignore it.
    own->SetAwake(true);
    connected->SetAwake(true);
    return *made;
}

// The solver keeps impulses; over the step's length they become forces. An impulse of 2 in a step
// of 0.02 s is a force of 100. Zero while the joint is not built.
Vec2 SimJoint::ReactionForce() const {
    return _joint ? FromB2(_joint->GetReactionForce(1 / _simulation->LastStep())) : Vec2();
}

bool SimJoint::IsOverloaded() const {
    return _owner._breakForce != Joint::Unbreakable && ReactionForce().Length() > _owner._breakForce;
}

bool SimJoint::IsTornApart() const {
    // Further than a loaded soft weld or a whipped chain opens up.
    constexpr float MaxStretch = 2;
    // A mouse joint drags its body towards a target that may be far off.
    if (!_joint || _joint->GetType() == e_mouseJoint) return false;
    float reach = 0;
    if (_joint->GetType() == e_distanceJoint) {
        const auto& rod = static_cast<const b2DistanceJoint&>(*_joint);
        // A spring gives as far as it is pulled.
        if (rod.GetMinLength() < rod.GetMaxLength() && rod.GetStiffness() > 0) return false;
        reach = rod.GetMaxLength();
    }
    // A rod or rope of at most 3 is torn beyond 5, a joint of another kind beyond 2.
    return b2Distance(_joint->GetAnchorA(), _joint->GetAnchorB()) > reach + MaxStretch;
}

void SimJoint::Enable() {
    _simulation = &SystemOf<Simulation>();
    _simulation->AddJoint(*this);
    Invalidate();
}

void SimJoint::Disable() {
    Remove();
    _simulation->RemoveJoint(*this);
}

void SimJoint::Invalidate() {
    if (_owner.IsLive() && !std::exchange(_stale, true)) _simulation->staleJoints.emplace_back(this);
}

void SimJoint::Remove() {
    if (!_joint) return;
    // The solver looks for new contacts only where something has moved or been filtered anew.
    if (_joint->GetBodyA() != &_simulation->Ground()) {
        // The two may not have been allowed to touch while jointed. Refiltering one side is enough
        // for the pair to be found.
        for (b2Fixture* fixture = _joint->GetBodyB()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    _simulation->World().DestroyJoint(std::exchange(_joint, nullptr));
}

void SimJoint::Sync() {
    _stale = false;
    // Comes before the checks, so that a joint which may no longer exist leaves the solver as
    // well.
    Remove();
    const Ref<RigidBody> body = _owner.AttachedBody();
    const Ref<RigidBody> other = _owner._connectedBody;
    // No connected body means the ground, but one that has died means no joint.
    if (!_owner.IsLive() || !body || other.IsDead()) return;
    b2Body* own = SimBody::Of(*body).Solid();
    b2Body* connected = other ? SimBody::Of(*other).Solid() : &_simulation->Ground();
    if (!own || !connected || own == connected) return;
    if (own->GetType() != b2_dynamicBody && connected->GetType() != b2_dynamicBody) return;

    // Taken once and kept by the component, so a rebuild does not make the present pose the rest
    // pose.
    if (!_owner._restAngle) _owner.TakeRestPose();
    const Vec2 scale = SimBody::Of(*body).Scale();
    const Vec2 anchor = _owner._anchor * scale;
    const Vec2 connectedAnchor = _owner._connectedAnchor * (other ? SimBody::Of(*other).Scale() : Vec2{1, 1});
    // Mirroring one axis reverses the sense of turning: 30 becomes -30 at scale (-1, 1), and stays
    // 30 at (-1, -1).
    const float restAngle = *_owner._restAngle * Sign(scale.x) * Sign(scale.y);
    if (!IsSane(anchor) || !IsSane(connectedAnchor) || !IsSane(restAngle)) return WarnOfUnusable(_owner, "anchor");

    JointPlan plan{connected, own, ToB2(connectedAnchor), ToB2(anchor), restAngle, _owner._collideConnected};
    _owner.Build(plan);
    _joint = plan.made;
    if (_joint) _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void SimJoint::Break() {
    // A listener called for another joint may already have disabled this one.
    if (!_owner.IsLive()) return;
    _owner.SetEnabled(false);
    Destroy(Ref<Component>(_owner));
    const auto& components = _owner.Object().Components();
    // A listener may add or remove components, so this goes by index and reads the size anew.
    for (size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        auto* listener = dynamic_cast<IPhysicsListener*>(&component);
        if (listener && component.IsLive()) Guarded(component.Class().name, [&] { listener->OnJointBreak(_owner); });
    }
}

}  // namespace sandlark
