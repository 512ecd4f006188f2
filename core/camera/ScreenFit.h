#pragma once

#include <optional>

namespace sandlark {
class Camera;
}

namespace sandlark::core {

/// Width over height of the screens that levels are laid out for.
inline constexpr float LevelAspect = 1.78f;

/// On a screen narrower than the levels' one, the half height of a view that shows as much from side to side as one
/// of `lensSize` does there; none on a screen at least as wide.
std::optional<float> NarrowScreenLensSize(float lensSize);

/// Widens a camera's view on a screen narrower than the levels' one, and gives it back its own size when the screen
/// is wide again. Its own size is the last one that something else gave it, as a level does when it starts.
class NarrowScreenFit {
public:
    /// Once a frame.
    void Fit(Camera& camera, float lensSize);

private:
    std::optional<float> _widened;
    float _ownSize = 0;
};

}  // namespace sandlark::core
