#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Event.h"
#include "event_modes/stack_and_fight/GameCell.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::event_modes::stack_and_fight {

/// Moves a thing over the grid: a slide cell by cell until the next cell is closed, or a push back over a few cells.
/// A body is moved in the physics steps, anything else at them.
class Movement final : public Tracked {
public:
    /// Where the end of a move is heard. Every move hands out the same one, and its caller sets what runs.
    struct Callback {
        Action action;
    };

    static constexpr float PushTime = 0.5f;

    Movement(Ref<GameGrid> grid, Ref<IGameObject> gameObject, Curve pushCurve);

    /// Whether the next cell that way is open.
    bool CanMove(Direction direction) const;
    Callback& Move(Direction direction);
    /// Over `PushTime`, as far as the open cells allow.
    Callback& Push(Direction direction, int cellsAmount);
    /// Ends the slide and, if full, the step under way, and tells of the end. A push goes on.
    void Stop(bool fullStop);
    /// One step, from the current cell to that one.
    Coroutine MoveToCell(Ref<ICell> next);
    void StopMoving();
    /// Ends every move and puts the thing on that cell at once.
    void PlaceOn(Ref<ICell> cell);

    bool IsMoving = false;
    /// Where the last slide began: each step of it moves the current cell on.
    Ref<ICell> SlideStart() const { return _slideStart; }

private:
    Routine Slide(Direction direction);
    Routine MovingToNextCell(Ref<ICell> next);
    Routine Pushing(Direction direction, int cellsAmount);
    SceneObject& Transform() const { return _gameObject->Transform(); }
    /// For the next physics step.
    void Place(Vec2 position);
    /// The steps in which a move of that many seconds is made.
    static int StepsOf(float seconds);

    Ref<GameGrid> _grid;
    Ref<IGameObject> _gameObject;
    Ref<RigidBody> _body;
    Ref<ICell> _currentCell;
    Ref<ICell> _lastCell;
    Ref<ICell> _slideStart;
    /// World units a second.
    float _speed = 10;
    Coroutine _slide;
    Coroutine _moveToCell;
    Coroutine _push;
    Curve _pushCurve;
    Callback _onEnd;
};

}  // namespace sandlark::event_modes::stack_and_fight
