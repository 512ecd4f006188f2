/*
 * Fits a tree of interface objects to the screen and draws it. `Fit` turns the screen's size, and
 * the camera's view in camera space, into the pose of the canvas's object, and lays out the
 * children again only when the size in layout units has changed. Painting walks the tree, applies
 * group alpha and image looks to each placement, and draws what overlaps its clip.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace sandlark {
namespace {

void Apply(Image::Look look, UiPlacement& placement) {
    // Scales about the centre, so the position must be worked out with the old scale: at 0.94 a
    // centre at 50 moves the origin by 3, and 50 * 0.94 + 3 is 50 again.
    placement.pose.position = placement.pose.ToWorld(placement.area.Center() * (1 - look.scale));
    placement.pose.scale *= look.scale;
    placement.tint = placement.tint * Color{look.brightness, look.brightness, look.brightness, look.opacity};
}

Vec2 ScreenPixels() {
    const Vec2 screen = Device::ScreenSize();
    // At least 1 pixel each way, so that the screen's scale stays above 0 and `Size` can divide by
    // it.
    return {std::max(screen.x, 1.f), std::max(screen.y, 1.f)};
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_cameraSpace, _camera, _inWorld, _size);
}

float Canvas::ScreenScale() {
    const Vec2 ratio = ScreenPixels() / ReferenceSize;
    // The smaller ratio lets both axes fit: 1280 x 1024 gives 2/3, and so a size of 1920 x 1536.
    return std::min(ratio.x, ratio.y);
}

float Canvas::Scale() const {
    if (!_inWorld) return ScreenScale();
    const Ref<Camera> camera = Camera::Main();
    return std::abs(Object().DrawPose().scale.x) * (camera ? camera->WorldToScreenPose().scale.x : 1);
}

Vec2 Canvas::PixelSize() const {
    return ScreenPixels();
}

Pose Canvas::ScreenPose() const {
    if (!_inWorld) return Pose::Of(PixelSize() / 2, 0, {Scale(), Scale()});
    const Ref<Camera> camera = Camera::Main();
    const Vec2 position = Object().DrawPose().position;
    return Pose::Of(camera ? camera->WorldToScreen(position) : position, 0, {Scale(), Scale()});
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

void Canvas::Fit() {
    if (_inWorld) {
        if (std::exchange(_laidOutSize, Size()) != Size()) UiRect::LayOutChildren(Object());
        return;
    }
    Pose pose = ScreenPose();
    if (_cameraSpace && _camera) {
        const Pose view = _camera->WorldToScreenPose();
        pose = Pose::Of(view.ToLocal(pose.position), 0, pose.scale / view.scale);
    }
    // The parent's pose is taken out, so that the world pose comes out as computed above.
    if (const Ref<SceneObject> parent = Object().Parent()) {
        pose.position = parent->ToLocal(pose.position);
        pose.scale = pose.scale / parent->WorldPose().scale;
    }
    if (Object().LocalPosition() != pose.position) Object().SetLocalPosition(pose.position);
    if (Object().LocalScale() != pose.scale) Object().SetLocalScale(pose.scale);
    if (std::exchange(_laidOutSize, Size()) != Size()) UiRect::LayOutChildren(Object());
}

void Canvas::OnLoaded() {
    SetSpace(DrawSpace::Screen);
    // An order of 0 counts as not set.
    if (Order() == 0) SetOrder(DefaultOrder);
    SystemOf<UiSystem>().Add(*this);
    Fit();
}

void Canvas::Paint(Painter& painter) {
    painter.AllowLatePictures();
    WalkUiTree(*this, [&](SceneObject& object, UiPlacement& placement) {
        if (const CanvasGroup* group = EnabledComponent<CanvasGroup>(object)) placement.tint.a *= group->Alpha();
        if (placement.tint.a <= 0) return false;
        const Image* image = EnabledComponent<Image>(object);
        Text* text = EnabledComponent<Text>(object);
        // Comes before both are drawn, so that a text moves and fades with the image on its
        // object.
        if (image) Apply(image->CurrentLook(), placement);
        if ((image || text) && BoundsOf(placement.area, placement.pose).Overlaps(placement.clip)) {
            painter.SetPose(placement.pose);
            painter.SetClip(placement.clip);
            if (image) image->Paint(painter, placement.area, placement.tint);
            if (text) text->Paint(painter, placement.area, placement.tint);
        }
        return true;
    });
}

}  // namespace sandlark
