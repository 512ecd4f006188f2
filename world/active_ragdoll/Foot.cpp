/*
 * Moves a foot in an arc from behind the hip to ground found ahead of it. `Update` starts a step
 * once the hip is too far ahead, then carries it on each frame; the placing methods set the foot
 * down directly.
 */
#include "world/active_ragdoll/Foot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::world {

// `speed` is read once: 2 gives a step of 2 * 0.35 = 0.7, before scaling. The other references are
// kept and must outlive the foot.
Foot::Foot(Ref<SceneObject> foot, const HipCalculus& hipCalculus, const Curve& heightCurve, const Stat& direction,
           const Stat& speed, bool isForward)
    : _foot(foot),
      _hipCalculus(hipCalculus),
      _heightCurve(heightCurve),
      _direction(direction),
      _step(speed.Value * StepTime),
      _isForward(isForward) {
    _foot->SetParent(_foot->Parent()->Parent());
}

Vec2 Foot::Position() const {
    return _foot->Position();
}

void Foot::PlaceFoot(float offset) {
    _foot->SetPosition(_hipCalculus.GroundCenter() + Vec2{offset, 0});
}

void Foot::PositionWalkFoot(bool isForward) {
    Plant(isForward ? Step() - Slack : Slack - Step());
}

void Foot::Update() {
    if (!_isSteping) StartStepIfBehind();
    if (!_isSteping) return;
    if (IsNextPositionTooHigh(_stepEnd)) return PositionWalkFoot(_isForward);

    _elapsedTime += Time::Delta();
    const float progress = _elapsedTime / StepTime;
    const Vec2 lift{0, _heightCurve.Evaluate(progress) * _hipCalculus.StepHeight()};
    _foot->SetPosition(Lerp(_stepStart, _stepEnd, Clamp01(progress)) + lift);
    _isSteping = progress <= 1;
}

bool Foot::IsNextPositionTooHigh(Vec2 point) const {
    return std::abs(std::abs(_stepStart.y) - std::abs(point.y)) > _hipCalculus.StepHeight();
}

void Foot::Plant(float offset) {
    _isSteping = false;
    PlaceFoot(offset);
}

void Foot::StartStepIfBehind() {
    const Vec2 ground = _hipCalculus.GroundCenter();
    // The direction's sign lets one test serve both ways: facing left, hip at 0 and foot at 1 give
    // 1 behind.
    if ((ground.x - Position().x) * _direction.Value <= Step()) return;
    const Vec2 stride{_direction.Value * Step(), 0};
    const std::optional<Vec2> end = _hipCalculus.GroundBelow(_hipCalculus.CurrentCenter() + stride * 2, RayLength);
    // Over a gap the foot stays put, and the next `Update` tries again.
    if (!end) return;
    _stepStart = ground - stride;
    _stepEnd = *end;
    _elapsedTime = 0;
    _isSteping = true;
}

}  // namespace sandlark::world
