/*
 * Feeds touches, mouse moves and wheel turns into small canvases built from JSON, then checks
 * layout, picking, clicks, dragging and text. Show or ShowList makes the scene; Press records
 * where the finger is, Slide carries it on from there and Lift ends the touch, while CountClicks
 * adds up the clicks that result. Each helper that feeds input also runs the frames that handle
 * it. Pixel positions assume a window of 1920 by 1080 unless a test resizes it.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Types.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

/// Lets its area scroll only while the pointer is over it.
class HoverToScroll final : public Component, public IPointerHover {
    void OnPointerEnter() override { Object().GetComponent<ScrollArea>()->SetEnabled(true); }
    void OnPointerExit() override { Object().GetComponent<ScrollArea>()->SetEnabled(false); }
};

class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest(RegisterUiTypes) {}

    // Splices the text in as the value of "children", so it has to be a whole JSON object with its
    // own braces.
    void Show(const std::string& children) {
        Build(R"({"Hud": {"extends": "Ui/Canvas", "children": )" + children + "}}");
    }

    /// A list of 30 buttons, "0" to "29", three to a line.
    Ref<ScrollArea> ShowList() {
        Show(R"({"List": {"extends": "Ui/ScrollGrid"}})");
        for (int index = 0; index < 30; ++index) {
            const Ref<SceneObject> tile = Instantiate(Resources::LoadTemplate("Ui/Button"), Tile(""));
            tile->SetName(std::to_string(index));
            CountClicks(*tile);
        }
        return Find<ScrollArea>("Hud/List");
    }
    // Appends the name to the path as it is: empty for the content object itself, or a slash and a
    // number for a button, as in "/7".
    SceneObject& Tile(const std::string& name) { return Find("Hud/List/Viewport/Content" + name); }

    void CountClicks(SceneObject& button) {
        button.GetComponent<Button>()->Clicked.Add(button, [this] { ++clicks; });
    }

    void Press(Vec2 point) {
        finger = point;
        InputFeed::BeginTouch(0, point);
        RunFrames();
    }
    // Splits the travel into ten moves of a frame each, so {0, 200} goes 20 per frame. `finger` is
    // advanced and passed on in one expression, so a second Slide goes on where the first ended.
    void Slide(Vec2 travel) {
        for (int step = 0; step < 10; ++step) {
            InputFeed::MoveTouch(0, finger += travel / 10);
            RunFrames();
        }
    }
    void Lift() {
        InputFeed::EndTouch(0);
        RunFrames(2);
    }
    void Tap(const SceneObject& object) {
        Press(Ui::ScreenPoint(object));
        Lift();
    }

    // Each name is followed by a space, so expected strings end in one, and an empty string means
    // nothing was hit.
    static std::string Picked(Vec2 point) {
        std::string names;
        for (const Ref<SceneObject>& object : Ui::Pick(point)) names += object->Name() + ' ';
        return names;
    }

    Vec2 finger;
    int clicks = 0;
};

TEST_F(UiTest, LayoutFollowsTheWindowAndKeepsWhatCodeHasMoved) {
    Show(R"({"Bar": {"extends": "Ui/Box", "$anchor": "FillTop", "$margin": 20, "active": false, "children": {
        "Corner": {"extends": "Ui/Box", "$anchor": "Right", "$offset": [-10, 0], "$size": 60}}}})");
    SceneObject& corner = Find("Hud/Bar/Corner");
    // The bar ends 20 short of the right edge, at 1900; less the offset of 10 and half the size of
    // 60, the corner's centre is at 1860. The bar is inactive, yet its child must be laid out.
    EXPECT_TRUE(Near(corner.Position(), {1860, 1010}));

    // Now 160 from the right edge and 70 from the top. At 2520 wide these distances stay, giving
    // 2360; at 960 by 720 the canvas is halved, so they become 80 and 35, giving 880 and 685. The
    // clone, made after the move, must keep to the same places.
    corner.SetPosition({1760, 1010});
    const Ref<SceneObject> clone = Instantiate(corner, corner.Parent());
    for (const auto& [screen, expected] :
         {std::pair<Vec2, Vec2>{{2520, 1080}, {2360, 1010}}, {{960, 720}, {880, 685}}}) {
        engine->SetScreenSize(screen);
        RunFrames();
        EXPECT_TRUE(Near(corner.Position(), expected));
        EXPECT_TRUE(Near(clone->Position(), expected));
    }
}

TEST_F(UiTest, ACameraSpaceCanvasCoversWhatItsCameraSees) {
    Build(R"({"Hud": {"components": {"Canvas": {"cameraSpace": true}}, "children": {"Hand": {"extends": "Ui/Box"}}}})");
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Find<Canvas>("Hud")->SetWorldCamera(camera);
    camera->Object().SetPosition({7, 3});
    RunFrames();
    Find("Hud/Hand").SetPosition({9, 1});
    EXPECT_TRUE(Near(Ui::ScreenPoint(Find("Hud/Hand")), camera->WorldToScreen({9, 1}), 0.01f));
}

TEST_F(UiTest, ACanvasInTheWorldStandsUprightOverItsObjectAndZoomsWithTheView) {
    Build(R"({"Figure": {"position": [2, 1], "children": {"Label": {
        "position": [0, 1], "scale": 0.01, "components": {"Canvas": {"inWorld": true, "size": [120, 40]}},
        "children": {"Tag": {"extends": "Ui/Box", "$anchor": "Fill", "$margin": 10}}}}}})");
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    RunFrames();
    SceneObject& figure = Find("Figure");
    const SceneObject& tag = Find("Figure/Label/Tag");
    // The view is 10 units high, so a unit takes 108 pixels. The margin leaves the tag 100 by 20,
    // which the scale of 0.01 makes 1 by 0.2 units, or 108 by 21.6 pixels.
    const float pixelsPerUnit = 1080 / 10.f;
    for (const auto& [what, pose] :
         std::vector<std::pair<const char*, std::function<void()>>>{{"as placed", [] {}},
                                                                    {"moved",
                                                                     [&] {
                                                                         figure.SetPosition({-3, 2});
                                                                     }},
                                                                    {"turned and mirrored", [&] {
                                                                         figure.SetRotation(40);
                                                                         figure.SetMirrored(true);
                                                                     }}}) {
        pose();
        RunFrames();
        // The centre follows the figure's turn and mirroring, while the size stays that of an
        // upright tag.
        EXPECT_TRUE(Near(Ui::ScreenPoint(tag), camera->WorldToScreen(figure.ToWorld({0, 1})), 0.01f)) << what;
        EXPECT_TRUE(Near(Ui::ScreenRect(tag).Size(), Vec2{100, 20} * 0.01f * pixelsPerUnit, 0.01f)) << what;
    }
    // Only 5 units now fill the window's height, so a unit takes 216 pixels; the 0.02 below is the
    // scale of 0.01 with that doubling.
    camera->SetOrthographicSize(2.5f);
    RunFrames();
    EXPECT_TRUE(Near(Ui::ScreenRect(tag).Size(), Vec2{100, 20} * 0.02f * pixelsPerUnit, 0.01f));
}

TEST_F(UiTest, AGridClosesUpOverInactiveChildrenAndFitsThem) {
    const Ref<ScrollArea> list = ShowList();
    EXPECT_FLOAT_EQ(list->Content()->Size().y, 10 * 146 + 6);
    const Vec2 first = Tile("/0").Position();
    EXPECT_TRUE(Near(Tile("/4").Position(), first + Vec2{146, -146}));
    // These are the whole first line. The 27 tiles left need 9 lines, so "/3" takes the place "/0"
    // had and the content shrinks by 146.
    for (const char* name : {"/0", "/1", "/2"}) Tile(name).SetActive(false);
    RunFrames();
    EXPECT_TRUE(Near(Tile("/3").Position(), first));
    EXPECT_FLOAT_EQ(list->Content()->Size().y, 9 * 146 + 6);
}

TEST_F(UiTest, APickHonoursOrderMasksAndBlockingButNotAlpha) {
    Build(R"({"Over": {"components": {"Canvas": {"order": 1001}, "Image": {"rayTarget": true}}}})");
    Show(R"({"Low": {"extends": "Ui/Panel"}, "Decor": {"extends": "Ui/Picture"},
        "Faded": {"extends": "Ui/Group", "$alpha": 0, "children": {"Unseen": {"extends": "Ui/Panel"}}},
        "Hidden": {"extends": "Ui/Window"},
        "Mask": {"extends": "Ui/Box", "components": {"Mask": {}}, "children": {"Cut": {"extends": "Ui/Panel"}}}})");
    // Topmost first. Unseen is hit in spite of its alpha of 0, while Decor and the unopened window
    // are passed over. The second point, 100 pixels to the right, is outside the mask's box, so
    // Cut drops out there.
    EXPECT_EQ(Picked({960, 540}), "Over Cut Unseen Low ");
    EXPECT_EQ(Picked({1060, 540}), "Over Unseen Low ");
}

TEST_F(UiTest, AButtonClicksOnlyWhenAPressEndsOnItWhileItIsUsable) {
    Show(R"({"Go": {"extends": "Ui/IconButton", "$color": "#ff0000"}})");
    SceneObject& go = Find("Hud/Go");
    const Ref<CanvasGroup> group = Find("Hud").AddComponent<CanvasGroup>();
    CountClicks(go);

    Press(go.Position());
    RunFor(0.2f);
    EXPECT_LT(go.GetComponent<Image>()->CurrentLook().scale, 1);
    EXPECT_EQ(go.GetComponent<Image>()->Tint(), Color::Red());
    // Ends the press beside the button. This, the cancelled touch and the tap in the disabled
    // group must count for nothing, which the one check for 0 clicks covers.
    Slide({200, 0});
    Lift();

    Press(go.Position());
    InputFeed::CancelTouch(0);
    RunFrames(2);

    group->SetInteractable(false);
    Tap(go);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(go);
    EXPECT_EQ(clicks, 1);

    // A locked button shows that it is, faded and not only darker.
    go.GetComponent<Button>()->SetInteractable(false);
    Tap(go);
    RunFor(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(go.GetComponent<Image>()->CurrentLook().opacity, 1);
}

TEST_F(UiTest, AWindowOpenedFromDataCoversTheScreenUntilItIsClosed) {
    Show(R"({"Open": {"extends": "Ui/TextButton", "$anchor": "Left", "$onClick": ["Dialog>Show"]},
        "Dialog": {"extends": "Ui/Window", "$onClose": ["Dialog>Hide"]}})");
    CountClicks(Find("Hud/Open"));
    Tap(Find("Hud/Open"));
    // Lands on the same point, but the window now covers the button, so the count stays at 1.
    Tap(Find("Hud/Open"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Ui::Alpha(Find("Hud/Dialog/Card")), 1);
    Tap(Find("Hud/Dialog/Card/Close"));
    EXPECT_EQ(Ui::Alpha(Find("Hud/Dialog/Card")), 0);
}

TEST_F(UiTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    Show(R"({"Volume": {"extends": "Ui/Slider"}})");
    const Ref<Slider> slider = Find<Slider>("Hud/Volume");
    std::vector<float> values;
    slider->ValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    // The slider starts at 0, so the first call changes nothing; 2 is clamped to 1 and reported,
    // and the last call repeats that value.
    for (const float value : {0.f, 2.f, 1.f}) slider->SetValue(value);
    EXPECT_EQ(values, std::vector{1.f});

    // Takes the handle 20 left of its centre. The value must not jump to the finger, and the
    // handle keeps that distance while dragged.
    Press(Find("Hud/Volume/Handle").Position() + Vec2{-20, 0});
    EXPECT_EQ(slider->Value(), 1);
    // Half the handle's way is 204 pixels, so the value goes from 1 to 0.5; the 300 upwards have
    // no effect.
    Slide({-204, 300});
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3f);
    EXPECT_TRUE(Near(Find("Hud/Volume/Handle").Position(), {960, 540}, 0.1f));
}

TEST_F(UiTest, AFlingScrollsOnAndIsNoClick) {
    const Ref<ScrollArea> list = ShowList();
    // Off at first, so the drag below scrolls only if the pointer's arrival turns the area on in
    // time.
    list->SetEnabled(false);
    list->Object().AddComponent<HoverToScroll>();
    Press(Tile("/7").Position());
    Slide({0, 200});
    EXPECT_NEAR(list->Content()->Offset().y, 200, 1);
    // Switched off in mid-drag, the list must neither follow the next 50 nor coast after the
    // release.
    list->SetEnabled(false);
    Slide({0, 50});
    Lift();
    EXPECT_NEAR(list->Content()->Offset().y, 200, 1);

    Destroy(list->Object().GetComponent<HoverToScroll>());
    list->SetEnabled(true);
    RunFrames();
    // The drag takes the offset from 200 to about 300, so passing 350 needs coasting after the
    // release. The tile travels along under the finger, and letting go over it must still be no
    // click.
    Press(Tile("/10").Position());
    Slide({0, 100});
    Lift();
    RunFor(2);
    EXPECT_GT(list->Content()->Offset().y, 350);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DraggingSidewaysOutOfAListLeavesItStill) {
    const Ref<ScrollArea> list = ShowList();
    Press(Tile("/7").Position());
    // Each step goes 40 sideways and 15 up. The climb of 400 that follows is part of the same
    // touch and must not scroll the list either; 1 is its top.
    Slide({400, 150});
    Slide({0, 400});
    Lift();
    EXPECT_EQ(list->NormalizedPosition(), 1);
}

TEST_F(UiTest, WheelScrollbarAndCodeAllMoveTheList) {
    const Ref<ScrollArea> list = ShowList();
    const Ref<Scrollbar> bar = Find<Scrollbar>("Hud/List/Scrollbar");
    InputFeed::MoveMouse({960, 540});
    InputFeed::TurnWheel(-50);
    RunFor(1);
    EXPECT_NEAR(bar->Value(), 0, 1e-4f);
    bar->SetValue(1);
    EXPECT_NEAR(list->NormalizedPosition(), 1, 1e-4f);

    // The order matters: "/20", in the seventh line, is out of view while the list is at its top,
    // and bringing it in pushes "/1" out. Each must first be beyond picking and then take a tap.
    for (const char* name : {"/20", "/1"}) {
        EXPECT_EQ(Picked(Tile(name).Position()), "");
        Ui::ScrollIntoView(Tile(name));
        Tap(Tile(name));
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, APhraseFollowsTheLanguageAndShrinksToFit) {
    WriteAsset("texts/test.json",
               R"({"Probe": {"en": "Go on", "ru": "Продолжить увлекательную игру", "tr": "Devam"}})");
    Restart();
    Show(R"({"Label": {"extends": "Ui/Label", "$phrase": "Probe"}})");
    const Ref<Text> text = Find<Text>("Hud/Label");
    const Vec2 room{220, 100};
    EXPECT_EQ(text->LayoutIn(room).size, 40);

    Localization::SetCurrentLanguage(Localization::Russian);
    const Text::Layout& layout = text->LayoutIn(room);
    // An ASSERT, because the next check indexes the second line. That line holds the longest of
    // the three words, so it is the one that might not fit the width.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_LE(Font::Measure(layout.lines[1].text, FontWeight::Bold) * layout.size, room.x);
    EXPECT_GT(layout.size, 24);

    // Text set by code takes the place of the phrase, so the language change after it must leave
    // "12" alone.
    text->SetText("12");
    Localization::SetCurrentLanguage(Localization::English);
    EXPECT_EQ(text->Content(), "12");
}

}  // namespace
}  // namespace sandlark
