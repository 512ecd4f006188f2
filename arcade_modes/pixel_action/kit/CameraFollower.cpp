/*
 * Eases its object towards the target in the late update, and raises or drops the priority of its
 * view as it is switched on and off.
 */
#include "arcade_modes/pixel_action/kit/CameraFollower.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::pixel_action {

void CameraFollower::Describe(Fields& fields) {
    FIELDS(lerpSpeed, _target, _offset, _view, _handOver);
}

void CameraFollower::OnEnable() {
    if (_view) _view->SetPriority(LeadPriority);
}

void CameraFollower::OnDisable() {
    if (!_view) return;
    // The other view is moved before the priority drops, so that it already stands in place when
    // it takes over.
    if (_handOver) _handOver->Object().SetPosition(_view->Object().Position());
    _view->SetPriority(0);
}

void CameraFollower::OnLateUpdate() {
    if (!_target) return;
    const Vec2 goal = _target->Position() + _offset;
    const Vec2 position = Object().Position();
    // At speed 5 a frame of 0.02 seconds closes a tenth of the gap. The cap lets a frame longer
    // than 0.2 seconds land on the goal instead of overshooting it.
    Object().SetPosition(position + (goal - position) * std::min(1.0f, lerpSpeed * Time::Delta()));
}

}  // namespace sandlark::arcade_modes::pixel_action
