/*
 * Two components that check the window each frame. One compares width over height with a limit
 * and, when the cover's alpha disagrees with the result, shows or hides the cover and stops or
 * restores game time; the other refits a camera's lens size.
 */
#include "sandbox_screen/hud/ScreenRatio.h"

#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

void ScreenRatioCheck::Describe(Fields& fields) {
    FIELDS(_defaultRatio, _unsuitableRatioView);
}

void ScreenRatioCheck::OnStart() {
    Apply(IsUnsuitable());
}

void ScreenRatioCheck::OnUpdate() {
    const bool isUnsuitable = IsUnsuitable();
    // The cover's alpha serves as the record of the current state. At a ratio of 1.0 against 1.2
    // and alpha 0 the difference is 1, so the change is applied.
    if (std::abs((isUnsuitable ? 1.f : 0.f) - _unsuitableRatioView->Alpha()) > AlphaTolerance) Apply(isUnsuitable);
}

bool ScreenRatioCheck::IsUnsuitable() const {
    const Vec2 screen = Device::ScreenSize();
    return screen.x / screen.y <= _defaultRatio;
}

void ScreenRatioCheck::Apply(bool isUnsuitable) {
    if (isUnsuitable) {
        // Must be read before the scale becomes 0, or the restore would bring back 0.
        _earlierTimeScale = Time::Scale();
        _unsuitableRatioView->Show();
        Time::SetScale(0);
    } else {
        _unsuitableRatioView->Hide();
        Time::SetScale(_earlierTimeScale);
    }
}

void EventCameraRatio::Describe(Fields& fields) {
    FIELDS(_camera, _defaultLensSize);
}

void EventCameraRatio::OnUpdate() {
    _fit.Fit(*_camera, _defaultLensSize);
}

}  // namespace sandlark::sandbox_screen
