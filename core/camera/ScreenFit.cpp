#include "core/camera/ScreenFit.h"

#include "engine/scene/Device.h"

namespace sandlark::core {

std::optional<float> NarrowScreenLensSize(float lensSize) {
    const Vec2 screen = Device::ScreenSize();
    const float aspect = screen.x / screen.y;
    if (aspect > LevelAspect) return std::nullopt;
    return LevelAspect / aspect * lensSize;
}

}  // namespace sandlark::core
