/*
 * Checks what the event HUDs show during a level, when it ends and after a revive, on the scenes
 * that FrameTest sets up. The tests of the end panel open a whole scene and end its level; those
 * of the progress strip build only a canvas with the strip and construct it directly with a level
 * and a maximum of 20. The modes share one failure test, run once for each scene name.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/HUDShootRagdollPresenter.h"
#include "tests/event_modes/level_flow/FrameTest.h"

namespace sandlark::event_modes {
namespace {

using namespace core;

constexpr const char* Panel = "Hud/GameOver";
// Ends in a slash, so that a button's name can be put straight after it.
constexpr const char* Content = "Hud/GameOver/Card/Content/";

class HudTest : public FrameTest {
protected:
    float AlphaOf(std::string_view path) { return Find<CanvasGroup>(path)->Alpha(); }
    // Looks at the button's own switch, not at whether it can be seen, so it tells which buttons
    // the panel has chosen apart from any fading.
    bool IsOn(std::string_view button) { return Find(Content + std::string(button)).IsActiveSelf(); }
};

TEST_F(HudTest, AWinHidesThePlayHudAtOnceAndOpensThePanelWithContinueLaterAtFullSpeed) {
    OpenAt("ShootRagdoll", 1);
    const Ref<Image> gift = Find<Image>("Hud/PlayHud/Strip/Markers/Gift/GiftFill");
    EXPECT_FLOAT_EQ(gift->FillAmount(), 0);
    // At half speed 1.5 s of game time take 3 s of RunFor. The panel must still be away after 0.5
    // + 2.3 = 2.8 s and be there after 3.4 s, with the speed back at 1.
    Time::SetScale(0.5f);
    Level().Win();
    RunFrames();
    EXPECT_FALSE(Find<CanvasGroup>("Hud/PlayHud")->Interactable());
    RunFor(0.5f);
    EXPECT_GT(gift->FillAmount(), 0) << "the gift fills at once";

    RunFor(2.3f);
    EXPECT_FALSE(Shows(Panel)) << "1.5 s of game time have not yet gone";
    EXPECT_TRUE(Shows("Hud/LevelLabel"));
    RunFor(0.6f);
    EXPECT_TRUE(Shows(Panel));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Find("Hud/GameOver/Card/Won").IsActiveSelf());
    EXPECT_FALSE(Find("Hud/GameOver/Card/Failed").IsActiveSelf());
    EXPECT_TRUE(IsOn("Continue"));
    EXPECT_FALSE(IsOn("Revive") || IsOn("Skip"));
    EXPECT_FALSE(Shows("Hud/LevelLabel"));
    EXPECT_FLOAT_EQ(gift->FillAmount(), 1 / 3.f);
}

class HudOfEachModeTest : public HudTest, public testing::WithParamInterface<std::string> {};

TEST_P(HudOfEachModeTest, AFailureOffersARevive_WhichBringsBackWhatShowed_AndASecondASkip) {
    OpenAt(GetParam(), 2);
    // Hidden before the failure, so that the revive can be seen to bring back what showed at the
    // end and not simply everything.
    Find<CanvasGroup>("Hud/BottomBar")->SetAlpha(0);
    Fail();
    EXPECT_TRUE(Shows(Panel) && Find("Hud/GameOver/Card/Failed").IsActiveSelf());
    EXPECT_TRUE(IsOn("Revive"));
    EXPECT_FALSE(IsOn("Skip") || IsOn("Continue"));
    EXPECT_FALSE(Shows("Hud/PlayHud") || Shows("Hud/Corner") || Shows("Hud/LevelLabel"));

    Tap(std::string(Content) + "Revive");
    RunFor(0.1f);
    EXPECT_EQ(AlphaOf(Panel), 0) << "the panel goes in 0.1 s";
    EXPECT_FALSE(Find<CanvasGroup>(Panel)->Interactable());
    RunFor(0.3f);
    EXPECT_EQ(AlphaOf("Hud/PlayHud"), 1);
    EXPECT_EQ(AlphaOf("Hud/Corner"), 1);
    EXPECT_EQ(AlphaOf("Hud/BottomBar"), 0) << "what was hidden at the end stays so";
    EXPECT_TRUE(Shows("Hud/LevelLabel"));

    // The same level fails again after its revive, so the panel now offers to skip it.
    Fail();
    EXPECT_TRUE(Shows(Panel));
    EXPECT_TRUE(IsOn("Skip"));
    EXPECT_FALSE(IsOn("Revive") || IsOn("Continue"));
}

INSTANTIATE_TEST_SUITE_P(Modes, HudOfEachModeTest,
                         testing::Values("ShootRagdoll", "RescueRagdoll", "SpearThrow", "Halloween", "StackAndFight"));

TEST_F(HudTest, OnceTheLevelHasEndedHidingTheHudNoLongerStopsTime) {
    OpenAt("SpearThrow", 2);
    Find<Button>("Hud/Corner/Switcher/HideButton")->Click();
    RunFor(0.5f);
    // RunFor gets through its half second even though game time stands still.
    EXPECT_EQ(Time::Scale(), 0);
    Find<Button>("Hud/Corner/Switcher/ShowButton")->Click();
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 1);

    // From here on the level has ended once. The revive lets play go on, but the same HideButton
    // must no longer stop time.
    Fail();
    Tap(std::string(Content) + "Revive");
    RunFor(0.5f);
    Find<Button>("Hud/Corner/Switcher/HideButton")->Click();
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, TheStripMarksTheLevelsDoneTheCurrentAndTheNextAndMovesItsMarkOnOverTheLastLevels) {
    struct Case {
        int level;
        /// -1 for a hidden strip.
        int slot;
        // The number on the leftmost marker. It is the level less 2, kept between 1 and 17: level
        // 10 gives 8 and level 20 gives 17, so at the end the current mark moves on while the
        // numbers stay.
        int firstNumber;
        /// -1 for none.
        float giftFill;
    };
    // With a maximum of 20 the gift shows the levels done, as 9 / 20 at level 10. Level 21 is one
    // past the maximum and stands on the gift itself; at 22 the strip is hidden.
    const Case cases[] = {{1, 0, 1, 0},           {2, 1, 1, 1 / 20.f},    {3, 2, 1, 2 / 20.f}, {10, 2, 8, 9 / 20.f},
                          {19, 2, 17, 18 / 20.f}, {20, 3, 17, 19 / 20.f}, {21, 4, 17, -1},     {22, -1, 0, -1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        const Ref<SceneObject> canvas = Build(R"({"Canvas": {"extends": "Ui/Canvas", "children": {
            "Strip": {"extends": "Events/Strip"}}}})");
        const Ref<EventProgressBarView> strip = canvas->GetComponentInChildren<EventProgressBarView>();
        const auto& markers = canvas->Find("Strip/Markers")->Children();
        const Ref<Image> gift = canvas->Find("Strip/Markers/Gift/GiftFill")->GetComponent<Image>();
        // Read before Construct, because levels 21 and 22 must leave the fill as it was.
        const float giftBefore = gift->FillAmount();

        strip->Construct(strip, test.level, 20, 0);
        EXPECT_EQ(strip->Object().GetComponent<CanvasGroup>()->Alpha() > 0, test.slot >= 0);
        for (int index = 0; test.slot >= 0 && index < static_cast<int>(markers.size()); ++index) {
            const SceneObject& marker = *markers[static_cast<size_t>(index)];
            const std::string expected = index == test.slot  ? "ui/event/level_current"
                                         : index > test.slot ? "ui/event/level_next"
                                                             : "ui/event/level_done";
            // The last marker is the gift, whose level sprite sits on its "Halo" child.
            const Ref<Image> image =
                index == 4 ? marker.Find("Halo")->GetComponent<Image>() : marker.GetComponent<Image>();
            EXPECT_EQ(image->CurrentSprite().Name(), expected) << index;
            EXPECT_EQ(marker.GetComponentInChildren<Text>()->Content(), std::to_string(test.firstNumber + index));
        }
        EXPECT_FLOAT_EQ(gift->FillAmount(), test.giftFill >= 0 ? test.giftFill : giftBefore);
        // Clears this canvas away before the next case builds another of the same name.
        Destroy(canvas);
        RunFrames();
    }
}

TEST_F(HudTest, AWonLevelFillsTheGiftByItsShareOverHalfASecondUnlessTheStripIsHidden) {
    for (const int level : {5, 22}) {
        SCOPED_TRACE(level);
        const Ref<SceneObject> canvas = Build(R"({"Canvas": {"extends": "Ui/Canvas", "children": {
            "Strip": {"extends": "Events/Strip"}}}})");
        const Ref<EventProgressBarView> strip = canvas->GetComponentInChildren<EventProgressBarView>();
        const Ref<Image> gift = canvas->Find("Strip/Markers/Gift/GiftFill")->GetComponent<Image>();
        strip->Construct(strip, level, 20, 0);
        const float before = gift->FillAmount();
        // At level 5 the fill goes from 4 / 20 = 0.2 to 5 / 20 = 0.25. It must be between the two
        // after 0.25 s and complete after 0.55 s. At level 22 the strip is hidden, so the fill
        // must not move.
        strip->FillGift(level - 1, level, 20);
        RunFor(0.25f);
        if (level == 5) {
            EXPECT_FLOAT_EQ(before, 0.2f);
            EXPECT_GT(gift->FillAmount(), 0.2f);
            EXPECT_LT(gift->FillAmount(), 0.25f);
        }
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(gift->FillAmount(), level == 5 ? 0.25f : before);
        Destroy(canvas);
        RunFrames();
    }
}

TEST_F(HudTest, BulletsComeBackOnlyUpToTheRowAndFromTheFirstSpentOne) {
    OpenAt("ShootRagdoll", 1);
    const Ref<IAmmunitionView> row = Hud<HUDShootRagdollPresenter>()->AmmunitionView();
    row->Construct(4);
    // Draws the row as text, "o" for a lit bullet and "." for a spent one, so "oo.." also shows
    // that bullets are spent from the far end.
    const auto lit = [&] {
        std::string icons;
        for (const auto& icon : Find("Hud/PlayHud/Ammo").Children()) {
            icons += icon->GetComponent<Image>()->CurrentSprite().Name() == "ui/event/bullet_on" ? 'o' : '.';
        }
        return icons;
    };
    EXPECT_EQ(lit(), "oooo");
    row->IncreaseAmount(1);
    EXPECT_EQ(lit(), "oooo");
    row->DecreaseAmount();
    row->DecreaseAmount();
    EXPECT_EQ(lit(), "oo..");
    // One more than the two spent. A count that went on to 5 would look the same here, but the
    // next shot would then leave all four lit.
    row->IncreaseAmount(3);
    EXPECT_EQ(lit(), "oooo");
    row->DecreaseAmount();
    EXPECT_EQ(lit(), "ooo.") << "the count must not have run past the row";
}

}  // namespace
}  // namespace sandlark::event_modes
