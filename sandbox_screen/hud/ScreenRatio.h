#pragma once

#include "core/camera/ScreenFit.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Camera;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

/// Covers the screen and stops game time while the window is too narrow to play in.
class ScreenRatioCheck final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float AlphaTolerance = 0.001f;

    void OnStart() override;
    void OnUpdate() override;
    bool IsUnsuitable() const;
    /// Shows or hides the cover, and stops time or lets it go on as it went before.
    void Apply(bool isUnsuitable);

    /// The widest window, width over height, that is too narrow.
    float _defaultRatio = 1.2f;
    Ref<CanvasGroup> _unsuitableRatioView;

    float _earlierTimeScale = 1;
};

/// Widens a camera's view in a window narrower than 16:9, so that it shows as much from side to side.
class EventCameraRatio final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<Camera> _camera;
    float _defaultLensSize = 4.04f;
    core::NarrowScreenFit _fit;
};

}  // namespace sandlark::sandbox_screen
