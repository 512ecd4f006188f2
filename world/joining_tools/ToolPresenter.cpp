/*
 * Runs the part of a tool's life that its kinds share: fastening, refastening and taking down.
 * Each kind supplies Join() and lists the joints it adds to the bodies.
 */
#include "world/joining_tools/ToolPresenter.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/scene/Fields.h"
#include "world/joining_tools/EmptyObjects.h"

namespace sandlark::world {

float ToolSpan::Load() const {
    return std::max(firstBody->Mass(), secondBody ? secondBody->Mass() : 0);
}

void ToolPresenter::Describe(Fields& fields) {
    Entity::Describe(fields);
    FIELDS(_type, _emptyObject);
}

void ToolPresenter::Construct(const ToolSpan& span, Action destroying) {
    _destroying = Require(std::move(destroying), "destroying");
    Fasten(span);
}

void ToolPresenter::Fasten(const ToolSpan& span) {
    RemoveConnectingJoints();
    // The anchor must be in place before Join(), which pins to its body where that lies.
    if (span.IsEmpty()) _emptyObject->SetAnchor(span.end, span.firstBody);
    Join(span);
}

void ToolPresenter::RemoveConnectingJoints() {
    // The list is emptied before the joints are destroyed, so a repeated call finds nothing left.
    for (const Ref<Joint>& joint : std::exchange(_connectingJoints, {})) sandlark::Destroy(joint);
}

void ToolPresenter::DestroyTool() {
    RemoveConnectingJoints();
    _hasConstructed = false;
    if (_destroying) _destroying();
}

}  // namespace sandlark::world
