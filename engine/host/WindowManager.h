#pragma once

struct SDL_Window;

namespace sandlark {

/// Whether the window's desktop has something that makes a window fill the screen when asked. An X display with no
/// window manager has not, and there the game fills it by placing its window itself.
bool CanFillScreen(SDL_Window* window);

}  // namespace sandlark
