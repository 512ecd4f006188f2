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
    if (span.IsEmpty()) _emptyObject->SetAnchor(span.end, span.firstBody);
    Join(span);
}

void ToolPresenter::DestroyTool() {
    for (const Ref<Joint>& joint : std::exchange(_connectingJoints, {})) sandlark::Destroy(joint);
    _hasConstructed = false;
    if (_destroying) _destroying();
}

}  // namespace sandlark::world
