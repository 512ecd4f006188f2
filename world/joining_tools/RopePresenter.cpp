/*
 * Builds a rope as a row of hinged links between two bodies and draws a strand through them.
 * Join() puts the span in order and Lay() makes the links. Tethers to both ends of the span keep
 * the chain from stretching.
 */
#include "world/joining_tools/RopePresenter.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "world/joining_tools/EmptyObjects.h"
#include "world/joining_tools/Pin.h"

namespace sandlark::world {
namespace {

/// The mass of the whole rope, as a share of what hangs on it.
constexpr float MassPerLoad = 0.15f;

/// Keeps a point of the joint's own body from getting farther from a point of another than it is now. Hinges alone
/// would stretch: a pull takes the solver many steps to pass along a chain.
void Tether(DistanceJoint& joint, Vec2 point, Ref<RigidBody> other, Vec2 otherPoint) {
    Pin(joint, other, otherPoint);
    // Pin() has put both anchors at otherPoint, so the joint's own anchor is moved back to its own
    // point afterwards. The distance between the two becomes the limit.
    joint.SetAnchor(joint.Object().ToLocal(point));
    joint.SetDistance(Distance(point, otherPoint));
    joint.SetMaxDistanceOnly(true);
    joint.SetCollideConnected(true);
}

}  // namespace

void RopePiecePresenter::Describe(Fields& fields) {
    FIELDS(_hingeJoint, _rigidbody, _size);
}

void RopePresenter::Describe(Fields& fields) {
    ToolPresenter::Describe(fields);
    FIELDS(_ropePiecePresenter, _strand);
}

void RopePresenter::OnLateUpdate() {
    _strand->SetPositionCount(static_cast<int>(_rope.size()));
    int index = 0;
    for (const Ref<RopePiecePresenter>& piece : _rope)
        _strand->SetPosition(index++, piece->Object().DrawPose().position);
}

template <class T>
T& RopePresenter::AddJoint(RigidBody& body) {
    const Ref<T> joint = body.Object().AddComponent<T>();
    // Listed so that RemoveConnectingJoints() can take it off a body that outlasts the rope.
    _connectingJoints.push_back(joint);
    return *joint;
}

void RopePresenter::GetJoint(Ref<RigidBody> firstBody, Ref<RigidBody> /*secondBody*/) {
    AddJoint<HingeJoint>(*firstBody).SetAutoConnectedAnchor(false);
}

void RopePresenter::Join(const ToolSpan& span) {
    Log::Info(span.IsEmpty() ? "Rope to empty" : "Rope to another object");
    // With an end in empty space the rope is laid from the anchor to the body, so bodies and
    // points swap together.
    Lay(span.IsEmpty() ? ToolSpan{_emptyObject->Rigidbody(), span.firstBody, span.end, span.start} : span);
}

void RopePresenter::Lay(const ToolSpan& span) {
    const float count = std::floor(Distance(span.start, span.end) / _ropePiecePresenter->Size());
    // A span shorter than one piece gets no links, and the division below never meets a zero.
    if (count == 0) return;
    // The remainder is spread over the links: pieces of size 1 over a distance of 3.5 make 3
    // links, each about 1.17 long.
    const Vec2 step = (span.end - span.start) / count;

    Ref<RigidBody> previous = span.firstBody;
    for (float index = 0; index < count; ++index) {
        const Vec2 top = span.start + step * index;
        // The quarter turn lays the piece's vertical axis along the step, so a step straight down,
        // at -90 degrees, leaves it unrotated.
        const Ref<RopePiecePresenter> piece =
            Instantiate(_ropePiecePresenter, top + step / 2, step.Angle() + 90, Object());
        _rope.push_back(piece);
        SceneObject& link = piece->Object();
        link.SetLocalScale({1, step.Length() / piece->Size()});
        Pin(*piece->RopeJoint(), previous, top);
        Tether(*link.AddComponent<DistanceJoint>(), link.Position(), span.firstBody, span.start);
        Tether(*link.AddComponent<DistanceJoint>(), link.Position(), span.secondBody, span.end);
        previous = piece->RopeRigidbody();
        // With 3 links and a heavier body of mass 10, each link weighs 10 * 0.15 / 3 = 0.5.
        previous->SetMass(span.Load() * MassPerLoad / count);
    }
    // Here `previous` is the last link. The closing hinge and tether sit on the second body
    // itself, so they go through AddJoint().
    Pin(AddJoint<HingeJoint>(*span.secondBody), previous, span.end);
    Tether(AddJoint<DistanceJoint>(*span.secondBody), span.end, span.firstBody, span.start);
}

}  // namespace sandlark::world
