/*
 * Turns presses, drags and zoom steps into positions and sizes of the virtual cameras. A press
 * decides whether the drag may pan, a move shifts the view and sets up a glide, and after the
 * release Update plays that glide out.
 */
#include "core/camera/ScrollRoot.h"

#include "core/entities/Entity.h"
#include "core/raycast/RayCaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace sandlark::core {

void CameraBounds::Describe(Fields& fields) {
    FIELDS(_color, _nearZoomLimit, _farZoomLimit, _left, _right, _top, _bottom);
}

ScrollRoot::ScrollRoot(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                       const CameraBounds& cameraBounds, Ref<IRayCaster> rayCaster)
    : _camera(camera),
      _actionCamera(actionCamera),
      _followCamera(followCamera),
      _cameraBounds(cameraBounds),
      _rayCaster(rayCaster),
      _currentZoom(camera->OrthographicSize()) {}

void ScrollRoot::OnStartedClick(Vec2 position) {
    // True blocks panning for the whole press, until the release clears it.
    _canMove = _rayCaster->TryGetEntity<Entity>(position) || !_rayCaster->IsNotUIObject(position);
    _startClickPosition = position;
    _isMoving = true;
    _speed = 0;
}

void ScrollRoot::OnMoving(Vec2 delta) {
    if (IsSuspended() || _canMove || IsFollowing()) return;
    // With aspect 1.5, size 5 and a move of (2, 1), the offset is (1.5, 1); the glide gets 3
    // seconds and aims (13.5, 9) the other way.
    const Vec2 offset = delta * Vec2{_camera->Aspect(), ScreenCorrection} * _camera->OrthographicSize() * ZoomModifier;
    SceneObject& view = _actionCamera->Object();
    // Set before the early return, so that a move of zero cancels the glide.
    _speed = std::abs(delta.x) + std::abs(delta.y);
    if (offset == Vec2()) return;
    // The camera's own limits may hold its view short of its object; a drag moves what the player sees.
    const Vec2 shown = _actionCamera->View().position;
    _nextPosition = shown - offset * LengthModifier;
    view.SetPosition(_cameraBounds.Nearest(shown - offset));
}

void ScrollRoot::OnEndedClick(Vec2 position) {
    _isMoving = false;
    _canMove = false;
    if (Distance(position, _startClickPosition) <= Epsilon && IsFollowing()) {
        _actionCamera->Object().SetPosition(_followCamera->Object().Position());
    }
}

void ScrollRoot::OnZooming(float value) {
    if (value == 0 || IsSuspended()) return;
    _currentZoom = Clamp(_currentZoom + value, _cameraBounds.NearZoomLimit(), _cameraBounds.FarZoomLimit());
    _actionCamera->SetOrthographicSize(_currentZoom);
    // Both get the size, so a switch between them does not change the zoom.
    _followCamera->SetOrthographicSize(_currentZoom);
}

void ScrollRoot::Update() {
    if (_speed <= 0 || _isMoving) return;
    _speed -= Time::Delta();
    SceneObject& view = _actionCamera->Object();
    // The target is stored unbounded and held to the edges here. A tenth of the way each frame
    // takes 10 remaining units to 9, then 8.1.
    view.SetPosition(Lerp(view.Position(), _cameraBounds.Nearest(_nextPosition), InertiaPower));
}

bool ScrollRoot::IsFollowing() const {
    return _actionCamera->Priority() <= 0;
}

}  // namespace sandlark::core
