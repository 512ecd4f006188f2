#include "world/joining_tools/SteelBars.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "world/joining_tools/EmptyObjects.h"
#include "world/joining_tools/Pin.h"

namespace sandlark::world {
namespace {

constexpr float MassPerLoad = 0.15f;
/// Swings a second of the weld between the joined bodies. A rigid one across a long bar flings a light body about
/// when the chain is pulled, until it goes through the walls; a stiff spring holds as well and stays calm.
constexpr float WeldFrequency = 10;
/// Further than any load opens a joint.
constexpr float MaxGap = 2;

Vec2 HeldScale(const Joint& joint) {
    return joint.ConnectedBody()->Object().WorldPose().scale;
}

Vec2 HeldPoint(const Joint& joint) {
    return joint.ConnectedBody()->Object().ToWorld(joint.ConnectedAnchor());
}

}  // namespace

void BarPresenter::Describe(Fields& fields) {
    ToolPresenter::Describe(fields);
    FIELDS(_firstJoint, _secondJoint, _collider, _lineRenderer, _firstPointTransform, _secondPointTransform);
}

void BarPresenter::Join(const ToolSpan& span) {
    RigidBody& rod = *_firstJoint->AttachedBody();
    rod.SetPosition((span.start + span.end) / 2);
    rod.SetRotation((span.end - span.start).Angle());
    rod.SetVelocity({});
    rod.SetAngularVelocity(0);
    rod.SetMass(span.Load() * MassPerLoad);
    // Ends that have met, when the bar is fitted anew, leave it as long as it is wide: a shape all the same.
    const float width = _lineRenderer->Width();
    _collider->SetSize({std::max(Distance(span.start, span.end), width), width});

    _firstPointTransform->SetPosition(span.start);
    _secondPointTransform->SetPosition(span.end);
    _lineRenderer->SetPosition(0, _firstPointTransform->LocalPosition());
    _lineRenderer->SetPosition(1, _secondPointTransform->LocalPosition());

    Pin(*_firstJoint, span.firstBody, span.start);
    Pin(*_secondJoint, span.IsEmpty() ? _emptyObject->Rigidbody() : span.secondBody, span.end);
    _isAnchored = span.IsEmpty();
    // Between two bodies the bar closes a loop with the weld that holds them: a rigid end would fight that weld's
    // spring until their pulls ran away.
    if (const auto weld = _firstJoint.As<FixedJoint>()) weld->SetFrequency(_isAnchored ? 0 : WeldFrequency);
    _firstScale = HeldScale(*_firstJoint);
    _secondScale = HeldScale(*_secondJoint);
}

// A body that is resized or flipped takes the bar's end along. The bar is fitted anew, or its joints would fight.
// So is a rod that they have flung away all the same. It is fitted before each step too: a step on joints torn open
// by a flip would drag the body across the canyon, even into the ground.
void BarPresenter::FollowHeldBodies() {
    if (Object().IsDoomed()) return;
    // Torn far apart, an end breaks however tough the bar is, and the bar goes.
    if (_firstJoint.IsDead() || _secondJoint.IsDead()) return DestroyTool();
    const Ref<RigidBody> first = _firstJoint->ConnectedBody();
    const Ref<RigidBody> second = _secondJoint->ConnectedBody();
    if (!first || !second) return;
    const bool isAdrift = Distance(_firstPointTransform->Position(), HeldPoint(*_firstJoint)) > MaxGap;
    if (!isAdrift && HeldScale(*_firstJoint) == _firstScale && HeldScale(*_secondJoint) == _secondScale) return;
    Fasten({first, _isAnchored ? nullptr : second, HeldPoint(*_firstJoint), HeldPoint(*_secondJoint)});
}

void SteelBarPresenter::Describe(Fields& fields) {
    BarPresenter::Describe(fields);
    FIELDS(_breakForce);
}

void SteelBarPresenter::OnUpdate() {
    if (std::ranges::any_of(_connectingJoints, &Ref<Joint>::IsDead)) DestroyTool();
}

void SteelBarPresenter::Join(const ToolSpan& span) {
    BarPresenter::Join(span);
    if (!span.IsEmpty()) GetJoint(span.firstBody, span.secondBody);
}

void SteelBarPresenter::GetJoint(Ref<RigidBody> firstBody, Ref<RigidBody> secondBody) {
    const Ref<FixedJoint> joint = firstBody->Object().AddComponent<FixedJoint>();
    Pin(*joint, secondBody, (_firstPointTransform->Position() + _secondPointTransform->Position()) / 2);
    joint->SetBreakForce(_breakForce.value_or(Joint::Unbreakable));
    joint->SetFrequency(WeldFrequency);
    _connectingJoints.push_back(joint);
}

void ToughSteelBarPresenter::Join(const ToolSpan& span) {
    SteelBarPresenter::Join(span);
    _hasConstructed = true;
}

void FreeSteelBarPresenter::Join(const ToolSpan& span) {
    BarPresenter::Join(span);
    _hasConstructed = true;
}

}  // namespace sandlark::world
