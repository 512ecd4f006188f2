/*
 * Applies a level's own orthographic size to the scene camera, and declares the data fields of
 * levels and of the level list.
 */
#include "event_modes/level_flow/EventLevel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

void EventLevel::Describe(Fields& fields) {
    FIELDS(_cameraOrthoSize);
}

void EventLevel::Construct(Ref<Camera> camera, Ref<ILevelCompleteCondition>, Ref<ILevelCompleteCondition>) {
    Require(camera, "camera")->SetOrthographicSize(_cameraOrthoSize);
}

void EventLevelConfiguration::Describe(Fields& fields) {
    // Named by hand, as the data's key differs from the member `levels`.
    fields.Add("eventLevelList", levels);
}

}  // namespace sandlark::event_modes
