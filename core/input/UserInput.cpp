/*
 * Turns raw mouse and touch state into one stream of press, move, release and zoom events. Each
 * source's update reads the device and feeds the shared press methods, which change the state
 * first and raise the event after, so a listener already reads the new values. The open-press flag
 * pairs starts with ends: a start closes whatever is still open, and an end without an open press
 * is dropped.
 */
#include "core/input/UserInput.h"

#include "core/raycast/RayCaster.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace sandlark::core {

UserInput::UserInput(float moveSensitivity, float zoomSensitivity, Ref<sandlark::Camera> camera,
                     Ref<IRayCaster> rayCaster)
    : _moveSensitivity(moveSensitivity),
      _zoomSensitivity(zoomSensitivity),
      _camera(Require(camera, "camera")),
      _rayCaster(Require(rayCaster, "rayCaster")) {}

bool UserInput::IsNotOnUI() const {
    return IsOffInterface(_mousePosition);
}

// Compares only the start with the last position, not the path between. From (100, 100) to (103,
// 104) is 5 pixels, still a tap.
bool UserInput::IsTapped() const {
    return !_wasCancelled && Distance(_startPosition, _mousePosition) <= CountAsMovedDelta;
}

// The sides are tested before bottom and top, so a corner gives a horizontal direction. On a
// screen 1920 wide, x above 1890 gives right.
Vec2 UserInput::EdgeDirection() const {
    const Vec2 mouse = Input::MousePosition();
    const Vec2 screen = Camera().PixelSize();
    if (mouse.x < EdgeBound) return {-1, 0};
    if (mouse.x > screen.x - EdgeBound) return {1, 0};
    if (mouse.y < EdgeBound) return {0, -1};
    if (mouse.y > screen.y - EdgeBound) return {0, 1};
    return {};
}

void UserInput::CancelPress() {
    if (!_isPressed) return;
    // Set before the release, so that listeners to the end of the press already see that it is no
    // tap.
    _wasCancelled = true;
    Release(_mousePosition);
}

void UserInput::Press(Vec2 position) {
    // Must come before the flags are set, because it marks an open press as cancelled and the new
    // one has to start unmarked.
    CancelPress();
    _isPressed = true;
    _wasCancelled = false;
    _startPosition = _mousePosition = position;
    StartedClick.Raise(position);
}

void UserInput::Move(Vec2 position, Vec2 pixelDelta) {
    _mousePosition = position;
    Moving.Raise(Camera().ScreenToViewport(pixelDelta) * MoveSensitivity());
}

void UserInput::Release(Vec2 position) {
    // The flag is cleared before the event goes out, so a listener that cancels the press in turn
    // causes no second end.
    if (std::exchange(_isPressed, false)) EndedClick.Raise(position);
}

bool UserInput::IsOffInterface(Vec2 point) const {
    return _rayCaster->IsNotUIObject(point);
}

void MouseScrollInput::Update() {
    const Vec2 mouse = Input::MousePosition();
    // Over the interface the wheel scrolls a list instead.
    const bool zooms = Input::Wheel() != 0 && IsOffInterface(mouse);
    // Only the wheel's sign counts: a turn of 3 and one of 1 both give minus the sensitivity.
    Zooming.Raise(zooms ? -Sign(Input::Wheel()) * ZoomSensitivity() : 0);

    if (Input::MouseDown()) Press(mouse);
    if (Input::MouseHeld()) {
        // The delta is old minus new, taken before the move overwrites the old position: going
        // from x 100 to 110 gives -10. A button still held after a cancelled press moves nothing
        // until it goes down again.
        if (IsPressed()) Move(mouse, MousePosition() - mouse);
    } else if (Input::MouseUp() && !Input::PressCancelled()) {
        Release(mouse);
    } else {
        CancelPress();
    }
    _constantMousePosition = mouse;
}

void TouchScrollInput::Update() {
    _zoomCooldown = MoveTowards(_zoomCooldown, 0, Time::RealDelta());

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1) CancelPress();
    if (touches.empty()) {
        _isZooming = false;
        return;
    }

    if (touches.size() > 1) {
        HandlePinch(touches[0], touches[1]);
    } else if (!_isZooming && _zoomCooldown == 0) {
        HandleFinger(touches[0]);
    }
    _constantMousePosition = touches[0].position;
}

void TouchScrollInput::HandlePinch(const Touch& first, const Touch& second) {
    constexpr float StepPerPixel = -0.2f;
    const auto eitherIs = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = Distance(first.position, second.position);

    if (eitherIs(TouchPhase::Began)) {
        _isZooming = true;
    } else if (eitherIs(TouchPhase::Ended)) {
        _isZooming = false;
        _zoomCooldown = ZoomCooldownTime;
    } else if (_isZooming) {
        // With a sensitivity of 0.01, fingers parting from 200 to 210 pixels give 0.01 * 10 * -0.2
        // = -0.02, a step inwards.
        Zooming.Raise(ZoomSensitivity() * (distance - _previousDistance) * StepPerPixel);
    }
    // Also stored in the frame a finger lands, which gives the next frame a distance to compare
    // with.
    _previousDistance = distance;
}

void TouchScrollInput::HandleFinger(const Touch& finger) {
    switch (finger.phase) {
        case TouchPhase::Began:
            return Press(finger.position);
        case TouchPhase::Moved:
            return Move(finger.position, finger.delta);
        case TouchPhase::Ended:
            return Release(finger.position);
        case TouchPhase::Cancelled:
            return CancelPress();
        case TouchPhase::Stationary:
            return;
    }
}

}  // namespace sandlark::core
