#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace sandlark {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is listed for the last time in the frame in which it ends or is cancelled.
struct Touch {
    int id = 0;
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The mouse, keys and fingers as they are in this frame. Points are screen pixels from the bottom left.
/// The first finger down also counts as the mouse position and its left button.
struct Input {
    static Vec2 MousePosition();
    /// Whether it went down in this frame.
    static bool MouseDown(MouseButton button = MouseButton::Left);
    /// From the frame in which it goes down to the one before it comes up.
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    /// Whether it came up in this frame.
    static bool MouseUp(MouseButton button = MouseButton::Left);
    /// Whether the left button came up in this frame because its touch was cancelled or the focus was lost.
    static bool PressCancelled();
    /// Whether the mouse position stands for something: not before the first input, nor after a finger has lifted.
    static bool HasPointer();
    /// Notches turned in this frame; positive is away from the user.
    static float Wheel();

    /// Keys go by name, in any case: "Space", "Escape", "Left", "A".
    static bool KeyDown(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyUp(std::string_view key);
    /// -1 to 1 from the keys held for it: "Horizontal" is A or Left against D or Right. Any other reads 0.
    static float Axis(std::string_view name);

    /// In the order in which they began.
    static const std::vector<Touch>& Touches();
};

/// Where a window, or whatever stands in for one, reports raw events. They show in `Input` from the next frame on,
/// in order, and spread over several frames where one would hide another, as a press and its release would.
/// Losing the engine's focus lets go of everything by itself.
struct InputFeed {
    static void MoveMouse(Vec2 position);
    static void SetMouseButton(MouseButton button, bool down);
    static void TurnWheel(float notches);
    /// Repeats of a held key are ignored.
    static void SetKey(std::string_view key, bool down);

    static void BeginTouch(int id, Vec2 position);
    /// These three ignore a finger that is not down.
    static void MoveTouch(int id, Vec2 position);
    static void EndTouch(int id);
    static void CancelTouch(int id);
};

}  // namespace sandlark
