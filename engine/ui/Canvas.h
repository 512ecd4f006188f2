#pragma once

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"

namespace sandlark {

class Camera;

/// The top of a tree of interface objects. It covers the screen, scaled so that the reference area always fits,
/// and sets its object's pose: the world positions of its objects are screen pixels or, in camera space, the world
/// points that they cover. One that stands in the world instead is a small area pinned where its object is, as a
/// label over a figure.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};
    /// In front of all the world.
    static constexpr int DefaultOrder = 1000;

    void Describe(Fields& fields) override;

    /// Screen pixels to one unit of the layout of a canvas that covers the screen.
    static float ScreenScale();

    /// Screen pixels to one unit of its layout.
    float Scale() const;
    /// In the units of its layout; never less than the reference size, unless it stands in the world.
    Vec2 Size() const { return _inWorld ? _size : PixelSize() / Scale(); }
    /// Of the screen.
    Vec2 PixelSize() const;
    /// Takes its own coordinates to the screen.
    Pose ScreenPose() const;

    /// Counts only in camera space, which is like screen space until there is a camera.
    Ref<Camera> WorldCamera() const { return _camera; }
    void SetWorldCamera(Ref<Camera> camera);

    /// Follows the screen and the camera; the engine calls it before and after the game code of each frame.
    void Fit();

private:
    void OnLoaded() override;
    void Paint(Painter& painter) override;

    bool _cameraSpace = false;
    Ref<Camera> _camera;
    /// Stands upright and unmirrored where its object is drawn, as the main camera sees it: a unit of its layout is
    /// a unit of its object's scale, so that a scale of 0.01 makes 100 of them a world unit. It leaves its object's
    /// pose alone.
    bool _inWorld = false;
    /// Its layout's area, in the world.
    Vec2 _size{100, 100};
    Vec2 _laidOutSize;
};

}  // namespace sandlark
