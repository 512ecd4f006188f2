#pragma once

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <string>

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace sandlark {

inline b2Vec2 ToB2(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromB2(b2Vec2 vector) {
    return {vector.x, vector.y};
}
inline b2Transform TransformOf(const Pose& pose) {
    return {ToB2(pose.position), b2Rot(Radians(pose.rotation))};
}
inline const b2Transform NoTransform{{0, 0}, b2Rot(0)};

/// Whether the solver can work with it: a number, and far from overflowing when squared.
inline bool IsSane(float value) {
    return std::abs(value) < 1e8f;
}
inline bool IsSane(Vec2 vector) {
    return IsSane(vector.x) && IsSane(vector.y);
}
inline bool IsSane(const Pose& pose) {
    return IsSane(pose.position) && IsSane(pose.rotation) && IsSane(pose.scale);
}

/// The nearest value that a strength, a drag or the like can have.
inline float NonNegative(float value) {
    return value > 0 ? std::fmin(value, 1e8f) : 0;
}

inline void WarnOfUnusable(const Component& component, std::string_view what) {
    Log::Warning(std::string(component.Class().name) + " of " + component.Object().Path() + ": skipped an unusable " +
                 std::string(what));
}

/// Whether `value` is sane; warns when it is not.
template <class T>
bool Accept(const Component& component, const T& value, std::string_view what) {
    if (!IsSane(value)) WarnOfUnusable(component, what);
    return IsSane(value);
}

}  // namespace sandlark
