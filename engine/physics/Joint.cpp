/*
 * Keeps the settings of joints and their rest pose, and translates both into Box2D joint
 * definitions. Setters go through `Change`, which invalidates the `SimJoint`; each `Build` fills a
 * definition started by the `JointPlan` and creates the joint from it. An empty `_restAngle` means
 * that the rest pose has yet to be taken, so the places that drop the angle decide when it is
 * measured again.
 */
#include "engine/physics/Joint.h"

#include <algorithm>

#include "engine/physics/sim/SimJoint.h"
#include "engine/scene/Fields.h"

namespace sandlark {

Joint::Joint() : _sim(std::make_unique<SimJoint>(*this)) {}
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    FIELDS(_connectedBody, _anchor, _connectedAnchor, _autoConnectedAnchor, _collideConnected, _breakForce, _restAngle);
}

Ref<RigidBody> Joint::AttachedBody() const {
    return Object().GetComponent<RigidBody>();
}

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    if (IsLive() && body == _connectedBody && !_connectedBody.IsDead()) return;
    _connectedBody = body ? body : nullptr;
    if (body) TakeRestPose();
    // A joint that is not live drops the angle again, so that `OnEnable` measures the poses of
    // that moment. A joint to the world has its angle emptied as well.
    if (!body || !IsLive()) _restAngle.reset();
    SettingsChanged();
}

void Joint::SetAnchor(Vec2 anchor) {
    if (!Accept(*this, anchor, "anchor")) return;
    // Shifts the connected anchor by the same step instead of placing it anew, so that a present
    // offset between the bodies does not enter the rest pose. It needs the old `_anchor`, hence
    // comes before `Change`.
    if (_autoConnectedAnchor && _restAngle) {
        const Pose other = ConnectedPose();
        _connectedAnchor += other.ToLocal(Object().ToWorld(anchor)) - other.ToLocal(Object().ToWorld(_anchor));
    }
    Change(_anchor, anchor);
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    if (!Accept(*this, anchor, "anchor")) return;
    _autoConnectedAnchor = false;
    Change(_connectedAnchor, anchor);
}

void Joint::SetAutoConnectedAnchor(bool automatic) {
    if (std::exchange(_autoConnectedAnchor, automatic) || !automatic) return;
    Change(_connectedAnchor, ConnectedPose().ToLocal(Object().ToWorld(_anchor)));
}

void Joint::SetCollideConnected(bool collide) {
    Change(_collideConnected, collide);
}

Vec2 Joint::ReactionForce() const {
    return _sim->ReactionForce();
}

float Joint::TurnFromRest() const {
    if (!_restAngle) return 0;
    const Pose& own = Object().WorldPose();
    // With a rest angle of 30, the connected body at 20 and its own at 60, rest lies at 50 and the
    // result is 10. Handedness turns the stored unmirrored angle back into the present
    // orientation.
    return DeltaAngle(ConnectedPose().rotation + *_restAngle * own.Handedness(), own.rotation);
}

float Joint::AnchorGap() const {
    return Distance(Object().ToWorld(_anchor), ConnectedPose().ToWorld(_connectedAnchor));
}

Pose Joint::ConnectedPose() const {
    return _connectedBody ? _connectedBody->Object().WorldPose() : Pose();
}

void Joint::TakeRestPose() {
    const Pose& own = Object().WorldPose();
    const Pose other = ConnectedPose();
    _restAngle = DeltaAngle(other.rotation, own.rotation) * own.Handedness();
    if (_autoConnectedAnchor) _connectedAnchor = other.ToLocal(own.ToWorld(_anchor));
    // Comes last, since `DistanceJoint` measures its gap from the connected anchor set above.
    OnRestPoseTaken();
}

void Joint::SettingsChanged() {
    _sim->Invalidate();
}

void Joint::OnEnable() {
    if (!_restAngle && _connectedBody) TakeRestPose();
    _sim->Enable();
}

void Joint::OnDisable() {
    // Only disabling the joint itself forgets the rest pose; when its object is deactivated,
    // `Enabled` still holds and the angle stays.
    if (!Enabled()) _restAngle.reset();
    _sim->Disable();
}

void Codec<AngleLimits>::Read(AngleLimits& field, const Value& value, const ReadContext&) {
    const Value::List& pair = value.AsList();
    if (pair.size() != 2) value.Fail("expected [lower, upper]");
    field = {pair[0].AsFloat(), pair[1].AsFloat()};
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    FIELDS(_useLimits, _limits, _useMotor, _motorSpeed, _maxMotorTorque);
}

void HingeJoint::SetUseLimits(bool use) {
    Change(_useLimits, {use});
}

void HingeJoint::SetLimits(AngleLimits limits) {
    // Fixes the present answer first: while `_useLimits` is empty, giving `_limits` a value would
    // turn `UseLimits` from false to true.
    _useLimits = UseLimits();
    if (Accept(*this, Vec2{limits.lower, limits.upper}, "limit")) Change(_limits, {limits});
}

void HingeJoint::SetUseMotor(bool use) {
    Change(_useMotor, use);
}

void HingeJoint::SetMotorSpeed(float speed) {
    if (Accept(*this, speed, "motor speed")) Change(_motorSpeed, speed);
}

void HingeJoint::SetMaxMotorTorque(float torque) {
    Change(_maxMotorTorque, torque);
}

void HingeJoint::Build(JointPlan& plan) const {
    const auto [lower, upper] = Limits();
    auto hinge = plan.Start<b2RevoluteJointDef>();
    if (UseLimits() && Accept(*this, Vec2{lower, upper}, "limit")) {
        hinge.enableLimit = true;
        hinge.lowerAngle = Radians(std::min(lower, upper));
        hinge.upperAngle = Radians(std::max(lower, upper));
        // Box2D does not wrap a hinge's angle, so whole turns in the reference matter. It is asked
        // for near the middle of the range, which is 180 for limits of 170 and 190.
        hinge.referenceAngle = plan.ReferenceNear((lower + upper) / 2);
    }
    hinge.enableMotor = _useMotor && Accept(*this, _motorSpeed, "motor speed");
    hinge.motorSpeed = Radians(_motorSpeed);
    hinge.maxMotorTorque = NonNegative(_maxMotorTorque);
    plan.Create(hinge);
}

void ElasticJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    FIELDS(_frequency, _dampingRatio);
}

void ElasticJoint::SetFrequency(float frequency) {
    Change(_frequency, frequency);
}

void ElasticJoint::SetDampingRatio(float ratio) {
    Change(_dampingRatio, ratio);
}

void FixedJoint::Build(JointPlan& plan) const {
    auto weld = plan.Start<b2WeldJointDef>();
    weld.referenceAngle = plan.ReferenceNear(0);
    // A frequency of 0 gives a stiffness of 0, which Box2D's weld takes as rigid.
    b2AngularStiffness(weld.stiffness, weld.damping, NonNegative(Frequency()), NonNegative(DampingRatio()),
                       plan.connected, plan.own);
    plan.Create(weld);
}

DistanceJoint::DistanceJoint() {
    // An automatic anchor would lie on the other one in the rest pose, making the rest distance 0.
    SetAutoConnectedAnchor(false);
}

void DistanceJoint::Describe(Fields& fields) {
    ElasticJoint::Describe(fields);
    FIELDS(_distance, _restDistance, _maxDistanceOnly);
}

void DistanceJoint::SetDistance(float distance) {
    if (Accept(*this, distance, "distance")) Change(_distance, {distance});
}

void DistanceJoint::SetMaxDistanceOnly(bool only) {
    Change(_maxDistanceOnly, only);
}

void DistanceJoint::Build(JointPlan& plan) const {
    auto rod = plan.Start<b2DistanceJointDef>();
    rod.length = std::max(NonNegative(Distance()), b2_linearSlop);
    // A rope limits only the greatest length, a spring pulls towards `length` without limits, and
    // a rod is rigid because both limits are equal.
    if (_maxDistanceOnly) {
        rod.maxLength = rod.length;
    } else if (Frequency() > 0) {
        b2LinearStiffness(rod.stiffness, rod.damping, NonNegative(Frequency()), NonNegative(DampingRatio()),
                          plan.connected, plan.own);
    } else {
        rod.minLength = rod.maxLength = rod.length;
    }
    plan.Create(rod);
}

void TargetJoint::Describe(Fields& fields) {
    ElasticJoint::Describe(fields);
    FIELDS(_maxForce);
}

void TargetJoint::SetMaxForce(float force) {
    Change(_maxForce, force);
}

void TargetJoint::Build(JointPlan& plan) const {
    if (plan.own->GetType() != b2_dynamicBody) return;
    auto spring = plan.Start<b2MouseJointDef>();
    // The solver takes the first target for the anchor.
    spring.target = plan.own->GetWorldPoint(plan.anchor);
    spring.maxForce = NonNegative(_maxForce);
    constexpr float Stiffest = 1000;
    // 0 means rigid, which a mouse joint can only approach: 0 becomes 1000, 5 stays 5 and 2000
    // becomes 1000.
    const float frequency = Frequency() > 0 ? std::min(Frequency(), Stiffest) : Stiffest;
    b2LinearStiffness(spring.stiffness, spring.damping, frequency, NonNegative(DampingRatio()), plan.connected,
                      plan.own);
    static_cast<b2MouseJoint&>(plan.Create(spring)).SetTarget(ToB2(Target()));
}

}  // namespace sandlark
