/*
 * Checks the HUD widgets by building small scenes from JSON, running frames and reading the
 * components back. The tests share the fixture's engine and options, so a case that needs another
 * start-up setting changes the options and restarts before it builds. Checks made without running
 * a frame show that the widget acts at once.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "sandbox_screen/hud/Widgets.h"
#include "tests/core/CoreTest.h"

namespace sandlark::sandbox_screen {
namespace {

class WidgetsTest : public core::CoreTest<> {};

TEST_F(WidgetsTest, ANarrowWindowCoversTheScreenAndStopsTimeAndANarrowerViewWidens) {
    struct Case {
        Vec2 screen;
        bool isCovered;
        float lensSize;
    };
    // The cases stand on both sides of two limits: between ratios 1.2 and 1.21 the cover goes
    // away, and above 1.78 the camera keeps its own size of 3. Below that the size grows as the
    // view narrows: 1.78 / 1.2 * 4.04 is about 5.99, while 1.78 itself gives 4.04.
    for (const Case& at :
         {Case{{1200, 1000}, true, 1.78f / 1.2f * 4.04f}, Case{{1210, 1000}, false, 1.78f / 1.21f * 4.04f},
          Case{{1780, 1000}, false, 4.04f}, Case{{1800, 1000}, false, 3}}) {
        SCOPED_TRACE(at.screen.x);
        // The restart must come between setting the size and building: the options are handed over
        // when an engine is made, and the new one has an empty scene.
        options.screenSize = at.screen;
        Restart();
        Build(R"({
            "Camera": {"components": {"Camera": {"size": 3}, "EventCameraRatio": {"camera": "."}}},
            "Cover": {"components": {"CanvasGroup": {"alpha": 0}, "ScreenRatioCheck": {"unsuitableRatioView": "."}}}
        })");
        RunFrames();
        const Ref<CanvasGroup> cover = Find<CanvasGroup>("Cover");
        EXPECT_EQ(cover->Alpha() > 0, at.isCovered);
        EXPECT_EQ(cover->BlocksRaycasts(), at.isCovered);
        EXPECT_EQ(Time::Scale(), at.isCovered ? 0 : 1);
        EXPECT_NEAR(Find<Camera>("Camera")->OrthographicSize(), at.lensSize, 1e-4f);
    }
    // The wide window narrowed and widened again gives the camera back its own size.
    for (const auto& [screen, lensSize] :
         {std::pair{Vec2{1400, 1000}, 1.78f / 1.4f * 4.04f}, {Vec2{1800, 1000}, 3.f}}) {
        // The engine of the last case, 1800 wide, goes on running, so the size of 3 has to survive
        // the narrow stretch at about 5.14.
        engine->SetScreenSize(screen);
        RunFrames();
        EXPECT_NEAR(Find<Camera>("Camera")->OrthographicSize(), lensSize, 1e-4f) << screen.x;
    }
}

TEST_F(WidgetsTest, AScrollAreaIsAsHighAsTheRowsOfItsActiveButtons) {
    Build(R"({"Page": {
        "components": {"ScrollArea": {"content": "Content"}, "ScrollRectSizeAdjust": {"container": "Content",
            "buttonList": ["Content/B1", "Content/B2", "Content/B3", "Content/B4", "Content/B5", "Content/B6", "Content/B7", "Content/B8", "Content/B9"]}},
        "children": {"Content": {"components": {"UiRect": {"size": [500, 100]}}, "children": {"B1": {"components": {"UiRect": {}}}, "B2": {"components": {"UiRect": {}}}, "B3": {"components": {"UiRect": {}}}, "B4": {"components": {"UiRect": {}}}, "B5": {"components": {"UiRect": {}}}, "B6": {"components": {"UiRect": {}}}, "B7": {"components": {"UiRect": {}}}, "B8": {"active": false, "components": {"UiRect": {}}}, "B9": {"active": false, "components": {"UiRect": {}}}}}}}})");
    Find("Page").GetComponent<ScrollRectSizeAdjust>()->UpdateContainerSize();
    // Seven of the nine listed buttons are active, for a height of 3 * 151 + 180 = 633; the width
    // stays at 500.
    EXPECT_EQ(Find<UiRect>("Page/Content")->Size(), (Vec2{500, 3 * 151 + 180}));
}

TEST_F(WidgetsTest, ARainbowTextGoesRoundTheHuesInGameTime) {
    Build(R"({"Title": {"components": {"Text": {"text": "Sandlark"}, "RainbowText": {"rainbowSpeed": 0.5}}}})");
    const Ref<Text> title = Find<Text>("Title");
    // At speed 0.5, two thirds of a second is a third of the way round the hues, from red to
    // green.
    RunFor(2 / 3.f);
    EXPECT_NEAR(title->Tint().r, 0, 0.05f);
    EXPECT_NEAR(title->Tint().g, 1, 0.05f);
    // Frames still run at scale 0, so an unchanged tint shows that the text follows game time and
    // not the frame count.
    Time::SetScale(0);
    const Color stopped = title->Tint();
    RunFor(0.5f);
    EXPECT_EQ(title->Tint(), stopped);
}

TEST_F(WidgetsTest, TheInviteButtonHidesAsSoonAsItIsMade) {
    Build(R"({"Invite": {"components": {"Button": {}, "InvateNewUsers": {"inviteButton": "."}}}})");
    EXPECT_FALSE(Find("Invite").IsActiveSelf());
}

}  // namespace
}  // namespace sandlark::sandbox_screen
