#pragma once

#include <optional>

namespace sandlark::core {

/// Width over height of the screens that levels are laid out for.
inline constexpr float LevelAspect = 1.78f;

/// On a screen narrower than the levels' one, the half height of a view that shows as much from side to side as one
/// of `lensSize` does there; none on a screen at least as wide.
std::optional<float> NarrowScreenLensSize(float lensSize);

}  // namespace sandlark::core
