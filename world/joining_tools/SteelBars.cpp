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

}  // namespace

void BarPresenter::Describe(Fields& fields) {
    ToolPresenter::Describe(fields);
    FIELDS(_firstJoint, _secondJoint, _collider, _lineRenderer, _firstPoint, _secondPoint);
}

void BarPresenter::Join(const ToolSpan& span) {
    RigidBody& rod = *_firstJoint->AttachedBody();
    rod.SetPosition((span.start + span.end) / 2);
    rod.SetRotation((span.end - span.start).Angle());
    rod.SetMass(span.Load() * MassPerLoad);
    _collider->SetSize({Distance(span.start, span.end), _lineRenderer->Width()});

    _firstPoint->SetPosition(span.start);
    _secondPoint->SetPosition(span.end);
    _lineRenderer->SetPosition(0, _firstPoint->LocalPosition());
    _lineRenderer->SetPosition(1, _secondPoint->LocalPosition());

    Pin(*_firstJoint, span.firstBody, span.start);
    Pin(*_secondJoint, span.IsEmpty() ? _emptyObject->Rigidbody() : span.secondBody, span.end);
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
    if (span.IsEmpty()) return;
    const Ref<FixedJoint> joint = span.firstBody->Object().AddComponent<FixedJoint>();
    Pin(*joint, span.secondBody, (span.start + span.end) / 2);
    joint->SetBreakForce(_breakForce.value_or(Joint::Unbreakable));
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
