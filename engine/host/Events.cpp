/*
 * Drains SDL's event queue and turns it into calls on the engine and `InputFeed`. Positions are
 * converted to screen points with y up. On a mobile device the mouse plays the part of a finger;
 * otherwise it feeds the mouse position and buttons. Once the queue is empty, a change of window
 * size is passed on, after the pointer has been placed anew.
 */
#include "engine/host/Events.h"

#include <SDL.h>

#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Device.h"
#include "engine/scene/Engine.h"

namespace sandlark {
namespace {

// The touch id under which the mouse acts as a finger.
constexpr int MouseFinger = -1;

Vec2 PointOf(const Window& window, int x, int y) {
    return window.ToScreen({static_cast<float>(x), static_cast<float>(y)});
}

void OnMouseMotion(const Window& window, const SDL_MouseMotionEvent& event) {
    // SDL also reports touches as mouse events; `OnFinger` handles those, and without this they
    // would count twice.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (Device::IsMobile()) {
        InputFeed::MoveTouch(MouseFinger, PointOf(window, event.x, event.y));
    } else {
        InputFeed::MoveMouse(PointOf(window, event.x, event.y));
    }
}

void OnMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.state == SDL_PRESSED;
    const Vec2 point = PointOf(window, event.x, event.y);
    if (!Device::IsMobile()) {
        // Moves first, so that the press or release happens where the event took place.
        InputFeed::MoveMouse(point);
        if (event.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::Left, down);
        if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(MouseButton::Right, down);
        if (event.button == SDL_BUTTON_MIDDLE) InputFeed::SetMouseButton(MouseButton::Middle, down);
    } else if (event.button == SDL_BUTTON_LEFT) {
        down ? InputFeed::BeginTouch(MouseFinger, point) : InputFeed::EndTouch(MouseFinger);
    }
}

void OnFinger(const Window& window, const SDL_TouchFingerEvent& event) {
    // Skips trackpads and the like, whose touches are not positions on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = static_cast<int>(event.fingerId);
    // SDL gives fingers as fractions of the window from the top left. In a window of 800 by 600
    // pixels, (0.5, 0.25) becomes (400, 450).
    const Vec2 point = Vec2{event.x, 1 - event.y} * window.PixelSize();
    if (event.type == SDL_FINGERDOWN) InputFeed::BeginTouch(finger, point);
    if (event.type == SDL_FINGERMOTION) InputFeed::MoveTouch(finger, point);
    if (event.type == SDL_FINGERUP) InputFeed::EndTouch(finger);
}

// The pointer keeps its place in the window when the window's size changes, but its place on the screen, counted
// from the bottom, moves; a thing held under it would be left behind until the pointer moved again.
void FollowResize(const Window& window) {
    if (!Input::HasPointer()) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const Vec2 point = PointOf(window, x, y);
    Device::IsMobile() ? InputFeed::MoveTouch(MouseFinger, point) : InputFeed::MoveMouse(point);
}

void OnKey(Window& window, const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Holding the key sends repeats, which would flip fullscreen back and forth.
    if (down && !event.repeat && event.keysym.sym == SDLK_F11) window.SetFullscreen(!window.IsFullscreen());
    // Named by scancode, the key's physical place, so the name does not follow the keyboard
    // layout.
    InputFeed::SetKey(SDL_GetScancodeName(event.keysym.scancode), down);
}

}  // namespace

bool PumpEvents(Window& window) {
    Engine& engine = Engine::Current();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                // Goes on draining, so events queued behind the quit are still delivered; the
                // caller learns of it from the result.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
                break;
            case SDL_MOUSEMOTION:
                OnMouseMotion(window, event.motion);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                OnMouseButton(window, event.button);
                break;
            case SDL_MOUSEWHEEL:
                InputFeed::TurnWheel(event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                OnFinger(window, event.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                OnKey(window, event.key);
                break;
        }
    }
    // Compares sizes rather than waiting for a resize event, so a change by any route is noticed,
    // and handled once a call.
    if (window.PixelSize() != engine.Options().screenSize) {
        FollowResize(window);
        engine.SetScreenSize(window.PixelSize());
    }
    return open;
}

void AwaitEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, where `PumpEvents` will find it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace sandlark
