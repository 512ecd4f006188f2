#pragma once

#include <optional>

#include "engine/scene/Event.h"
#include "event_modes/stack_and_fight/GameCell.h"

namespace sandlark::event_modes::stack_and_fight {

/// Polled once a frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

/// Tells which way the player asks the character to go.
class IInput : public IUpdatable {
public:
    virtual Event<Direction>& OnDirectionPerformed() = 0;
};

/// Keeps a press alive for a while, so that one made during a move takes effect when the move ends: the action runs
/// in every frame of that while, from the frame after the press. A newer press takes the place of the one before.
class ActionBuffer final : public Tracked {
public:
    explicit ActionBuffer(Ref<IGameObject> gameObject);

    void Buffer(float time, Action action);

private:
    Routine Buffering(float time, Action action);

    Ref<IGameObject> _gameObject;
    Coroutine _buffering;
};

/// Swipes: a press and release of the first finger, or of the mouse, more than `SwipeLength` apart.
class TouchInput final : public Tracked, public IInput {
public:
    /// In pixels of the 1920x1080 layout, whatever the screen.
    static constexpr float SwipeLength = 100;
    /// How long a press waits for the character to be free.
    static constexpr float BufferTime = 0.3f;

    explicit TouchInput(Ref<ActionBuffer> actionBuffer);

    void Update() override;
    Event<Direction>& OnDirectionPerformed() override { return _onDirectionPerformed; }

    /// The way of a swipe that ends in this frame along its longer side, horizontal on a tie; none for anything else.
    static Direction ReadSwipe(std::optional<Vec2>& startPosition);
    /// Hands the direction to the buffer, which raises the event with it.
    static void Perform(ActionBuffer& actionBuffer, Event<Direction>& event, Direction direction);

private:
    Ref<ActionBuffer> _actionBuffer;
    /// Where the press began, while it lasts.
    std::optional<Vec2> _startPosition;
    Event<Direction> _onDirectionPerformed;
};

/// Swipes, and the arrow keys or WASD; a key counts in the frame in which it goes down.
class KeyboardInput final : public Tracked, public IInput {
public:
    explicit KeyboardInput(Ref<ActionBuffer> actionBuffer);

    void Update() override;
    Event<Direction>& OnDirectionPerformed() override { return _onDirectionPerformed; }

    /// Right, left, up and down in that order of precedence.
    static Direction ReadKeys();

private:
    Ref<ActionBuffer> _actionBuffer;
    std::optional<Vec2> _startPosition;
    Event<Direction> _onDirectionPerformed;
};

}  // namespace sandlark::event_modes::stack_and_fight
