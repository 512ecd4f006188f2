/*
 * Works out a cell's grid point afresh from its object's position and the grid's size, so
 * Construct must have supplied the grid first.
 */
#include "event_modes/stack_and_fight/GameCell.h"

#include "engine/scene/SceneObject.h"

namespace sandlark::event_modes::stack_and_fight {

void GameCell::Construct(Ref<GameGrid> grid) {
    _grid = Require(grid, "grid");
    _isOpen = true;
}

GridPoint GameCell::GridPosition() const {
    return Extensions::Wrap(Position(), _grid->GridSize);
}

Vec2 GameCell::Position() const {
    return Object().Position();
}

}  // namespace sandlark::event_modes::stack_and_fight
