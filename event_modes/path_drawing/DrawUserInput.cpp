/*
 * Turns the engine's mouse or touch state into press, drag and release events. `StartUpdate`
 * starts a routine that calls the subclass's `UpdatePointer` once a frame, and that raises at most
 * one event. `DeviceDrawUserInput` picks the subclass, and `Dispose` stops the routine.
 */
#include "event_modes/path_drawing/DrawUserInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Device.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes::path_drawing {

DrawDrawUserInput::DrawDrawUserInput(Ref<ICoroutine> coroutine,
                                     Ref<sandbox_screen::InterfaceWindowSwitcher> interfaceWindowSwitcher)
    : _coroutine(Require(coroutine, "coroutine")),
      _interfaceWindowSwitcher(Require(interfaceWindowSwitcher, "interfaceWindowSwitcher")) {}

void DrawDrawUserInput::StartUpdate() {
    _routine = _coroutine->StartCoroutine(Poll());
}

void DrawDrawUserInput::Dispose() {
    _routine.Stop();
}

Routine DrawDrawUserInput::Poll() {
    co_await NextFrame();
    for (;;) {
        // A frame skipped here is not made up for later: a release that falls in it is never
        // raised, so listeners must cope with a press that follows another press.
        if (!_isBlocked && !_interfaceWindowSwitcher->IsHided()) UpdatePointer();
        co_await NextFrame();
    }
}

void MouseInput::UpdatePointer() {
    const Vec2 position = Input::MousePosition();
    if (Input::MouseDown()) {
        InvokePointerDownEvent(position);
    } else if (Input::MouseHeld()) {
        InvokePointerDragEvent(position);
    } else if (Input::MouseUp()) {
        InvokePointerUpEvent(position);
    }
}

void TouchInput::UpdatePointer() {
    const std::vector<Touch>& touches = Input::Touches();
    // An empty `_finger` equals no id, so lifting a finger that never started a stroke raises
    // nothing.
    const auto followed = std::ranges::find(touches, _finger, [](const Touch& touch) { return touch.id; });
    // Lifting the finger that pressed ends its stroke, whoever else touches the screen.
    if (followed != touches.end() && followed->phase == TouchPhase::Ended) {
        _finger.reset();
        return InvokePointerUpEvent(followed->position);
    }
    // Suppose finger 3 draws and finger 5 lands: both are ignored until 3 lifts, which raises the
    // release. Finger 5 is then alone but past `Began`, and its id is not `_finger`, so it cannot
    // carry the stroke on.
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        _finger = touch.id;
        InvokePointerDownEvent(touch.position);
    } else if (touch.phase == TouchPhase::Moved && touch.id == _finger) {
        InvokePointerDragEvent(touch.position);
    }
}

std::unique_ptr<DrawDrawUserInput> DeviceDrawUserInput(
    Ref<ICoroutine> coroutine, Ref<sandbox_screen::InterfaceWindowSwitcher> interfaceWindowSwitcher) {
    if (Device::IsMobile()) return std::make_unique<TouchInput>(coroutine, interfaceWindowSwitcher);
    return std::make_unique<MouseInput>(coroutine, interfaceWindowSwitcher);
}

}  // namespace sandlark::event_modes::path_drawing
