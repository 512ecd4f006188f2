/*
 * Previews a throw as a row of dots placed on its ballistic curve. Construct makes the dots once
 * under a hidden parent, Calculate moves them, and Show and Hide switch the parent without
 * touching their positions. The spear variant first turns a pull into a launch velocity and then
 * hands it to the base calculation.
 */
#include "event_modes/level_flow/Trajectory.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::event_modes {

void Trajectory::Describe(Fields& fields) {
    FIELDS(_parent, _template, _countPoints, _spacing, _gravityDevider, _minScale, _maxScale);
}

void Trajectory::Construct() {
    Hide();
    _points.assign(static_cast<size_t>(std::max(_countPoints, 0)), nullptr);
    _template->SetLocalScale({_maxScale, _maxScale});
    // Returns before the division below, which would otherwise divide by zero.
    if (_countPoints <= 0) return;
    // The dots shrink evenly until one is no larger than the least scale, and keep that size from then on.
    const float step = _maxScale / static_cast<float>(_countPoints);
    // With a largest scale of 1, a least scale of 0.5 and 5 dots, the step is 0.2 and the scales
    // are 1, 0.8, 0.6, 0.4 and 0.4. The last shrink may thus end below the least scale.
    float scale = _maxScale;
    for (Ref<SceneObject>& point : _points) {
        point = Instantiate(_template, _parent);
        point->SetLocalScale({scale, scale});
        if (scale > _minScale) scale -= step;
    }
}

void Trajectory::Calculate(Vec2 ragdollPosition, Vec2 force) {
    _timeStamp = _spacing;
    for (const Ref<SceneObject>& point : _points) {
        const float gravity = Physics::Gravity().Length() * _gravityDevider;
        // Start plus velocity times time, less half the gravity times time squared. With a force
        // of (4, 0), a gravity of 10 and a spacing of 0.05, the first dot lies (0.2, -0.0125) from
        // the start and the second (0.4, -0.05). Only the strength of the world's gravity counts;
        // the pull is straight down.
        _position = ragdollPosition + force * _timeStamp + Vec2{0, -0.5f * gravity * _timeStamp * _timeStamp};
        point->SetPosition(_position);
        _timeStamp += _spacing;
    }
}

void Trajectory::Hide() {
    _parent->SetActive(false);
}

void Trajectory::Show() {
    _parent->SetActive(true);
}

std::vector<Vec2> Trajectory::GetPositionsArray() const {
    std::vector<Vec2> positions;
    positions.reserve(_points.size());
    for (const Ref<SceneObject>& point : _points) positions.push_back(point->Position());
    return positions;
}

void ThrowSpearTrajectoryDecorator::Describe(Fields& fields) {
    Trajectory::Describe(fields);
    FIELDS(_startPoint, _pushForce);
}

void ThrowSpearTrajectoryDecorator::Calculate(Vec2 endPoint, ThrowDirection direction) {
    _endPoint = endPoint;
    // A longer pull adds no speed: at a push force of 4, a pull of 2 units counts as 1.3 and
    // launches at 5.2.
    _distance = std::min(Distance(StartPointPosition(), _endPoint), MaxDistance);
    // GetDirection reads the stored end point, so that must be set before this call.
    _direction = GetDirection(direction);
    _force = _direction * (_distance * _pushForce);
    Trajectory::Calculate(StartPointPosition(), _force);
}

void ThrowSpearTrajectoryDecorator::Clear() {
    _force = {};
    Hide();
}

Vec2 ThrowSpearTrajectoryDecorator::StartPointPosition() const {
    return _startPoint->Position();
}

Vec2 ThrowSpearTrajectoryDecorator::GetDirection(ThrowDirection direction) const {
    switch (direction) {
        case ThrowDirection::Reverted:
            return (StartPointPosition() - _endPoint).Normalized();
        case ThrowDirection::Strait:
            return (_endPoint - StartPointPosition()).Normalized();
    }
    throw OutOfRangeError("direction");
}

}  // namespace sandlark::event_modes
