/*
 * Works with one distance, Scrolled(), which ScrollTo() keeps between 0 and Range() while it
 * shifts the content and updates the scrollbar. Drags move the content directly and build up a
 * speed; the wheel only adds speed; OnLateUpdate() turns the speed into a glide that dies away
 * while nothing drags. The scrollbar's own changes come back through SetNormalizedPosition().
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace sandlark {
namespace {

// Distances are in the units of the layout.
constexpr float DragThreshold = 16;
constexpr float WheelStep = 150;
constexpr float RestingSpeed = 10;
/// A glide covers its starting speed divided by this.
constexpr float Friction = 5;
/// How much of a fling's speed comes from the latest frame.
constexpr float SpeedSmoothing = 0.4f;

}  // namespace

void ScrollArea::Describe(Fields& fields) {
    FIELDS(_content, _scrollbar, _horizontal);
}

float ScrollArea::NormalizedPosition() const {
    const float fraction = InverseLerp(0, Range(), Scrolled());
    // The distance counts from the top when vertical, so the start of the content is position 1.
    return _horizontal ? fraction : 1 - fraction;
}

void ScrollArea::SetNormalizedPosition(float position) {
    _speed = 0;
    ScrollTo(Range() * (_horizontal ? position : 1 - position));
}

void ScrollArea::Reveal(const SceneObject& object) {
    const Pose viewport = Ui::ScreenPose(Viewport());
    const Rect screen = Ui::ScreenRect(object);
    const Rect rect{viewport.ToLocal(screen.min), viewport.ToLocal(screen.max)};
    const float spare = std::max(Length(UiRect::AreaOf(Viewport())) - Length(rect), 0.f);
    _speed = 0;
    // With 80 to spare, an object whose leading edge lies 110 inside the view's has an overhang of
    // -110, which clamps to -80 and scrolls on by 30.
    ScrollTo(Scrolled() + Clamp(Overhang(rect), -spare, 0) - Overhang(rect));
}

void ScrollArea::OnLoaded() {
    Require(_content, "content");
    if (_scrollbar) _scrollbar->ValueChanged.Add(this, &ScrollArea::SetNormalizedPosition);
}

void ScrollArea::OnLateUpdate() {
    float glide = 0;
    if (!_dragging) {
        // The speed decays exponentially, and this is its exact sum over the frame, so the glide
        // hardly depends on the frame rate.
        glide = _speed * (1 - std::exp(-Friction * Time::RealDelta())) / Friction;
        _speed = std::abs(_speed) < RestingSpeed ? 0 : _speed - glide * Friction;
    }
    // Also at rest, since the content or the viewport may have changed size.
    ScrollTo(Scrolled() + glide);
}

bool ScrollArea::IsScroll(Vec2 travel) const {
    const float along = std::abs(Dot(travel, Forward()));
    // The threshold is in layout units and the travel in pixels: at a scale of 2 it takes more
    // than 32 pixels.
    return Range() > 0 && along > std::abs(Cross(travel, Forward())) &&
           along > DragThreshold * std::abs(Ui::ScreenPose(Viewport()).scale.y);
}

void ScrollArea::Drag(Vec2 screenDelta) {
    const Pose viewport = Ui::ScreenPose(Viewport());
    const float distance = Dot(viewport.ToLocal(viewport.position + screenDelta), Forward());
    _dragging = true;
    // A finger that rests before lifting keeps 0.6 of the speed per frame, so the fling soon
    // fades.
    if (Time::RealDelta() > 0) _speed = Lerp(_speed, distance / Time::RealDelta(), SpeedSmoothing);
    ScrollTo(Scrolled() + distance);
}

void ScrollArea::Turn(float notches) {
    // One notch adds 150 * 5 = 750 of speed, which friction turns into a glide of about 150.
    _speed -= notches * WheelStep * Friction;
}

void ScrollArea::Stop() {
    _speed = 0;
    _dragging = false;
}

const SceneObject& ScrollArea::Viewport() const {
    return *_content->Object().Parent();
}

float ScrollArea::Overhang(Rect rect) const {
    const Rect view = UiRect::AreaOf(Viewport());
    return _horizontal ? view.min.x - rect.min.x : rect.max.y - view.max.y;
}

float ScrollArea::Range() const {
    return std::max(Length(_content->Area()) - Length(UiRect::AreaOf(Viewport())), 0.f);
}

float ScrollArea::Scrolled() const {
    return Overhang(_content->Area()) + Dot(_content->Object().LocalPosition(), Forward());
}

void ScrollArea::ScrollTo(float distance) {
    constexpr float Negligible = 0.001f;
    const float allowed = Clamp(distance, 0, Range());
    // Hitting an end stops the glide.
    if (allowed != distance) _speed = 0;
    const float step = allowed - Scrolled();
    if (std::abs(step) > Negligible) _content->SetOffset(_content->Offset() + Forward() * step);
    ShowPosition();
}

void ScrollArea::ShowPosition() {
    if (!_scrollbar) return;
    _scrollbar->SetVisibleShare(Range() > 0 ? 1 - Range() / Length(_content->Area()) : 1);
    // A notice here would call SetNormalizedPosition(), which stops the glide.
    _scrollbar->SetValueWithoutNotify(NormalizedPosition());
}

}  // namespace sandlark
