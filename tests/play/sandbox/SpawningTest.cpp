/*
 * Follows things from the side bar into the world, by dragging a tile out or by choosing a tile
 * and tapping free space, with mouse and with touch. Tests count the placed things and look at
 * tile tints, the block grid, the scroll area and the action menu to tell placing, choosing,
 * scrolling and selecting apart. The fixture sets the kind of input before it starts the sandbox.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "tests/support/SandboxTest.h"

namespace sandlark {
namespace {

/// By mouse, and by touch.
class SpawningTest : public SandboxTest, public testing::WithParamInterface<bool> {
protected:
    SpawningTest() {
        options.game.touch = GetParam();
        StartSandbox();
    }

    // A chosen tile is tinted, and any tint other than white counts as chosen.
    bool IsChosen(const std::string& tile) { return Find<Image>("*/Content/" + tile)->Tint() != Color::White(); }
};

INSTANTIATE_TEST_SUITE_P(, SpawningTest, testing::Bool(), [](auto info) { return info.param ? "Touch" : "Mouse"; });

TEST_P(SpawningTest, ADraggedTileComesToLifeWhereItIsLetGo) {
    const Ref<core::Entity> box = Spawn("Box", {1, 0});
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->HasConstructed());
    EXPECT_LT(Distance(box->Object().Position(), {1, 0}), 0.05f);
    EXPECT_FALSE(IsChosen("Box"));

    // Taken back over the side-bar, it appears near the middle instead, and mirrored once the flip is on.
    Tap("*/FlipButton");
    const Vec2 tile = ReachTile("Barrel");
    game->Down(tile);
    Glide(tile, OnScreen({0, 0}));
    Glide(OnScreen({0, 0}), tile);
    game->Up();
    ASSERT_EQ(Placed().size(), 2u);
    // The expected place is 0.42 of the screen's width, 806.4 pixels, give or take 2.
    EXPECT_NEAR(OnScreen(Placed().back()->Transform().Position()).x, 1920 * 0.42f, 2);
    // A mirrored thing has its own right side pointing to the left.
    EXPECT_LT(Placed().back()->Transform().Right().x, 0);
}

TEST_P(SpawningTest, AChosenTilePlacesACopyAtEveryTapOnFreeSpace) {
    TapAt(ReachTile("Block1"));
    EXPECT_TRUE(Find<SpriteRenderer>("BlockGrid")->Enabled());
    for (const Vec2 point : {Vec2{0.1f, 0.1f}, {1.2f, -1.4f}}) TapAt(OnScreen(point));
    ASSERT_EQ(Placed().size(), 2u);
    // Blocks snap to the grid, so the tap at (1.2, -1.4) puts its copy at (1.28, -1.28).
    EXPECT_LT(Distance(Placed().back()->Transform().Position(), {1.28f, -1.28f}), 0.001f);

    game->Wait(0.1f);
    // This tap lands on the first block, which ends the choice. The next one hits free space but
    // places nothing, so the count stays at two.
    TapAt(OnScreen({0, 0}));
    TapAt(OnScreen({-2, 0}));
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_FALSE(IsChosen("Block1"));
    EXPECT_FALSE(Find<SpriteRenderer>("BlockGrid")->Enabled());
}

TEST_P(SpawningTest, AChosenTilePlacesBesideARagdollAndSelectsOnlyOneThatIsTappedSquarely) {
    TapAt(ReachTile("Cop"));
    TapAt(OnScreen({-1, 0}));
    game->Wait(2);
    ASSERT_EQ(Placed().size(), 1u);
    const Vec2 chest = Placed().front()->Transform().Find("Body/Chest")->Position();

    // A finger's breadth beside its chest is free space, which a pick of the nearest thing would still reach.
    TapAt(OnScreen(chest + Vec2{0.42f, 0}));
    game->Wait(0.3f);
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_FALSE(OpenActionMenu());
    EXPECT_TRUE(IsChosen("Cop"));

    TapAt(OnScreen(chest));
    game->Wait(0.3f);
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_TRUE(OpenActionMenu());
    EXPECT_FALSE(IsChosen("Cop"));
}

TEST_P(SpawningTest, ScrollingAPageNeitherSpawnsNorChangesTheChoice) {
    // A drag out switches scrolling off, which the next press must undo.
    Spawn("Box", {1, 0});
    TapAt(ReachTile("Barrel"));
    const Vec2 tile = ReachTile("Bed");
    // The drag moves along the list and not out of it, so it scrolls. The one thing counted below
    // is the box spawned at the start.
    Drag(tile, {tile.x, 1300}, 0.5f);

    EXPECT_LT(Find<ScrollArea>("*/StructsItemsMenu")->NormalizedPosition(), 0.5f);
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_FALSE(IsChosen("Bed"));
    EXPECT_TRUE(IsChosen("Barrel"));
}

TEST_P(SpawningTest, APageOpenedWhileScrollingIsOffShowsWhereItsListStands) {
    Spawn("Box", {1, 0});
    Tap("*/MeleeItemsButton");
    const Ref<Scrollbar> bar = Find<Scrollbar>("*/MeleeItemsMenu/Scrollbar");
    EXPECT_FALSE(Find<ScrollArea>("*/MeleeItemsMenu")->Enabled());
    // The value 1 is where an untouched list stands. The bar has to show it although the scroll
    // area is disabled and does not update it.
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_TRUE(Shows("*/MeleeItemsMenu/Scrollbar/Handle"));
}

TEST_P(SpawningTest, TheFiftyFirstRagdollIsRefused) {
    // Time is stopped so that ragdolls stay where they are put and the next tap finds free space.
    Tap("*/TimeMenu/OpenButton");
    Tap("*/PlayPauseButton", 0);
    TapAt(ReachTile("Default"));
    // The taps fill rows of 17. Index 18 is column 1 of row 1, at (-2.3, -0.9), and the last,
    // index 50, is column 16 of row 2, at (5.2, 0.9).
    for (int index = 0; index < 51; ++index)
        TapAt(OnScreen({-2.8f + 0.5f * (index % 17), -2.7f + 1.8f * (index / 17)}));
    EXPECT_FALSE(Spawn("Cop", {0, 2}));
    EXPECT_EQ(Placed().size(), 50u);
    // One refusal comes from the last tap and the other from dragging out the Cop.
    EXPECT_EQ(CountLogged("Limit"), 2);
}

TEST_P(SpawningTest, AThingIsPlacedEvenWhenTheReleaseIsLost) {
    const Vec2 tile = ReachTile("Box");
    game->Down(tile);
    Glide(tile, OnScreen({0, 0}));
    // No release follows the press. Losing the focus has to finish the drag and bring the thing
    // fully to life.
    game->Focus(false);
    game->Wait(0.1f);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_TRUE(Placed().back()->HasConstructed());
}

}  // namespace
}  // namespace sandlark
