#pragma once

#include "core/input/IInput.h"

namespace sandlark {
class Camera;
struct Touch;
}  // namespace sandlark

namespace sandlark::core {

class IRayCaster;

/// What the mouse and the touch source share: one press, followed from its start to its end.
class UserInput : public Tracked, public IScrollInput {
public:
    /// In pixels.
    static constexpr int EdgeBound = 30;

    UserInput(float moveSensitivity, float zoomSensitivity, Ref<sandlark::Camera> camera, Ref<IRayCaster> rayCaster);

    Vec2 MousePosition() const override { return _mousePosition; }
    Vec2 ConstantMousePosition() const override { return _constantMousePosition; }
    bool IsNotOnUI() const override;
    bool IsTapped() const override;
    /// The direction of the screen's edge that the mouse is at, or zero.
    Vec2 EdgeDirection() const;
    /// Whether the current or last press was cut short, by a second finger or a lost focus, rather than let go.
    bool IsCancelled() const { return _wasCancelled; }

    void ResetZoom() { ResetZooming.Raise(); }
    /// Ends the open press, if there is one, and not as a tap.
    void CancelPress();

protected:
    /// The most pixels that a tap may stray.
    static constexpr float CountAsMovedDelta = 5;

    bool IsOffInterface(Vec2 point) const;
    bool IsPressed() const { return _isPressed; }
    void Press(Vec2 position);
    void Move(Vec2 position, Vec2 pixelDelta);
    void Release(Vec2 position);
    float MoveSensitivity() const { return _moveSensitivity; }
    float ZoomSensitivity() const { return _zoomSensitivity; }
    /// Turns screen deltas into viewport deltas.
    sandlark::Camera& Camera() const { return *_camera; }

    Vec2 _constantMousePosition;

private:
    const float _moveSensitivity;
    const float _zoomSensitivity;
    Ref<sandlark::Camera> _camera;
    Ref<IRayCaster> _rayCaster;

    Vec2 _startPosition;
    Vec2 _mousePosition;
    bool _isPressed = false;
    bool _wasCancelled = false;
};

/// The left button and the wheel. `Zooming` comes in every frame, and `Moving` in every frame of a press, even
/// with nothing to tell. Its deltas point against the movement.
class MouseScrollInput final : public UserInput {
public:
    using UserInput::UserInput;

    void Update() override;
};

/// One finger to press and move, two to zoom.
class TouchScrollInput final : public UserInput {
public:
    /// The real seconds after a pinch in which a single finger is ignored.
    static constexpr float ZoomCooldownTime = 0.2f;

    using UserInput::UserInput;

    void Update() override;

private:
    void HandlePinch(const Touch& first, const Touch& second);
    void HandleFinger(const Touch& finger);

    bool _isZooming = false;
    float _previousDistance = 0;
    float _zoomCooldown = 0;
};

}  // namespace sandlark::core
