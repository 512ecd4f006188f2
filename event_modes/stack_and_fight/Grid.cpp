/*
 * Turns world positions into whole cell coordinates and answers what stands there or one step
 * away. World positions pass through Rounded and then Wrap both when the map is built and when it
 * is asked, so the two agree on boundaries. A place without a cell yields the shared closed cell,
 * so callers may ask IsOpen without a null check.
 */
#include "event_modes/stack_and_fight/Grid.h"

#include <cmath>

namespace sandlark::event_modes::stack_and_fight {

GridPoint StepOf(Direction direction) {
    switch (direction) {
        case Direction::Right:
            return {1, 0, 0};
        case Direction::Left:
            return {-1, 0, 0};
        case Direction::Up:
            return {0, 1, 0};
        case Direction::Down:
            return {0, -1, 0};
        default:
            return {};
    }
}

Direction DirectionWrap::GetDirection(Vec2 vector) {
    if (vector.x > 0) return Direction::Right;
    if (vector.x < 0) return Direction::Left;
    if (vector.y > 0) return Direction::Up;
    if (vector.y < 0) return Direction::Down;
    return Direction::None;
}

Vec2 Extensions::Rounded(Vec2 position) {
    // In double, so that the hundredths themselves are not rounded away; nearbyint rounds ties to even.
    const auto round = [](float value) { return static_cast<float>(std::nearbyint(double{value} * 100) / 100); };
    return {round(position.x), round(position.y)};
}

GridPoint Extensions::Wrap(Vec2 position, float size) {
    const Vec2 rounded = Rounded(position);
    // Floor, not the bare cast, keeps the cells below zero apart from the first one: with size 2,
    // x = -0.5 gives -0.25 and so cell -1, where a cast would give 0.
    return {static_cast<int>(std::floor(rounded.x / size)), static_cast<int>(std::floor(rounded.y / size)), 0};
}

Vec2 Extensions::Unwrap(GridPoint position, float size) {
    return {static_cast<float>(position.x) * size, static_cast<float>(position.y) * size};
}

GameGrid::Cells GameGrid::MapOf(const std::vector<Ref<ICell>>& cells, float gridSize) {
    Cells map;
    for (const Ref<ICell>& cell : cells) map.emplace(Extensions::Wrap(cell->Position(), gridSize), cell);
    return map;
}

GameGrid::GameGrid(Cells cells, float gridSize) : GridSize(gridSize), _cells(std::move(cells)) {}

Ref<ICell> GameGrid::Get(GridPoint position) const {
    const auto found = _cells.find(position);
    // A null entry in the map counts as no cell.
    return found != _cells.end() && found->second ? found->second : Ref<ICell>(_noPass);
}

Ref<ICell> GameGrid::Get(GridPoint position, Direction direction) const {
    return Get(position + StepOf(direction));
}

Ref<ICell> GameGrid::Get(Vec2 position) const {
    return Get(Extensions::Wrap(position, GridSize));
}

Ref<ICell> GameGrid::Get(Vec2 position, Direction direction) const {
    return Get(Extensions::Wrap(position, GridSize), direction);
}

Ref<ICell> GameGrid::GetLastCellInRange(Vec2 position, Direction direction, int range) const {
    GridPoint at = Extensions::Wrap(position, GridSize);
    Ref<ICell> last = Get(at);
    // Compared by identity, not by IsOpen: a real cell that is closed may still start the walk.
    // With range 3, cells 2 and 3 open and 4 closed, a walk from 1 ends on 3; a range of 0 stays
    // on the start.
    if (last.Get() == &_noPass) return last;
    for (int step = 0; step < range; ++step) {
        const Ref<ICell> next = Get(at, direction);
        if (!next->IsOpen()) break;
        at = at + StepOf(direction);
        last = next;
    }
    return last;
}

}  // namespace sandlark::event_modes::stack_and_fight
