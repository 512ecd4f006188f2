#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace sandlark {

/// There is no usable display, or drawing to it failed; the text says why.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Sandlark";
    /// In the desktop's points; in pixels when off screen.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Needs no display and shows nothing: for screenshots.
    bool offscreen = false;
};

/// The game's window, with SDL's video and events running for as long as it lives. One at a time.
/// It may be made before the engine and outlive it.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// For calls to SDL that the window does not wrap.
    SDL_Window* Handle() const;
    /// Give this to `Engine::SetScreenSize` before each frame.
    Vec2 PixelSize() const;
    /// Turns a mouse position as SDL reports it into screen pixels from the bottom left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    /// False while it is minimized or hidden.
    bool IsShown() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Draws the current engine's scene and shows it. It does not wait for the display: the caller paces frames.
    void Draw();
    /// Draws the scene at full sharpness into a file. A failure to write is a `std::runtime_error`.
    void SavePng(const std::string& path);

private:
    class Output;

    std::unique_ptr<Output> _output;
};

}  // namespace sandlark
