/*
 * Turns raw window events into input that holds still for a frame. InputFeed only appends to a
 * queue; BeginFrame clears what was new in the last frame, then applies events in order until one
 * would hide an earlier one, and leaves that one and those behind it for the next frame. Input
 * reads the result. The first finger works the same position and left button as the mouse, so code
 * that knows only the mouse also works by touch.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Device.h"
#include "engine/scene/Log.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

/// A button or a key.
struct Switch {
    bool held = false;
    // Cleared at the start of each frame, so a switch changes at most once in a frame.
    bool changed = false;

    bool WentDown() const { return held && changed; }
    bool WentUp() const { return !held && changed; }

    /// False when it has to wait, having changed in this frame already.
    bool Set(bool down) {
        // Setting the state it already has succeeds at once, so repeats of a held key do not hold
        // up the queue. Down, up, down queued together on a free key take three frames.
        if (down == held) return true;
        if (changed) return false;
        *this = {down, true};
        return true;
    }
};

struct Key {
    std::string name;
    Switch state;
};

// The kind decides which of the other fields mean something; the rest keep their defaults.
struct RawEvent {
    enum Kind { MouseMove, Button, Wheel, KeyChange, TouchBegin, TouchMove, TouchEnd, TouchCancel, FocusLoss };

    Kind kind;
    /// The finger or the mouse button.
    int id = 0;
    Vec2 position{};
    float notches = 0;
    bool down = false;
    std::string key{};
};

class InputSystem final : public System {
public:
    void BeginFrame() override {
        ForgetLastFrame();
        if (std::exchange(_focusLosses, Device::FocusLosses()) != _focusLosses) queue.push_back({RawEvent::FocusLoss});
        // Stops at the first event that has to wait. Even unrelated events behind it stay queued,
        // which keeps all of them in the order they were reported.
        auto next = queue.begin();
        while (next != queue.end() && Apply(*next)) ++next;
        queue.erase(queue.begin(), next);
    }

    Switch& StateOf(MouseButton button) { return _buttons.at(static_cast<size_t>(button)); }

    Switch& StateOf(std::string_view name) {
        // The letters are taken as unsigned because std::tolower is undefined for negative values.
        const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
        for (Key& key : _keys) {
            if (std::ranges::equal(key.name, name, sameLetter)) return key.state;
        }
        // A name not met before becomes a key that is up, so asking for it is no error. Adding one
        // may move the others, so do not keep the reference beyond the next lookup.
        return _keys.emplace_back(Key{std::string(name), {}}).state;
    }

    std::vector<RawEvent> queue;
    std::vector<Touch> touches;
    Vec2 position;
    float wheel = 0;
    bool hasPointer = false;
    bool cancelled = false;
    /// Asked for already, and so told of.
    std::vector<std::string> unknownAxes;

private:
    Switch& Left() { return StateOf(MouseButton::Left); }

    void ForgetLastFrame() {
        for (Switch& button : _buttons) button.changed = false;
        for (Key& key : _keys) key.state.changed = false;
        // This has to come before the finished touches are erased: afterwards the lead finger
        // would not be found, and the pointer would seem to be there still.
        if (const Touch* lead = _leadFinger ? FindTouch(*_leadFinger) : nullptr; lead && lead->IsOver()) {
            _leadFinger.reset();
            hasPointer = false;
        }
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        // Stationary is also what lets a finger end in this frame; see FinishTouch.
        for (Touch& touch : touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};
        wheel = 0;
        cancelled = false;
        _dragged = false;
    }

    /// False when the event would hide an earlier one of this frame, and so waits for the next.
    bool Apply(const RawEvent& event) {
        switch (event.kind) {
            case RawEvent::MouseMove:
                return MovePointer(event.position);
            case RawEvent::Button:
                return SetButton(static_cast<MouseButton>(event.id), event.down);
            case RawEvent::Wheel:
                // Turns add up and never wait: 1 and 2 notches in one frame read as 3.
                wheel += event.notches;
                return true;
            case RawEvent::KeyChange:
                return StateOf(event.key).Set(event.down);
            case RawEvent::TouchBegin:
                return BeginTouch(event.id, event.position);
            case RawEvent::TouchMove:
                return MoveTouch(event.id, event.position);
            case RawEvent::TouchEnd:
                return FinishTouch(event.id, TouchPhase::Ended);
            case RawEvent::TouchCancel:
                return FinishTouch(event.id, TouchPhase::Cancelled);
            case RawEvent::FocusLoss:
                return ReleaseAll();
        }
        return true;
    }

    bool MovePointer(Vec2 to) {
        if (to != position) {
            // A press or release is seen at the place where it happened, so a move away from there
            // waits a frame.
            if (Left().changed) return false;
            // Makes a release wait. Press, move and release queued together show as the press in
            // one frame, the move in the next and the release in a third.
            _dragged = Left().held;
        }
        position = to;
        hasPointer = true;
        return true;
    }

    // The last stretch of a drag is seen before its release, or a quick drag would read as a tap.
    bool SetButton(MouseButton button, bool down) { return (down || !_dragged) && StateOf(button).Set(down); }

    Touch* FindTouch(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    bool BeginTouch(int id, Vec2 at) {
        // A finger that is still down cannot begin again, so the event is dropped. One that has
        // just ended is still listed under this id, so its new touch waits until that entry is
        // gone.
        if (const Touch* known = FindTouch(id)) return !known->IsOver();
        // True of an empty list as well. While another finger is down, a new one is only listed
        // and does not become the mouse, even if the lead finger has lifted already.
        if (std::ranges::all_of(touches, &Touch::IsOver)) {
            // The pointer moves before the button goes down; the other way round, MovePointer
            // would refuse because the button had just changed.
            if (!touches.empty() || !MovePointer(at) || !Left().Set(true)) return false;
            _leadFinger = id;
        }
        touches.push_back({id, at, {}, TouchPhase::Began});
        return true;
    }

    bool MoveTouch(int id, Vec2 to) {
        Touch* touch = FindTouch(id);
        // An event with nothing to do counts as applied, or it would block the queue for good.
        if (!touch || touch->IsOver() || touch->position == to) return true;
        // The frame in which a touch began is seen before its first move. Later moves in one frame
        // add up: from 10 to 14 to 20 gives a delta of 10.
        if (touch->phase == TouchPhase::Began) return false;
        *touch = {id, to, touch->delta + to - touch->position, TouchPhase::Moved};
        // With no lead finger the optional is empty and equals no id.
        if (id == _leadFinger) position = to;
        return true;
    }

    bool FinishTouch(int id, TouchPhase phase) {
        Touch* touch = FindTouch(id);
        if (!touch || touch->IsOver()) return true;
        // Began and Moved each get their frame before the end. A tap queued whole therefore shows
        // as Began in one frame and Ended in the next.
        if (touch->phase != TouchPhase::Stationary) return false;
        touch->phase = phase;
        if (id == _leadFinger) {
            // The lead finger stays set until the next frame begins, so the pointer still counts
            // as present in the frame of the release.
            Left().Set(false);
            cancelled = phase == TouchPhase::Cancelled;
        }
        return true;
    }

    // May take several frames: whatever can be let go is let go now, and the event stays in the
    // queue until nothing has refused. Buttons and keys wait until every finger is over.
    bool ReleaseAll() {
        bool done = true;
        for (const Touch& touch : touches) done &= FinishTouch(touch.id, TouchPhase::Cancelled);
        if (!done) return false;
        // Asked before the loop below, which lets the button go. It adds to what a cancelled lead
        // finger has set, and covers a button held by the mouse.
        cancelled |= Left().held && !Left().changed;
        for (Switch& button : _buttons) done &= button.Set(false);
        for (Key& key : _keys) done &= key.state.Set(false);
        return done;
    }

    std::array<Switch, 3> _buttons;
    std::vector<Key> _keys;
    /// The finger that counts as the mouse.
    std::optional<int> _leadFinger;
    bool _dragged = false;
    int _focusLosses = Device::FocusLosses();
};

InputSystem& State() {
    return SystemOf<InputSystem>();
}

void Push(RawEvent event) {
    State().queue.push_back(std::move(event));
}

}  // namespace

Vec2 Input::MousePosition() {
    return State().position;
}

bool Input::MouseDown(MouseButton button) {
    return State().StateOf(button).WentDown();
}

bool Input::MouseHeld(MouseButton button) {
    return State().StateOf(button).held;
}

bool Input::MouseUp(MouseButton button) {
    return State().StateOf(button).WentUp();
}

bool Input::PressCancelled() {
    return State().cancelled;
}

bool Input::HasPointer() {
    return State().hasPointer;
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::KeyDown(std::string_view key) {
    return State().StateOf(key).WentDown();
}

bool Input::KeyHeld(std::string_view key) {
    return State().StateOf(key).held;
}

bool Input::KeyUp(std::string_view key) {
    return State().StateOf(key).WentUp();
}

float Input::Axis(std::string_view name) {
    const auto either = [](std::string_view one, std::string_view other) { return KeyHeld(one) || KeyHeld(other); };
    // Two keys for one side count once, and opposite sides cancel out to 0.
    if (name == "Horizontal") return static_cast<float>(either("D", "Right")) - static_cast<float>(either("A", "Left"));
    // Each unknown name is warned of once, though it may be asked for in every frame.
    if (std::vector<std::string>& unknown = State().unknownAxes; std::ranges::find(unknown, name) == unknown.end()) {
        Log::Warning(fmt::format("there is no input axis \"{}\"", name));
        unknown.emplace_back(name);
    }
    return 0;
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

void InputFeed::MoveMouse(Vec2 position) {
    Push({.kind = RawEvent::MouseMove, .position = position});
}

void InputFeed::SetMouseButton(MouseButton button, bool down) {
    Push({.kind = RawEvent::Button, .id = static_cast<int>(button), .down = down});
}

void InputFeed::TurnWheel(float notches) {
    Push({.kind = RawEvent::Wheel, .notches = notches});
}

void InputFeed::SetKey(std::string_view key, bool down) {
    Push({.kind = RawEvent::KeyChange, .down = down, .key = std::string(key)});
}

void InputFeed::BeginTouch(int id, Vec2 position) {
    Push({RawEvent::TouchBegin, id, position});
}

void InputFeed::MoveTouch(int id, Vec2 position) {
    Push({RawEvent::TouchMove, id, position});
}

void InputFeed::EndTouch(int id) {
    Push({RawEvent::TouchEnd, id});
}

void InputFeed::CancelTouch(int id) {
    Push({RawEvent::TouchCancel, id});
}

}  // namespace sandlark
