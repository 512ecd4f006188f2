/*
 * Turns swipes and key presses into direction events that are repeated for a short while. An
 * input's Update reads the pointer or keys, and Perform passes any direction to the ActionBuffer,
 * whose coroutine raises the input's event frame after frame. Listeners therefore hear one press
 * several times and must cope with that.
 */
#include "event_modes/stack_and_fight/DirectionInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace sandlark::event_modes::stack_and_fight {

ActionBuffer::ActionBuffer(Ref<IGameObject> gameObject) : _gameObject(Require(gameObject, "gameObject")) {}

void ActionBuffer::Buffer(float time, Action action) {
    _buffering.Stop();
    _buffering = _gameObject->StartCoroutine(Buffering(time, std::move(action)));
}

Routine ActionBuffer::Buffering(float time, Action action) {
    // The time is counted before the wait, so any positive time gives at least one run: 0.3
    // seconds with frames of 0.125 gives three.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        co_await NextFrame();
        action();
    }
}

TouchInput::TouchInput(Ref<ActionBuffer> actionBuffer) : _actionBuffer(Require(actionBuffer, "actionBuffer")) {}

void TouchInput::Update() {
    Perform(*_actionBuffer, _onDirectionPerformed, ReadSwipe(_startPosition));
}

Direction TouchInput::ReadSwipe(std::optional<Vec2>& startPosition) {
    if (Input::MouseDown()) startPosition = Input::MousePosition();
    if (!Input::MouseUp() || !startPosition) return Direction::None;
    // The exchange forgets the start on release, even when the swipe turns out too short or
    // cancelled. At a screen scale of 2, a travel of 180 pixels counts as 90 and is refused, while
    // 240 counts as 120 and passes.
    const Vec2 travel = (Input::MousePosition() - *std::exchange(startPosition, std::nullopt)) / Canvas::ScreenScale();
    if (Input::PressCancelled() || travel.Length() <= SwipeLength) return Direction::None;
    if (std::abs(travel.y) > std::abs(travel.x)) return travel.y > 0 ? Direction::Up : Direction::Down;
    return travel.x > 0 ? Direction::Right : Direction::Left;
}

void TouchInput::Perform(ActionBuffer& actionBuffer, Event<Direction>& event, Direction direction) {
    if (direction == Direction::None) return;
    // The event is held by reference, so it must outlive the buffered press.
    actionBuffer.Buffer(BufferTime, [&event, direction] { event.Raise(direction); });
}

KeyboardInput::KeyboardInput(Ref<ActionBuffer> actionBuffer) : _actionBuffer(Require(actionBuffer, "actionBuffer")) {}

void KeyboardInput::Update() {
    TouchInput::Perform(*_actionBuffer, _onDirectionPerformed, TouchInput::ReadSwipe(_startPosition));
    // Read second, so a key pressed in the frame in which a swipe ends replaces that swipe in the
    // buffer.
    TouchInput::Perform(*_actionBuffer, _onDirectionPerformed, ReadKeys());
}

Direction KeyboardInput::ReadKeys() {
    if (Input::KeyDown("D") || Input::KeyDown("Right")) return Direction::Right;
    if (Input::KeyDown("A") || Input::KeyDown("Left")) return Direction::Left;
    if (Input::KeyDown("W") || Input::KeyDown("Up")) return Direction::Up;
    if (Input::KeyDown("S") || Input::KeyDown("Down")) return Direction::Down;
    return Direction::None;
}

}  // namespace sandlark::event_modes::stack_and_fight
