#pragma once

namespace sandlark {

class Window;

/// Hands what has happened to the window since the last call to the current engine: input, focus and size.
/// On a mobile device the mouse stands in for a finger. False once the player has asked to quit.
bool PumpEvents(Window& window);
/// Sleeps until there is something to pump, or for at most that long.
void AwaitEvent(int milliseconds);

}  // namespace sandlark
