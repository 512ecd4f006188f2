#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace sandlark {

class SceneObject;

/// Questions about the interface as a whole. Points are screen pixels from the bottom left.
struct Ui {
    /// Every ray target under the point, topmost first. Masks and groups that block no rays count; alpha does not.
    static std::vector<Ref<SceneObject>> Pick(Vec2 point);
    /// The first of those, or none, without allocating.
    static Ref<SceneObject> Top(Vec2 point);

    /// Whether the object is a canvas or lies below one.
    static bool Contains(const SceneObject& object);
    /// Takes an interface object's own coordinates to the screen.
    static Pose ScreenPose(const SceneObject& object);
    /// The upright box round its rectangle, and the middle of that.
    static Rect ScreenRect(const SceneObject& object);
    static Vec2 ScreenPoint(const SceneObject& object) { return ScreenRect(object).Center(); }
    /// That of its own image or text, times those of its groups.
    static float Alpha(const SceneObject& object);
    /// Whether its groups, and its own control if it has one, are interactable.
    static bool IsInteractable(const SceneObject& object);
    /// Makes every scroll area round the object show it at once.
    static void ScrollIntoView(const SceneObject& object);
};

}  // namespace sandlark
