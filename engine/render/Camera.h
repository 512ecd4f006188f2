#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace sandlark {

/// What a camera looks at: its centre, and half its height in world units.
struct CameraView {
    Vec2 position;
    float size = 5;
};

/// A view that the camera takes over while it has the highest priority; of equals, the one that got there last.
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    int Priority() const { return _priority; }
    void SetPriority(int priority);
    /// Half the visible height in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    /// Its own object moves after this one, in real time.
    Ref<SceneObject> Follow() const { return _follow; }
    void SetFollow(Ref<SceneObject> target) { _follow = target; }
    void SetFollowOffset(Vec2 offset) { _offset = offset; }
    /// The world rectangle that the view stays inside, shrinking if it must. The object itself is not held back.
    void SetLimits(std::optional<Rect> limits);

    /// Within the limits.
    CameraView View() const;

private:
    friend class CameraDirector;

    void OnLoaded() override;
    void MoveAfterTarget(float seconds);

    int _priority = 0;
    float _size = 5;
    Ref<SceneObject> _follow;
    Vec2 _offset;
    /// Seconds in which it makes up 99 % of the way to its target.
    float _damping = 0.5f;
    std::optional<Vec2> _limitMin;
    std::optional<Vec2> _limitMax;
    /// The share of the view's height that may lie below the limits, so a floor stays clear of a HUD at any zoom.
    float _floorShare = 0;
};

/// The scene's upright orthographic view, which fills the window. Late in each frame it takes the view of the
/// leading virtual camera, if there is one, blending from one to the next in real time.
class Camera final : public Component {
public:
    /// The first enabled camera on an active object, or none. Known before any creation call.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    CameraView View() const;
    Vec2 Position() const { return View().position; }
    /// Half the visible height in world units.
    float OrthographicSize() const { return View().size; }
    void SetOrthographicSize(float size) { _size = size; }
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }
    bool IsBlending() const { return _blendLeft > 0; }

    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Rect VisibleRect() const { return {ViewportToWorld({0, 0}), ViewportToWorld({1, 1})}; }

    /// Screen points are pixels from the bottom left; viewport points run from (0, 0) there to (1, 1).
    Pose WorldToScreenPose() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenPose().ToWorld(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenPose().ToLocal(screen); }
    Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / PixelSize(); }
    Vec2 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * PixelSize()); }
    Vec2 ScreenToViewport(Vec2 screen) const { return screen / PixelSize(); }

private:
    friend class CameraDirector;

    void OnLoaded() override;
    void Track(Ref<VirtualCamera> leader, float seconds);

    float _size = 5;
    Color _clearColor = Color::Black();
    /// Real seconds.
    float _blendTime = 0.5f;

    bool _hasTracked = false;
    Ref<VirtualCamera> _leader;
    CameraView _blendFrom;
    float _blendLeft = 0;
};

/// Makes a backdrop layer seem far away by moving its object along with the camera.
class Parallax final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class CameraDirector;

    void OnLoaded() override;

    /// The share of the camera's movement that it follows: 0 is part of the world, 1 is infinitely far.
    Vec2 _factor;
    /// Where the camera is when the object is at its own position.
    Vec2 _origin;
    Vec2 _home;
};

}  // namespace sandlark
