#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {

class Control;
class SceneObject;
class ScrollArea;

/// Turns the mouse, or the finger that stands for it, into hovering, presses and scrolling.
class Pointer {
public:
    /// `target` is the topmost ray target under it, or none.
    void Update(Ref<SceneObject> target);

private:
    void Hover(Ref<SceneObject> target);
    void Press(Ref<SceneObject> target);
    void Drag(Ref<SceneObject> target);
    void Release(Ref<SceneObject> target);
    void LetGoOfControl(bool clicked);

    /// The last target and its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<Control> _control;
    /// The area that the press scrolls, or may yet.
    Ref<ScrollArea> _area;
    bool _scrolling = false;
    Vec2 _pressPoint;
    Vec2 _lastPoint;
};

}  // namespace sandlark
