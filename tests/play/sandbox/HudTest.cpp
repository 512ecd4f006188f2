/*
 * Checks the sandbox's interface against the things it acts on: action menus, resize handles,
 * selection brackets, the side bar, the tool panel, the time button, hints and the way home. Most
 * tests place things, select one and press its actions, then compare what is shown with the state
 * of the thing, the camera or the clock. The mouse fixture starts the sandbox as it stands, and a
 * second fixture switches to touch first. Waits matter throughout, because menus, physics and
 * fades need game time before their result can be read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/entities/ActionStates.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/support/SandboxTest.h"
#include "world/joining_tools/Line.h"
#include "world/joining_tools/ToolPresenter.h"
#include "world/placement/AssetsProvider.h"

namespace sandlark {
namespace {

class HudTest : public SandboxTest {
protected:
    HudTest() { StartSandbox(); }
};

TEST_F(HudTest, AThingThatGoesInAnyStateTakesItsMenuAndHandlesAlongAndFreesTheCamera) {
    for (const char* name : {"Box", "Default"}) {
        for (const std::string way : {"CleanOnce", "Revert", "CleanAll", "by itself", "while dragged"}) {
            // The inner parentheses make ", " + way a std::string first. Without them two plain
            // character pointers would be added, which does not compile.
            SCOPED_TRACE(name + (", " + way));
            // Spawning below the camera's current x matters because the drag at the end of each
            // earlier round has shifted the view.
            const Ref<core::Entity> thing = Spawn(name, {Camera::Main()->Position().x, -2.5f}, 1.5f);
            Select(thing);
            PressAction("Resize");
            PressAction("CameraFollow");
            if (way == "CleanOnce") {
                PressAction(way);
            } else if (way == "Revert" || way == "CleanAll") {
                // Revert removes this thing because it is the latest one placed.
                Tap("*/" + way, 0);
            } else {
                // The pointer is still down while the thing is destroyed, and is released only
                // afterwards, so the drag has to survive losing its object.
                if (way == "while dragged") game->Down(GripOf(thing));
                thing->Destroy();
                game->Wait(0.1f);
                if (way == "while dragged") game->Up();
            }
            game->Wait(0.6f);
            EXPECT_FALSE(thing);
            EXPECT_FALSE(OpenActionMenu());
            EXPECT_FALSE(Shows("*/Resizer"));
            EXPECT_FALSE(Shows("*/SelectionMark"));

            const float before = Camera::Main()->Position().x;
            // A drag of 30 pixels to the left must move the view right. A camera still held by
            // following the lost thing would not go along.
            Drag({1000, 600}, {970, 600}, 0.1f);
            game->Wait(0.5f);
            EXPECT_GT(Camera::Main()->Position().x, before + 0.1f);
        }
    }
}

TEST_F(HudTest, AnExplosiveLosesItsMenuWhenItGoesOff) {
    Select(Spawn("Dynamite", {0, -3}, 1));
    PressAction("Resize");
    // The long wait gives the explosive time to go off with its menu and handles open.
    PressAction("Active", 6);
    EXPECT_FALSE(OpenActionMenu());
    EXPECT_FALSE(Shows("*/Resizer"));
}

TEST_F(HudTest, ARagdollCanBeDeletedByTheHeadItHasLost) {
    for (const float dyingSeconds : {0.1f, 4.f}) {
        const Ref<core::Entity> ragdoll = Spawn("Default", {0, -2.5f}, 1.5f);
        const Ref<SceneObject> head = Find("Items/Default/*/Head");
        TapAt(OnScreen(head->Position()));
        PressAction("Resize");
        PressAction("CameraFollow");
        // With so small a break force the joint gives way almost at once, and the head leaves the
        // ragdoll's hierarchy. The menu was opened by tapping that head, so its actions still have
        // to reach the ragdoll. The two waits try this just after the loss and four seconds later.
        head->GetComponent<HingeJoint>()->SetBreakForce(0.001f);
        game->Wait(dyingSeconds);
        EXPECT_FALSE(head->IsWithin(ragdoll->Object()));
        PressAction("CleanOnce", 1);
        EXPECT_FALSE(ragdoll || head);
    }
}

TEST_F(HudTest, EveryThingOfTheCatalogueHasATileAndAName) {
    const world::AssetsProvider catalogue;
    std::vector<std::string> tiles;
    // The icon's parent is the tile, and the tile carries the name of the thing it places.
    for (const Ref<SceneObject>& icon : game->Find("*/Pages/*/Icon")) tiles.push_back(icon->Parent()->Name());
    for (const Ref<core::Entity>& thing : catalogue.Templates()) {
        // Joining tools are chosen in the tool panel and have no tile on these pages.
        if (thing.As<world::ToolPresenter>()) continue;
        EXPECT_GE(std::ranges::count(tiles, thing->Object().Name()), 1) << thing->Object().Name();
        EXPECT_TRUE(Localization::Find(thing->Object().Name())) << thing->Object().Name();
    }
}

TEST_F(HudTest, HomeLeavesAPausedGameForAMenuInWhichTimeRuns) {
    Tap("*/TimeMenu/OpenButton");
    Tap("*/PlayPauseButton", 0);
    // A player with nothing saved would be sent straight back.
    Tap("*/OpenSettings");
    Tap("*/SettingWindow/*/Continue");
    Tap("*/Toolbar/Home", 0.25f);
    // The loading window has to appear although the game was paused when Home was tapped.
    EXPECT_TRUE(Shows("Hud/LoadingWindow"));
    game->Wait(0.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, TheTimeButtonShowsAPauseAndSlowMotionWithItsPanelShut) {
    const auto marks = [this] {
        return std::pair{Shows("*/TimeMenu/OpenButton/Paused"), Shows("*/TimeMenu/OpenButton/Slowed")};
    };
    EXPECT_EQ(marks(), std::pair(false, false));
    Tap("*/TimeMenu/OpenButton");
    Tap("*/TimeScaleButton", 0);
    Tap("*/TimeMenu/OpenButton");
    EXPECT_EQ(marks(), std::pair(false, true));
    Tap("*/TimeMenu/OpenButton");
    Tap("*/PlayPauseButton", 0);
    // The pause mark replaces the slow-motion mark, but slow motion itself is kept: after
    // resuming, it still takes a tap on TimeScaleButton to clear both marks.
    EXPECT_EQ(marks(), std::pair(true, false));
    Tap("*/PlayPauseButton", 0);
    Tap("*/TimeScaleButton", 0);
    EXPECT_EQ(marks(), std::pair(false, false));
}

TEST_F(HudTest, AFireworkIsLitFromItsMenu) {
    Select(Spawn("FireworkBox", {0, -3}, 1));
    PressAction("Active");
    EXPECT_EQ(game->Find("@FireworkRocket").size(), 1u);
}

TEST_F(HudTest, EachThingGetsItsOwnMenuWithItsOwnToggles) {
    const Ref<core::Entity> box = Spawn("Box", {-1, -3}), other = Spawn("Box", {0.5f, -3});
    const Ref<core::Entity> engine = Spawn("Engine", {2, -3}, 1);
    Select(box);
    EXPECT_EQ(OpenActionMenu()->Name(), "StructActions");
    PressAction("Freeze");
    PressAction("CameraFollow", 1);
    Select(other);
    EXPECT_FALSE(IsActionOn("Freeze"));
    EXPECT_FALSE(IsActionOn("CameraFollow"));
    Select(engine);
    EXPECT_EQ(OpenActionMenu()->Name(), "ItemActions");
    Select(box);
    // Freeze belongs to the thing and is still on when its menu is opened again. Following the
    // camera ended when another thing was selected, so it does not come back.
    EXPECT_TRUE(IsActionOn("Freeze"));
    EXPECT_FALSE(IsActionOn("CameraFollow"));
    TapAt({1000, 700});
    EXPECT_FALSE(OpenActionMenu());
}

TEST_F(HudTest, BracketsMarkTheThingThatTheOpenMenuActsOnWhereverItGoes) {
    const Ref<core::Entity> box = Spawn("Box", {-2, -3}, 1), ragdoll = Spawn("Default", {1, -2.5f}, 1.5f);
    const auto marked = [&] { return Ui::ScreenRect(Find("*/SelectionMark/Frame")); };
    const auto partOf = [&](std::string_view limb) {
        return OnScreen(Find("Items/Default/*/" + std::string(limb)).Position());
    };
    Select(ragdoll);
    EXPECT_TRUE(Shows("*/SelectionMark"));
    // Head and foot together show that the brackets enclose the whole ragdoll and not just the
    // limb that was pressed.
    EXPECT_TRUE(marked().Contains(partOf("Head")) && marked().Contains(partOf("Foot")));
    EXPECT_FALSE(marked().Contains(GripOf(box)));

    Select(box);
    EXPECT_TRUE(marked().Contains(GripOf(box)));
    EXPECT_FALSE(marked().Contains(partOf("Head")));
    // Pressing the marked thing still takes hold of it, and the brackets go along.
    Drag(GripOf(box), OnScreen({-0.5f, 0}), 0.3f);
    game->Wait(0.1f);
    EXPECT_GT(box->Object().Position().y, -1.5f);
    EXPECT_TRUE(marked().Contains(GripOf(box)));
    // The box falls back during this wait, so the brackets are checked again at a new place.
    game->Wait(1.5f);
    EXPECT_TRUE(marked().Contains(GripOf(box)));

    TapAt({1000, 700});
    game->Wait(0.4f);
    EXPECT_FALSE(Shows("*/SelectionMark"));
}

TEST_F(HudTest, ARagdollsMenuShowsItsPoseAndSetsTheReachOfItsAttack) {
    const Ref<core::Entity> ragdoll = Spawn("Default", {0, -2.5f}, 2);
    Select(ragdoll);
    PressAction("Walk");
    EXPECT_TRUE(IsActionOn("Walk"));
    PressAction("Sit");
    EXPECT_TRUE(IsActionOn("Sit") && !IsActionOn("Walk"));
    PressAction("CleanAnim");
    EXPECT_FALSE(IsActionOn("Sit"));
    // Automatic pick-up is on from the start, so this one press turns it off, and the Clean
    // further down has to turn it on again.
    PressAction("AutoPickUpSwitch");
    EXPECT_FALSE(IsActionOn("AutoPickUpSwitch"));

    EXPECT_FALSE(Shows("*/RadiusSlider"));
    PressAction("AutoAttack");
    EXPECT_EQ(TextOf("*/RadiusSlider/Radius"), "5");
    // The drag ends at the last pixel column, well past the end of the slider, so the radius stops
    // at its maximum of 8.
    Drag(game->Reach("*/RadiusSlider/Handle"), {1919, 300});
    EXPECT_EQ(ragdoll->ActionStates()->Radius(), 8);
    // An attacker searches a circle that many units across.
    EXPECT_NEAR(Ui::ScreenRect(Find("*/RadiusGroup")).Size().y, OnScreen({0, 8}).y - OnScreen({0, 0}).y, 1);

    PressAction("Clean", 2);
    Select(ragdoll);
    EXPECT_TRUE(IsActionOn("AutoPickUpSwitch") && !IsActionOn("AutoAttack"));
    EXPECT_FALSE(Shows("*/RadiusSlider"));
}

TEST_F(HudTest, EachCategoryShowsItsOwnPageAndTheBarReopensOnTheLastOneChosen) {
    const auto shownPages = [this] {
        std::vector<std::string> shown;
        for (const auto& page : Find("*/Pages").Children()) {
            if (Shows(page->Path())) shown.push_back(page->Name());
        }
        return shown;
    };
    SetSideBarOpen(true);
    const auto& categories = Find("*/Categories").Children();
    const auto& pages = Find("*/Pages").Children();
    ASSERT_EQ(categories.size(), pages.size());
    // Pages and categories are matched by their order. The index is unsigned, so it is tested and
    // then lowered in the condition: with three pages the body sees 2, 1 and 0, and the loop ends
    // without wrapping.
    for (size_t index = categories.size(); index-- > 0;) {
        Tap(categories[index]->Path(), 0);
        EXPECT_THAT(shownPages(), testing::ElementsAre(pages[index]->Name())) << categories[index]->Name();
    }

    Tap("*/RangeItemsButton", 0);
    SetSideBarOpen(false);
    game->Wait(0.6f);
    // With the bar shut no page counts as shown, so the next check really depends on reopening it.
    EXPECT_THAT(shownPages(), testing::IsEmpty());
    SetSideBarOpen(true);
    EXPECT_THAT(shownPages(), testing::ElementsAre("RangeItemsMenu"));
}

TEST_F(HudTest, ThePointerDrawsAJoiningToolUntilItsPanelCloses) {
    const Ref<core::Entity> left = Spawn("Box", {-1, -3}), right = Spawn("Box", {1.5f, -3}, 1);
    Tap("*/ToolMenu/OpenButton");
    for (const std::string tool : {"Rope", "SteelBar", "ToughSteelBar", "FreeSteelBar"}) {
        Tap("*/ToolMenu/*/" + tool, 0);
        Drag(GripOf(left), GripOf(right));
        game->Wait(0.3f);
        // Two boxes and the joint make three.
        ASSERT_EQ(Placed().size(), 3u);
        EXPECT_EQ(NameOf(Placed().back().As<world::ToolPresenter>()->Type()), tool);
        // The drag started on the left box, which must stay where it was: with a tool chosen the
        // pointer draws and does not carry.
        EXPECT_NEAR(left->Object().Position().x, -1, 0.1f);
        // Taking the joint back leaves two things, so the count of three holds for the next tool
        // too.
        Tap("*/Revert", 0.1f);
    }

    Tap("*/ToolMenu/OpenButton");
    // A white tint marks a tool that is not chosen.
    EXPECT_EQ(Find<Image>("*/ToolMenu/*/FreeSteelBar")->Tint(), Color::White());
    Drag(GripOf(left), OnScreen({-1, 0}), 0.5f);
    EXPECT_EQ(Placed().size(), 2u);
    EXPECT_GT(left->Object().Position().y, -1.5f);
}

class TouchHudTest : public SandboxTest {
protected:
    TouchHudTest() {
        options.game.touch = true;
        StartSandbox();
    }

    // Searches from the scene's root, so a line is found whatever object it hangs on.
    static bool ShowsLine() { return static_cast<bool>(SceneManager::Root().GetComponentInChildren<world::Line>()); }
};

TEST_F(TouchHudTest, APreviewLineGoesWithTheThingThatItIsDrawnFromThoughTheFingerRests) {
    const Ref<core::Entity> box = Spawn("Box", {-1, -3}, 1);
    Tap("*/ToolMenu/OpenButton");
    Tap("*/ToolMenu/*/Rope", 0);
    game->Down(GripOf(box));
    Glide(GripOf(box), OnScreen({1, -1}));
    game->Wait(0.2f);
    EXPECT_TRUE(ShowsLine());
    // The finger stays down here. The line has to vanish by itself, and the later release must not
    // place a rope that has lost its first end.
    box->Destroy();
    game->Wait(0.1f);
    EXPECT_FALSE(ShowsLine());
    game->Up();
    game->Wait(0.1f);
    EXPECT_TRUE(Placed().empty());
}

TEST_F(HudTest, TheHintNamesTheTileUnderThePointerInTheChosenLanguage) {
    game->Move(ReachTile("Engine"));
    game->Wait(0.1f);
    EXPECT_EQ(TextOf("*/HintText"), "Place it, tap it and press Activate");

    Tap("*/OpenSettings");
    Tap("*/LangRuButton");
    Tap("*/SettingWindow/*/Continue");
    game->Move(ReachTile("Box"));
    game->Wait(0.1f);
    EXPECT_EQ(TextOf("*/NameView"), "Ящик");
}

TEST_F(HudTest, PressingATileNamesItsOwnThingThoughThePointerComesStraightFromAnother) {
    const auto pages = game->Find("*/Pages/*/Viewport/Content");
    // Without this check an empty result would let the loops pass having tested nothing.
    ASSERT_FALSE(pages.empty());
    for (const Ref<SceneObject>& page : pages) {
        for (const auto& tile : page->Children()) {
            const std::string name = tile->Name();
            SCOPED_TRACE(name);
            // The pointer goes down on the next tile with no move or wait after the last one, so
            // the press itself has to bring the hint up to date.
            game->Down(ReachTile(name));
            EXPECT_TRUE(Find<Text>("*/HintView/NameView")->Enabled());
            // Makes sure that the comparison below rests on an existing entry for this name.
            EXPECT_TRUE(Localization::Find(name));
            EXPECT_EQ(TextOf("*/HintView/NameView"), Localization::Translate(name));
            EXPECT_FALSE(TextOf("*/HintView/HintText").empty());
            game->Up();
        }
    }
}

}  // namespace
}  // namespace sandlark
