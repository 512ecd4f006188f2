#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/scene/Ref.h"

namespace sandlark::event_modes::stack_and_fight {

/// A way across the grid.
NAMED_ENUM(Direction, None, Right, Left, Up, Down);

/// A place on the grid, counted in cells. The third coordinate is always 0.
struct GridPoint {
    int x = 0;
    int y = 0;
    int z = 0;

    friend GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend bool operator==(GridPoint, GridPoint) = default;
};

struct GridPointHash {
    size_t operator()(GridPoint point) const {
        return std::hash<int64_t>()(int64_t{point.x} << 32 ^ static_cast<uint32_t>(point.y));
    }
};

/// The step of one cell that way; none for `None`.
GridPoint StepOf(Direction direction);

struct DirectionWrap {
    /// Right or left by the sign of x, else up or down by the sign of y, else none.
    static Direction GetDirection(Vec2 vector);
};

/// How world positions meet the grid. The grid sees a position to a hundredth, so that one a little short of a
/// boundary, as 2.999, counts as the cell beyond it.
struct Extensions {
    static GridPoint Wrap(Vec2 position, float size);
    static Vec2 Unwrap(GridPoint position, float size);
    /// Each coordinate to the hundredth, ties to even.
    static Vec2 Rounded(Vec2 position);
};

/// A place of the grid that the character may or may not enter.
class ICell {
public:
    virtual ~ICell() = default;

    virtual bool IsOpen() const = 0;
    virtual GridPoint GridPosition() const = 0;
    virtual Vec2 Position() const = 0;
};

/// The one closed cell that stands for every place without a cell.
class NoPass final : public Tracked, public ICell {
public:
    bool IsOpen() const override { return false; }
    GridPoint GridPosition() const override { return {}; }
    Vec2 Position() const override { return {}; }
};

/// The walkable cells of a level by their places.
class GameGrid final : public Tracked {
public:
    using Cells = std::unordered_map<GridPoint, Ref<ICell>, GridPointHash>;

    /// The map of those cells; of two at one place, the first keeps it.
    static Cells MapOf(const std::vector<Ref<ICell>>& cells, float gridSize);

    GameGrid(Cells cells, float gridSize);

    /// The cell there, or the closed one.
    Ref<ICell> Get(GridPoint position) const;
    /// Its neighbour that way.
    Ref<ICell> Get(GridPoint position, Direction direction) const;
    Ref<ICell> Get(Vec2 position) const;
    Ref<ICell> Get(Vec2 position, Direction direction) const;
    /// The cell under the position, stepped that way up to `range` times while the next one is open. The closed one
    /// when there is no cell under the position.
    Ref<ICell> GetLastCellInRange(Vec2 position, Direction direction, int range) const;

    /// The world size of a cell.
    float GridSize;

private:
    Cells _cells;
    /// Handed out as the cells are.
    mutable NoPass _noPass;
};

}  // namespace sandlark::event_modes::stack_and_fight
