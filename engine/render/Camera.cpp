/*
 * Works out what the main camera shows and shifts backdrop layers to match. Components enrol with
 * CameraDirector when they are loaded. Late in each frame it moves the live virtual cameras after
 * their targets, then has the main camera take or blend towards the leader's view, then places the
 * layers. The order matters, since each step reads positions set by the one before.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace sandlark {
namespace {

// Unlike `IsLive`, this is known before the creation calls.
bool IsOn(const Component* component) {
    return component && component->Enabled() && component->Object().IsActive();
}

}  // namespace

/// Moves the cameras and what depends on them, once everything else has moved.
class CameraDirector final : public System {
public:
    Ref<VirtualCamera> Leader() const {
        Ref<VirtualCamera> leader;
        for (const Ref<VirtualCamera>& candidate : virtualCameras) {
            // With >=, the later of two equal candidates wins, which is why SetPriority moves a
            // camera to the end of the list.
            if (IsOn(candidate.Get()) && (!leader || candidate->Priority() >= leader->Priority())) leader = candidate;
        }
        return leader;
    }

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<VirtualCamera>> virtualCameras;
    std::vector<Ref<Parallax>> layers;

private:
    void LateFrame() override {
        // References to destroyed components are removed first, because the loops below use them
        // without a check.
        const auto isGone = [](const auto& component) { return !component; };
        std::erase_if(cameras, isGone);
        std::erase_if(virtualCameras, isGone);
        std::erase_if(layers, isGone);

        for (const Ref<VirtualCamera>& virtualCamera : virtualCameras) {
            if (virtualCamera->IsLive()) virtualCamera->MoveAfterTarget(Time::RealDelta());
        }
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        camera->Track(Leader(), Time::RealDelta());
        for (const Ref<Parallax>& layer : layers) {
            if (!layer->IsLive()) continue;
            // Worked out from the home position each time, so errors do not add up. With home 2,
            // origin 0 and factor 0.5, a camera at 10 puts the layer at 7.
            layer->Object().SetLocalPosition(layer->_home + (camera->Position() - layer->_origin) * layer->_factor);
        }
    }
};

void VirtualCamera::Describe(Fields& fields) {
    FIELDS(_priority, _size, _follow, _offset, _damping, _limitMin, _limitMax, _floorShare);
}

void VirtualCamera::OnLoaded() {
    SystemOf<CameraDirector>().virtualCameras.emplace_back(this);
}

void VirtualCamera::SetPriority(int priority) {
    if (std::exchange(_priority, priority) == priority) return;
    auto& all = SystemOf<CameraDirector>().virtualCameras;
    // A camera that has not been loaded yet is not in the list, and OnLoaded will add it.
    if (std::erase(all, Ref<VirtualCamera>(this)) > 0) all.emplace_back(this);
}

void VirtualCamera::SetLimits(std::optional<Rect> limits) {
    _limitMin = limits ? std::optional(limits->min) : std::nullopt;
    _limitMax = limits ? std::optional(limits->max) : std::nullopt;
}

CameraView VirtualCamera::View() const {
    if (!_limitMin || !_limitMax) return {Object().Position(), _size};
    const float aspect = Device::ScreenSize().x / Device::ScreenSize().y;
    const Vec2 room = (*_limitMax - *_limitMin) / 2;
    // The size shrinks until the view fits both ways. With limits 8 high, a floor share of 0.2 and
    // enough width, it may reach 4 / 0.8 = 5. The centre then sits 3 above the lower limit, and
    // the view runs from 2 below that limit up to the top one.
    const float size = std::min({_size, room.y / (1 - _floorShare), room.x / aspect});
    const Vec2 half{size * aspect, size};
    const Vec2 floor{0, 2 * size * _floorShare};
    return {Rect{*_limitMin + half - floor, *_limitMax - half}.Nearest(Object().Position()), size};
}

void VirtualCamera::MoveAfterTarget(float seconds) {
    if (!_follow) return;
    // The share of the distance that remains. With damping 0.5, a step of 0.05 s leaves 0.01^0.1,
    // about 63 %. Shares multiply, so for a resting target the frame rate makes no difference.
    const float left = _damping > 0 ? std::pow(0.01f, seconds / _damping) : 0;
    Object().SetPosition(Lerp(_follow->DrawPose().position + _offset, Object().Position(), left));
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : SystemOf<CameraDirector>().cameras) {
        if (IsOn(camera.Get())) return camera;
    }
    return {};
}

void Camera::Describe(Fields& fields) {
    FIELDS(_size, _clearColor, _blendTime);
}

void Camera::OnLoaded() {
    SystemOf<CameraDirector>().cameras.emplace_back(this);
}

CameraView Camera::View() const {
    // Until the first Track, the leader's view is read directly, so early callers already see
    // where the camera will start.
    if (!_hasTracked) {
        if (const Ref<VirtualCamera> leader = SystemOf<CameraDirector>().Leader()) return leader->View();
    }
    return {Object().Position(), _size};
}

Vec2 Camera::PixelSize() const {
    return Device::ScreenSize();
}

Pose Camera::WorldToScreenPose() const {
    const CameraView view = View();
    // Pixels for each world unit: a window 1080 high and a size of 5 give 108.
    const float scale = PixelSize().y / (2 * view.size);
    return Pose::Of(PixelSize() / 2 - view.position * scale, 0, {scale, scale});
}

void Camera::Track(Ref<VirtualCamera> leader, float seconds) {
    if (_hasTracked && leader != _leader) {
        // Taken before the camera moves, so it is the view last shown, even halfway through
        // another blend. The first Track starts no blend.
        _blendFrom = View();
        _blendLeft = _blendTime;
    }
    _hasTracked = true;
    _leader = leader;
    _blendLeft = std::max(0.f, _blendLeft - seconds);
    if (!leader) return;

    CameraView view = leader->View();
    if (IsBlending()) {
        // Falls smoothly from 1 to 0: with a quarter of the time left, the old view still weighs
        // about 0.16. A blend time of zero never gets here, so the division is sound.
        const float left = _blendLeft / _blendTime, eased = left * left * (3 - 2 * left);
        view = {Lerp(view.position, _blendFrom.position, eased), Lerp(view.size, _blendFrom.size, eased)};
    }
    Object().SetPosition(view.position);
    _size = view.size;
}

void Parallax::Describe(Fields& fields) {
    FIELDS(_factor, _origin);
}

void Parallax::OnLoaded() {
    // Kept from loading on, so a local position set later is overwritten while the layer is live
    // and there is a main camera.
    _home = Object().LocalPosition();
    SystemOf<CameraDirector>().layers.emplace_back(this);
}

}  // namespace sandlark
