/*
 * Checks how world positions turn into grid cells, how far a straight walk over the grid goes, and
 * how the container hands dependencies to the components of a scene. The container tests share a
 * fixture that builds a small scene, registers its components and makes a grid of its cells. Each
 * test then binds values per component type before it calls Resolve, and reads the outcome from
 * labels, facing or the error thrown.
 */
#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/stack_and_fight/GameContainer.h"
#include "event_modes/stack_and_fight/Interactables.h"
#include "event_modes/stack_and_fight/LevelEnd.h"
#include "tests/core/CoreTest.h"

namespace sandlark::event_modes::stack_and_fight {
namespace {

using testing::HasSubstr;

class BoardTest : public core::CoreTest<> {
protected:
    /// Cells at those x, on the row y = 0.5.
    void LayCells(std::initializer_list<float> xs) {
        for (const float x : xs) {
            Instantiate(Resources::LoadTemplate("StackAndFight/Cell"), Vec2{x, 0.5f})->SetName("Cell");
        }
    }
};

TEST_F(BoardTest, TheGridSeesPositionsToAHundredth) {
    struct Case {
        float x;
        float size;
        int cell;
    };
    for (const Case& test : {Case{2.999f, 1, 3}, Case{2.994f, 1, 2}, Case{-0.004f, 1, 0}, Case{-0.006f, 1, -1},
                             Case{1.499f, 0.5f, 3}, Case{0.74f, 0.5f, 1}}) {
        SCOPED_TRACE(testing::Message() << test.x << " on cells of " << test.size);
        EXPECT_EQ(Extensions::Wrap({test.x, test.x}, test.size), (GridPoint{test.cell, test.cell, 0}));
    }
}

TEST_F(BoardTest, OfTwoCellsInOnePlaceTheFirstIsOnTheGridAndARangeEndsBeforeTheFirstClosedCell) {
    LayCells({0.5f, 0.52f, 1.5f, 3.5f});
    std::vector<Ref<ICell>> cells;
    for (const Ref<GameCell>& cell : SceneObjectContainer::FindObjectsOfType<GameCell>(true)) cells.emplace_back(cell);
    GameGrid grid(GameGrid::MapOf(cells, 1), 1);
    for (const Ref<GameCell>& cell : SceneObjectContainer::FindObjectsOfType<GameCell>(true)) cell->Construct(grid);

    // Both 0.5 and 0.52 fall in cell 0, and the later one must not replace the earlier.
    EXPECT_EQ(grid.Get(GridPoint{0, 0, 0}), cells[0]);
    struct Case {
        float from;
        Direction direction;
        int range;
        Vec2 last;
    };
    // No cell lies at 2.5, so a walk right from 1.5 ends where it began and does not reach 3.5. A
    // range of 0 also gives back the starting cell.
    for (const Case& test :
         {Case{0.5f, Direction::Right, 3, {1.5f, 0.5f}}, Case{1.5f, Direction::Left, 3, {0.5f, 0.5f}},
          Case{1.5f, Direction::Right, 3, {1.5f, 0.5f}}, Case{0.5f, Direction::Up, 2, {0.5f, 0.5f}},
          Case{3.5f, Direction::Left, 0, {3.5f, 0.5f}}}) {
        SCOPED_TRACE(testing::Message() << "from " << test.from << " " << NameOf(test.direction));
        const Ref<ICell> last = grid.GetLastCellInRange({test.from, 0.5f}, test.direction, test.range);
        EXPECT_TRUE(last->IsOpen());
        EXPECT_TRUE(Near(last->Position(), test.last));
    }
    // A start without a cell yields a closed cell that can still be asked, not null.
    EXPECT_FALSE(grid.GetLastCellInRange({2.5f, 0.5f}, Direction::Right, 3)->IsOpen()) << "no cell there";
}

class ContainerTest : public BoardTest {
protected:
    ContainerTest() {
        Build(R"({
            "Target": {"position": [-3, 0.5]},
            "Cell": {"extends": "StackAndFight/Cell", "position": [0.5, 0.5]},
            "Hidden": {"active": false, "children": {"Cell": {"extends": "StackAndFight/Cell", "position": [1.5, 0.5]}}},
            "Goon": {"extends": "StackAndFight/Goon", "position": [0.5, 0.5], "$power": 4},
            "Boss": {"extends": "StackAndFight/Brawnzo", "position": [1.5, 0.5], "$power": 7},
            "Wall": {"extends": "StackAndFight/Wall", "position": [2.5, 0.5], "$power": 5},
            "Right": {"position": [9, 0.5]}
        })");
        // The cell under Hidden is inactive but must be registered too, as it is expected to be
        // open after Resolve.
        container.BindGameObjects(SceneObjectContainer::FindObjectsOfType<Component>(true));
        std::vector<Ref<ICell>> cells;
        for (const Ref<GameCell>& cell : container.GetGameObjects<GameCell>()) cells.emplace_back(cell);
        grid.emplace(GameGrid::MapOf(cells, 1), 1);
    }

    bool FacesLeft(std::string_view enemy) { return Find(std::string(enemy) + "/View").LocalScale().x < 0; }
    std::string Label(std::string_view holder) { return Find<Text>(std::string(holder) + "/Power/Value")->Content(); }

    GameContainer container;
    std::optional<GameGrid> grid;
    // Both conditions must stay declared before levelEnd, whose initialiser uses them: members are
    // initialised in order of declaration.
    LevelCompleteCondition win;
    LevelCompleteCondition fail;
    LevelEnd levelEnd{win, fail};
};

// Goon stands at 0.5, between Target at -3 and Right at 9, so its facing tells which of the two
// bindings it got.
TEST_F(ContainerTest, EachComponentGetsTheFirstObjectsBoundForItsOwnTypeThatFitItsParameters) {
    container.Bind<GameCell>(*grid);
    container.Bind<Enemy>(Find("Target"));
    container.Bind<Enemy>(Find("Right"));
    container.Bind<Boss>({levelEnd, Find("Right")});
    container.Resolve();
    RunFrames();

    for (const char* cell : {"Cell", "Hidden/Cell"}) EXPECT_TRUE(Find<GameCell>(cell)->IsOpen()) << cell;
    EXPECT_TRUE(FacesLeft("Goon")) << "the earlier of its two targets";
    EXPECT_FALSE(FacesLeft("Boss"));
    EXPECT_EQ(Label("Goon"), "4");
    EXPECT_EQ(Label("Boss"), "7");
    EXPECT_EQ(Label("Wall"), "5") << "methods without parameters need nothing bound";
}

TEST_F(ContainerTest, ATypeIsNotGivenWhatIsBoundForTheTypeItComesFrom) {
    container.Bind<GameCell>(*grid);
    container.Bind<Enemy>(Find("Target"));
    // Goon is served by the Enemy binding; Boss has none of its own, and the lookup must fail
    // rather than fall back on Enemy's.
    EXPECT_THAT(ErrorOf<std::out_of_range>([&] { container.Resolve(); }), HasSubstr("Boss"));
}

TEST_F(ContainerTest, AParameterThatNothingBoundFitsStopsTheResolveNamingItsTypeAndTheComponent) {
    container.Bind<GameCell>(*grid);
    container.Bind<Enemy>(Find("Target"));
    container.Bind<Boss>({levelEnd, *grid});
    // The message is compared whole, so any change to its wording fails here.
    EXPECT_EQ(ErrorOf<DeadReferenceError>([&] { container.Resolve(); }), "Parametr SceneObject of Boss is null");
    EXPECT_EQ(Label("Wall"), "0") << "what comes after the boss stays unresolved";
}

}  // namespace
}  // namespace sandlark::event_modes::stack_and_fight
