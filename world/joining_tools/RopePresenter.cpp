#include "world/joining_tools/RopePresenter.h"

#include "engine/scene/Fields.h"
#include "world/joining_tools/EmptyObjects.h"
#include "world/joining_tools/Pin.h"

namespace sandlark::world {
namespace {

/// The mass of the whole rope, as a share of what hangs on it.
constexpr float MassPerLoad = 0.15f;

}  // namespace

void RopePiecePresenter::Describe(Fields& fields) {
    FIELDS(_hingeJoint, _rigidbody, _size);
}

void RopePresenter::Describe(Fields& fields) {
    ToolPresenter::Describe(fields);
    FIELDS(_ropePiecePresenter);
}

template <class T>
T& RopePresenter::AddJoint(RigidBody& body) {
    const Ref<T> joint = body.Object().AddComponent<T>();
    _connectingJoints.push_back(joint);
    return *joint;
}

void RopePresenter::Join(const ToolSpan& span) {
    Log::Info(span.IsEmpty() ? "Rope to empty" : "Rope to another object");
    Lay(span.IsEmpty() ? ToolSpan{_emptyObject->Rigidbody(), span.firstBody, span.end, span.start} : span);
}

void RopePresenter::Lay(const ToolSpan& span) {
    const float length = Distance(span.start, span.end);
    const float count = std::floor(length / _ropePiecePresenter->Size());
    if (count == 0) return;
    const Vec2 step = (span.end - span.start) / count;

    Ref<RigidBody> previous = span.firstBody;
    for (float index = 0; index < count; ++index) {
        const Vec2 top = span.start + step * index;
        const Ref<RopePiecePresenter> piece =
            Instantiate(_ropePiecePresenter, top + step / 2, step.Angle() + 90, Object());
        piece->Object().SetLocalScale({1, step.Length() / piece->Size()});
        Pin(*piece->RopeJoint(), previous, top);
        previous = piece->RopeRigidbody();
        previous->SetMass(span.Load() * MassPerLoad / count);
    }
    Pin(AddJoint<HingeJoint>(*span.secondBody), previous, span.end);

    // A chain of light pieces stretches under a heavy load, so this carries it.
    DistanceJoint& limit = AddJoint<DistanceJoint>(*span.secondBody);
    Pin(limit, span.firstBody, span.start);
    limit.SetAnchor(span.secondBody->Object().ToLocal(span.end));
    limit.SetDistance(length);
    limit.SetMaxDistanceOnly(true);
    limit.SetCollideConnected(true);
}

}  // namespace sandlark::world
