#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {

class Scrollbar;
class UiRect;

/// Slides its content along one axis of the content's parent, by drag and by wheel. It is a ray target and clips
/// like a mask even while disabled, which only stops the scrolling, in the middle of a drag too.
class ScrollArea final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<UiRect> Content() const { return _content; }
    /// From 0 at the bottom, or the left, to 1 at the top, or the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Jumps just far enough to show an object within the content.
    void Reveal(const SceneObject& object);
    /// Puts the scrollbar in step with the content, which happens by itself only while enabled.
    void ShowPosition();

private:
    friend class Pointer;

    void OnLoaded() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    /// Whether a press that has come so far across the screen is a scroll.
    bool IsScroll(Vec2 travel) const;
    void Drag(Vec2 screenDelta);
    void Release() { _dragging = false; }
    void Turn(float notches);
    void Stop();

    /// The direction in which the content moves as later parts of it come into view.
    Vec2 Forward() const { return _horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    const SceneObject& Viewport() const;
    /// How far the leading edge of a rectangle in the viewport's coordinates has gone out of view.
    float Overhang(Rect rect) const;
    float Length(Rect rect) const { return _horizontal ? rect.Size().x : rect.Size().y; }
    float Range() const;
    float Scrolled() const;
    void ScrollTo(float distance);

    Ref<UiRect> _content;
    Ref<Scrollbar> _scrollbar;
    bool _horizontal = false;
    float _speed = 0;
    bool _dragging = false;
};

}  // namespace sandlark
