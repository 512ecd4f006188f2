#include "core/camera/ScreenFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/Device.h"

namespace sandlark::core {

std::optional<float> NarrowScreenLensSize(float lensSize) {
    const Vec2 screen = Device::ScreenSize();
    const float aspect = screen.x / screen.y;
    if (aspect > LevelAspect) return std::nullopt;
    return LevelAspect / aspect * lensSize;
}

void NarrowScreenFit::Fit(Camera& camera, float lensSize) {
    // A size other than the one given here last is new from elsewhere: the camera's own.
    if (!_widened || camera.OrthographicSize() != *_widened) _ownSize = camera.OrthographicSize();
    _widened = NarrowScreenLensSize(lensSize);
    camera.SetOrthographicSize(_widened.value_or(_ownSize));
}

}  // namespace sandlark::core
