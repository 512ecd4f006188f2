#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {
class Camera;
class Fields;
class VirtualCamera;
}  // namespace sandlark

namespace sandlark::core {

class IRayCaster;

/// How far the player may pan and zoom.
class CameraBounds {
public:
    void Describe(Fields& fields);

    /// For showing the bounds while a scene is laid out.
    sandlark::Color Color() const { return _color; }
    /// Half the visible height, in world units.
    float NearZoomLimit() const { return _nearZoomLimit; }
    float FarZoomLimit() const { return _farZoomLimit; }
    /// The edges bound the centre of the view.
    float Left() const { return _left; }
    float Right() const { return _right; }
    float Top() const { return _top; }
    float Bottom() const { return _bottom; }
    Vec2 Nearest(Vec2 position) const { return Rect{{_left, _bottom}, {_right, _top}}.Nearest(position); }

private:
    sandlark::Color _color{0, 0, 1, 1};
    float _nearZoomLimit = 1;
    float _farZoomLimit = 5;
    float _left = -9.38f;
    float _right = 9.48f;
    float _top = 5.47f;
    float _bottom = -5.5f;
};

/// Turns pointer events into movements of the view.
class IScrollRoot {
public:
    virtual ~IScrollRoot() = default;

    virtual void OnStartedClick(Vec2 position) = 0;
    virtual void OnMoving(Vec2 delta) = 0;
    virtual void OnEndedClick(Vec2 position) = 0;
    virtual void OnZooming(float value) = 0;
    /// Once a frame, after the events.
    virtual void Update() = 0;
};

/// Pans and zooms the action camera, and lets it glide on after a flick.
class ScrollRoot final : public IScrollRoot {
public:
    ScrollRoot(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
               const CameraBounds& cameraBounds, Ref<IRayCaster> rayCaster);

    void OnStartedClick(Vec2 position) override;
    void OnMoving(Vec2 delta) override;
    void OnEndedClick(Vec2 position) override;
    void OnZooming(float value) override;
    void Update() override;

    /// Sets where the next zoom step starts from; the cameras keep their size until then.
    void ResetZoom() { _currentZoom = ZoomAfterReset; }
    void SetActive(bool active) { _isActive = active; }
    void OnAdActive(bool active) { _isAdActive = active; }

private:
    /// The most pixels between a press and its release for the free camera to go where the follow camera is.
    static constexpr float Epsilon = 50;
    static constexpr float ZoomModifier = 0.1f;
    /// The share of the remaining way that a glide covers in a frame.
    static constexpr float InertiaPower = 0.1f;
    /// How many moves ahead a glide aims.
    static constexpr float LengthModifier = 9;
    static constexpr float ScreenCorrection = 2;
    static constexpr float ZoomAfterReset = 3.5f;

    bool IsSuspended() const { return !_isActive || _isAdActive; }
    bool IsFollowing() const;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    CameraBounds _cameraBounds;
    Ref<IRayCaster> _rayCaster;

    float _currentZoom;
    bool _isActive = true;
    bool _isAdActive = false;
    /// A press is under way.
    bool _isMoving = false;
    /// Whether the press was taken by an entity or the interface, so that it must not pan.
    bool _canMove = false;
    Vec2 _startClickPosition;
    /// Where a glide goes.
    Vec2 _nextPosition;
    /// The game seconds that a glide has left.
    float _speed = 0;
};

}  // namespace sandlark::core
