/*
 * Drives one object across the grid with coroutines that advance once per fixed physics step. A
 * slide looks for the next open cell, waits for a nested routine to reach it and looks again,
 * while a push covers its whole distance in one routine. Both finish through Stop, which runs the
 * one shared end action, and a push first ends any slide so that the two do not both place the
 * object.
 */
#include "event_modes/stack_and_fight/Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::event_modes::stack_and_fight {

Movement::Movement(Ref<GameGrid> grid, Ref<IGameObject> gameObject, Curve pushCurve)
    : _grid(Require(grid, "grid")), _gameObject(Require(gameObject, "gameObject")), _pushCurve(std::move(pushCurve)) {
    _body = Transform().GetComponent<RigidBody>();
    _currentCell = _lastCell = _slideStart = _grid->Get(Transform().Position());
}

bool Movement::CanMove(Direction direction) const {
    return _grid->Get(Transform().Position(), direction)->IsOpen();
}

Movement::Callback& Movement::Move(Direction direction) {
    // Push leaves _slideStart alone, so a revive after a push still goes back to where the slide
    // began.
    _currentCell = _lastCell = _slideStart = _grid->Get(Transform().Position());
    _slide = _gameObject->StartCoroutine(Slide(direction));
    return _onEnd;
}

Routine Movement::Slide(Direction direction) {
    IsMoving = true;
    for (;;) {
        const Ref<ICell> next = _grid->Get(Transform().Position(), direction);
        if (!next->IsOpen()) break;
        _moveToCell = MoveToCell(next);
        co_await _moveToCell;
    }
    Stop(false);
}

Coroutine Movement::MoveToCell(Ref<ICell> next) {
    return _gameObject->StartCoroutine(MovingToNextCell(next));
}

Routine Movement::MovingToNextCell(Ref<ICell> next) {
    const Vec2 start = Transform().Position();
    const Vec2 target = next->Position();
    // Timed by the distance between the two cells, not from the start: 1 unit at speed 10 is 0.1
    // s, so five steps.
    const int steps = StepsOf((target - _currentCell->Position()).Length() / _speed);
    for (int step = 1; step <= steps; ++step) {
        Place(step == steps ? target : Lerp(start, target, static_cast<float>(step) / static_cast<float>(steps)));
        // Awaited after the last step too, so that a body has arrived before Slide reads its
        // position to find the next cell.
        co_await NextFixedStep();
    }
    _lastCell = _currentCell;
    _currentCell = next;
    Place(target);
}

Movement::Callback& Movement::Push(Direction direction, int cellsAmount) {
    StopMoving();
    _push.Stop();
    _currentCell = _lastCell = _grid->Get(Transform().Position());
    _push = _gameObject->StartCoroutine(Pushing(direction, cellsAmount));
    return _onEnd;
}

Routine Movement::Pushing(Direction direction, int cellsAmount) {
    IsMoving = true;
    const Vec2 start = Transform().Position();
    const Ref<ICell> last = _grid->GetLastCellInRange(start, direction, cellsAmount);
    // Closed only if the walk found no open cell; the thing then stays at its start, yet counts as
    // moving for the whole PushTime.
    const Vec2 target = last->IsOpen() ? last->Position() : start;
    const int steps = StepsOf(PushTime);
    for (int step = 1; step <= steps; ++step) {
        // Clamped, so that a curve that overshoots cannot carry the thing past either end.
        const float share =
            std::clamp(_pushCurve.Evaluate(static_cast<float>(step) / static_cast<float>(steps)), 0.f, 1.f);
        Place(share == 1 ? target : Lerp(start, target, share));
        co_await NextFixedStep();
    }
    Stop(false);
}

void Movement::Stop(bool fullStop) {
    _slide.Stop();
    if (fullStop) _moveToCell.Stop();
    // Runs while IsMoving is still true, so a Player::Move made from inside the action would be
    // refused.
    if (_onEnd.action) _onEnd.action();
    IsMoving = false;
}

// Ends the slide and its step without running the end action, and leaves IsMoving to the caller.
void Movement::StopMoving() {
    _slide.Stop();
    _moveToCell.Stop();
}

void Movement::PlaceOn(Ref<ICell> cell) {
    StopMoving();
    _push.Stop();
    IsMoving = false;
    _currentCell = _lastCell = _slideStart = cell;
    Transform().SetPosition(cell->Position());
    // Also in place of any move that a stopped routine had asked of the next step.
    Place(cell->Position());
}

void Movement::Place(Vec2 position) {
    if (_body) {
        _body->MovePosition(position);
    } else {
        Transform().SetPosition(position);
    }
}

int Movement::StepsOf(float seconds) {
    // A hair under a whole number of steps takes that number: 0.1 s is five steps, not six.
    return seconds > 0 ? std::max(1, static_cast<int>(std::ceil(seconds / Time::FixedDelta - 0.001f))) : 0;
}

}  // namespace sandlark::event_modes::stack_and_fight
