#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace sandlark {

/// A smooth function through (time, value) keys that never overshoots them and is flat beyond its ends.
struct Curve {
    /// In order of time.
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

}  // namespace sandlark
