/*
 * Proves that each level of the mode can be won, by reading its placed objects into a plain board
 * and searching the moves on it. The fixture instantiates a level, maps each object to a grid cell
 * and checks on the way that nothing stands off the cells or shares one. The solver then replays
 * the sliding rules on that copy without running the game, so a change to the rules in the game
 * has to be made here as well.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

#include "engine/scene/Resources.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/stack_and_fight/Interactables.h"
#include "tests/core/CoreTest.h"

namespace sandlark::event_modes::stack_and_fight {
namespace {

/// A board as the rules see it: cells, the character, and what stands on the cells.
struct Board {
    // Finish is a gate that no power can break and that wins when reached; Wall covers those that
    // enough power breaks.
    enum class Kind { Enemy, Boss, Wall, Finish };
    struct Thing {
        Kind kind;
        float power;
    };

    std::set<std::pair<int, int>> cells;
    std::pair<int, int> start;
    float power = 0;
    float maxPower = 0;
    std::map<std::pair<int, int>, Thing> things;
};

// Turns a position into a cell of side 1. Everything on the board goes through this one rounding,
// so objects meet on equal cells without comparing floats.
std::pair<int, int> CellOf(const Component& component) {
    const GridPoint point = Extensions::Wrap(component.Object().Position(), 1);
    return {point.x, point.y};
}

/// Plays the rules to find a way to a win, without any push back over something standing.
class Solver {
public:
    // Keeps a reference to the board, so the board must outlive the solver. Each thing gets the
    // next free bit, from 0 up: the size is read before the new entry is added. The bits live in
    // 64, so a board may hold no more than 64 things.
    explicit Solver(const Board& board) : _board(board) {
        for (const auto& [cell, thing] : board.things) _index[cell] = static_cast<int>(_index.size());
    }

    /// How many moves win at the least, or none when nothing wins.
    std::optional<int> Solve() const {
        const State first{_board.start, _board.power, 0};
        // Doubles as the record of states already seen, which keeps the search from going round in
        // circles.
        std::map<State, int> moves{{first, 0}};
        std::deque<State> queue{first};
        while (!queue.empty()) {
            const State state = queue.front();
            queue.pop_front();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::optional<Outcome> outcome = Slide(state, dx, dy);
                if (!outcome || outcome->lost) continue;
                // States leave the queue in order of their number of moves, so the first win met
                // is also the shortest.
                if (outcome->won) return moves[state] + 1;
                // Queued only when new. The same cell with other power or other things gone is
                // another state, as it may open other ways.
                if (moves.emplace(outcome->state, moves[state] + 1).second) queue.push_back(outcome->state);
            }
        }
        return std::nullopt;
    }

private:
    struct State {
        std::pair<int, int> cell;
        float power;
        /// The enemies beaten and walls broken, by their bits.
        uint64_t gone;
        auto operator<=>(const State&) const = default;
    };
    struct Outcome {
        State state;
        bool won = false;
        bool lost = false;
    };

    bool Open(std::pair<int, int> cell) const { return _board.cells.contains(cell); }
    const Board::Thing* Standing(std::pair<int, int> cell, uint64_t gone) const {
        const auto found = _board.things.find(cell);
        // A thing whose bit is set has been beaten, and its cell counts as empty.
        return found != _board.things.end() && !(gone >> _index.at(cell) & 1) ? &found->second : nullptr;
    }

    std::optional<Outcome> Slide(State state, int dx, int dy) const {
        // With no cell next to the character that way there is no move at all, which is not the
        // same as a slide that ends where it began.
        if (!Open({state.cell.first + dx, state.cell.second + dy})) return std::nullopt;
        for (auto ahead = std::pair{state.cell.first + dx, state.cell.second + dy}; Open(ahead);
             ahead = {ahead.first + dx, ahead.second + dy}) {
            if (const Board::Thing* thing = Standing(ahead, state.gone)) {
                switch (thing->kind) {
                    case Board::Kind::Finish:
                        return Outcome{state, true};
                    case Board::Kind::Boss:
                        // Equal power beats the boss, as it does enemies and walls below.
                        return Outcome{state, state.power >= thing->power, state.power < thing->power};
                    case Board::Kind::Enemy:
                        if (state.power < thing->power) return Outcome{state, false, true};
                        // A beaten enemy's power is added up to the cap: 5 against 3 makes 8, or 7
                        // where the cap is 7. A broken wall adds nothing.
                        state.power = std::min(state.power + thing->power, _board.maxPower);
                        break;
                    case Board::Kind::Wall:
                        // The character still stands on the cell before the wall, so the push
                        // starts there and keeps what this slide has already won.
                        if (state.power < thing->power) return PushBack(state, -dx, -dy);
                        break;
                }
                // Reached by beaten enemies and broken walls alone; the other cases have returned.
                state.gone |= uint64_t{1} << _index.at(ahead);
            }
            state.cell = ahead;
        }
        return Outcome{state};
    }

    std::optional<Outcome> PushBack(State state, int dx, int dy) const {
        for (int cell = 0; cell < Player::PushbackCells; ++cell) {
            const std::pair next{state.cell.first + dx, state.cell.second + dy};
            // The edge of the board ends the push early, and the character stays on its last cell.
            if (!Open(next)) break;
            // Gives the move up, because the solver does not model being pushed into something. It
            // may so overlook a way to win, but a way it finds never rests on that case.
            if (Standing(next, state.gone)) return std::nullopt;
            state.cell = next;
        }
        return Outcome{state};
    }

    const Board& _board;
    std::map<std::pair<int, int>, int> _index;
};

class LevelSolverTest : public core::CoreTest<> {
protected:
    /// The board of a level of the mode's list, counted from 1.
    Board Read(int level) {
        const auto levels = Resources::LoadAsset<EventLevelConfiguration>("StackAndFightLevels");
        // Levels are counted from 1 here and from 0 in the list, so level 1 is index 0.
        SceneObject& root = *Instantiate(levels->GetLevelByIndex(level - 1)->Object());
        Board board;
        for (const Ref<GameCell>& cell : root.GetComponentsInChildren<GameCell>()) board.cells.insert(CellOf(*cell));
        const auto players = root.GetComponentsInChildren<Player>();
        EXPECT_EQ(players.size(), 1u) << "one character";
        // The board stays without a start, which the calling test then reports; reading on would
        // use a character that is not there.
        if (players.empty()) return board;
        board.start = CellOf(*players.front());
        board.power = players.front()->PowerLevel()->Value();
        board.maxPower = players.front()->PowerLevel()->MaxValue();
        for (const Ref<Enemy>& enemy : root.GetComponentsInChildren<Enemy>()) {
            // A boss is an enemy too and comes up in the same search, so its kind has to be told
            // apart here.
            const Board::Kind kind = enemy.As<Boss>() ? Board::Kind::Boss : Board::Kind::Enemy;
            Place(board, *enemy, {kind, enemy->PowerLevel()->Value()});
        }
        for (const Ref<Wall>& wall : root.GetComponentsInChildren<Wall>()) {
            // Compares with the highest power the character can have, so the character must be
            // read before the walls.
            const bool finish = wall.As<EndWall>() && wall->PowerLevel()->Value() > board.maxPower;
            Place(board, *wall, {finish ? Board::Kind::Finish : Board::Kind::Wall, wall->PowerLevel()->Value()});
        }
        return board;
    }

private:
    static void Place(Board& board, const Component& thing, Board::Thing what) {
        const auto cell = CellOf(thing);
        EXPECT_TRUE(board.cells.contains(cell)) << thing.Object().Path() << " stands on no cell, out of reach";
        // The first thing keeps the cell and the second is dropped, so a shared cell is a failure
        // of the level and not a matter of order.
        EXPECT_TRUE(board.things.emplace(cell, what).second) << thing.Object().Path() << " shares its cell";
    }
};

TEST_F(LevelSolverTest, EveryLevelHasABossOrAFinishGateAndAWayToBeatIt) {
    const int count = Resources::LoadAsset<EventLevelConfiguration>("StackAndFightLevels")->Count();
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const Board board = Read(level);
        ASSERT_TRUE(board.cells.contains(board.start)) << "the character stands on a cell";
        const int goals = static_cast<int>(std::ranges::count_if(board.things, [](const auto& thing) {
            return thing.second.kind == Board::Kind::Boss || thing.second.kind == Board::Kind::Finish;
        }));
        // Counted apart from the search, which would be content with any one of several goals.
        EXPECT_EQ(goals, 1) << "one boss or one finish gate that no power breaks";
        EXPECT_TRUE(Solver(board).Solve()) << "there is no way to win";
    }
}

}  // namespace
}  // namespace sandlark::event_modes::stack_and_fight
