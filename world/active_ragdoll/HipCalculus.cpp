/*
 * Measures both legs, casts a ray down from the hip and derives the height to keep. `Construct`
 * must come before any `Update`, since it hands the legs the correction that `Length` reads.
 */
#include "world/active_ragdoll/HipCalculus.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {
namespace {

float HeightScale(const SceneObject& object) {
    // A mirrored object has a negative scale, which must not shorten the leg.
    return std::abs(object.WorldPose().scale.y);
}

}  // namespace

void Stat::Describe(Fields& fields) {
    FIELDS(Value);
}

void LegLengthCalculus::Describe(Fields& fields) {
    FIELDS(_legColliders, _hipCollider);
}

void LegLengthCalculus::Construct(const Stat& heightCorrection) {
    _heightCorrection = &heightCorrection;
    // Sizes are taken once and share their index with `_legColliders`; only the scale is read
    // afresh later.
    for (const Ref<BoxCollider>& collider : _legColliders) _sizes.push_back(collider->Size().y);
}

float LegLengthCalculus::Length() const {
    float length = _hipCollider->Size().y * HeightScale(_hipCollider->Object()) * _heightCorrection->Value;
    for (size_t index = 0; index < _sizes.size(); ++index) {
        length += _sizes[index] * HeightScale(_legColliders[index]->Object());
    }
    return length;
}

void HipCalculus::Describe(Fields& fields) {
    FIELDS(_layerMask, _raycastMaxDistance, _heightCorrection, _frontLegLengthCalculus, _backLegLengthCalculus);
}

void HipCalculus::Construct(Ref<SceneObject> hip, Ref<SceneObject> frontFoot, Ref<SceneObject> backFoot) {
    _hip = hip;
    _frontFoot = frontFoot;
    _backFoot = backFoot;
    _frontLegLengthCalculus.Construct(_heightCorrection);
    _backLegLengthCalculus.Construct(_heightCorrection);
    _currentCenter = _groundCenter = hip->Position();
    Update();
}

void HipCalculus::Update() {
    // The shorter leg decides, so that both can reach the ground.
    const float length = std::min(_frontLegLengthCalculus.Length(), _backLegLengthCalculus.Length());
    _stepHeight = length * 0.5f;
    const std::optional<Vec2> ground = GroundInReach(_hip->Position());
    _haveGround = ground.has_value();
    // The step height is already renewed here; only the two centres keep their old values.
    if (!ground) return;

    _groundCenter = *ground;
    const float feet = (_frontFoot->Position().y + _backFoot->Position().y) / 2;
    // The hip rises no more than a leg's length above the feet's mean height: ground 0, length 1
    // and feet at -0.3 give 0.7.
    _currentCenter = {ground->x, Clamp(ground->y + length, LowestHeight, feet + length)};
}

float HipCalculus::Size() const {
    return HeightScale(*_hip);
}

std::optional<Vec2> HipCalculus::GroundBelow(Vec2 point, float distance) const {
    const std::optional<RayHit> hit = Physics::Raycast(point, {0, -1}, distance, {_layerMask});
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace sandlark::world
