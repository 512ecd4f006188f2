/*
 * Plays the game through its scenes, windows and end panels, and looks in the interface for texts
 * and controls that are cut off, squeezed, too small, overlapping or covered. A test brings the
 * game to some state with taps, keys or an edited save. A fault finder then reads the scene as it
 * stands and returns one string per fault. CheckEveryShape joins the two: it resizes, waits for
 * the layout to settle, asks the finder and reports each string as a failure that does not stop
 * the test. The finders share VisiblePart, which cuts an object down to what can be seen. Settings
 * in `options` are written before the scene is started.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "core/save/GameDataFactory.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Date.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FingerControl.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "event_modes/spear/Enemies.h"
#include "sandbox_screen/windows/Achievement.h"
#include "tests/play/flappy/FlappyPilot.h"
#include "tests/play/mode_unlock/ModeUnlockRoot.h"
#include "tests/play/ninja/NinjaPlayer.h"
#include "tests/support/SandboxTest.h"

namespace sandlark {
namespace {

/// The shapes of screen between which nothing may clip or overlap, from 4:3 to 21:9.
constexpr Vec2 Shapes[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};
/// In the pixels of the reference screen.
constexpr float SmallestTarget = 96;
/// A text may shrink to fit, but not below this share of its size.
constexpr float SmallestShrink = 0.6f;

// The casts drop the fraction, so corners at 10.7 20.2 and 110.9 60.0 read as "[10 20 110 60]".
// Faults of less than a pixel therefore cannot be told from these numbers.
std::string Describe(Rect rect) {
    return "[" + std::to_string(static_cast<int>(rect.min.x)) + " " + std::to_string(static_cast<int>(rect.min.y)) +
           " " + std::to_string(static_cast<int>(rect.max.x)) + " " + std::to_string(static_cast<int>(rect.max.y)) +
           "]";
}

// The finders return text instead of asserting, so that the caller can add the screen, the shape
// and the language to each fault.
class LayoutTest : public SandboxTest {
protected:
    /// What a player would see wrong on the screen as it is now: texts that spill out of their boxes or are
    /// squeezed small, buttons that are too small to hit, overlap or stand off the screen, and, on a screen without
    /// windows, buttons that another control or a panel lies over.
    std::vector<std::string> Faults(bool windowless) {
        std::vector<std::string> faults;
        const Ref<Canvas> canvas = game->Find("@Canvas").front()->GetComponent<Canvas>();
        // Read anew on each call, because a resize between calls changes the pixel size. A canvas
        // has to exist by then.
        const Rect screen{{0, 0}, canvas->PixelSize()};
        for (const Ref<SceneObject>& object : game->Find("@Text")) {
            const auto visible = VisiblePart(*object, screen);
            if (!visible) continue;
            const Ref<Text> text = object->GetComponent<Text>();
            if (text->Content().empty()) continue;
            // The whole box of the text, not its visible part, so a text half scrolled out of view
            // is still measured against all the room it has.
            const Vec2 room = UiRect::AreaOf(*object).Size();
            const std::string said = object->Path() + " \"" + text->Content() + "\"";
            if (text->Overflows(room)) faults.push_back(said + " spills out of its box");
            // With a full size of 40 the limit is 24: a text laid out at 25 passes, one at 23 is
            // reported.
            if (text->LayoutIn(room).size < SmallestShrink * text->FullSize())
                faults.push_back(said + " is squeezed to " + std::to_string(text->LayoutIn(room).size) + " of " +
                                 std::to_string(text->FullSize()));
            // The visible part has already been cut by the screen and the masks, so a text that
            // does not fit inside it has lost something. One starting at x = -20 is visible from
            // 0, and -20 lies beyond the one pixel of slack. In a scroll area being cut is normal.
            if (!Inside(Ui::ScreenRect(*object), *visible) && !object->GetComponentInParent<ScrollArea>())
                faults.push_back(said + " is cut off");
        }
        // Controls that a touch at their centre really reaches, with their visible parts. The
        // overlap check below works on these alone.
        std::vector<std::pair<Ref<SceneObject>, Rect>> reachable;
        // Buttons of every kind, and the sticks and hold buttons that follow a finger.
        std::vector<Ref<SceneObject>> controls;
        // One pass with both conditions lists an object once even if it has both components; a
        // search for each kind would list it twice.
        std::ranges::copy_if(game->Find("*"), std::back_inserter(controls), [](const Ref<SceneObject>& object) {
            return object->GetComponent<Button>() || object->GetComponent<FingerControl>();
        });
        for (const Ref<SceneObject>& object : controls) {
            const auto visible = VisiblePart(*object, screen);
            if (!visible || !Ui::IsInteractable(*object)) continue;
            // Probes the centre of the visible part, not of the whole rectangle, which may lie
            // behind a mask or off the screen.
            const Ref<SceneObject> top = Ui::Top(visible->Center());
            // A label or icon inside the control may be the topmost object, and that still counts
            // as reaching it. With a window open, covered controls are expected, so the cover is
            // reported for windowless screens alone.
            if (windowless && top && !top->IsWithin(*object)) {
                // Another control, or a panel that takes the touches, such as the banner.
                const Ref<Control> control = top->GetComponentInParent<Control>();
                // Names the control that owns the topmost object, so the message speaks of a
                // button and not of the label on it.
                const SceneObject& over = control ? control->Object() : *top;
                // A control nested in the one that lies on top is not reported as covered by its
                // own ancestor.
                if (!object->IsWithin(over)) faults.push_back(object->Path() + " is covered by " + over.Path());
            }
            // Covered controls leave here, reported or not, so buttons behind an open window are
            // not judged for size or overlap.
            if (!top || !top->IsWithin(*object)) continue;
            const Rect rect = Ui::ScreenRect(*object);
            // At 1920 pixels across, anything from 1728 wide is passed over. As a reachable
            // control it would otherwise overlap all the buttons that stand on it without being
            // its children.
            if (rect.Size().x >= 0.9f * screen.Size().x) continue;  // a backdrop that closes its window
            if (object->Name() == "Balloon") continue;              // they fly in from below and out at the top
            reachable.emplace_back(object, *visible);
            // The shorter side counts, taken from the whole rectangle so that a half scrolled
            // button does not seem small. The limit follows the canvas scale: at 0.75 it is 72 -
            // 0.5 = 71.5 pixels, where the half pixel forgives rounding.
            if (std::min(rect.Size().x, rect.Size().y) < SmallestTarget * canvas->Scale() - 0.5f)
                faults.push_back(object->Path() + " is only " + Describe(rect));
            if (!object->GetComponentInParent<ScrollArea>() && !Inside(rect, screen))
                faults.push_back(object->Path() + " stands off the screen at " + Describe(rect));
        }
        // Starting j after i compares each pair once and no control with itself.
        for (size_t i = 0; i < reachable.size(); ++i) {
            for (size_t j = i + 1; j < reachable.size(); ++j) {
                const auto& [a, aRect] = reachable[i];
                const auto& [b, bRect] = reachable[j];
                // A control inside another shares its area by construction.
                if (a->IsWithin(*b) || b->IsWithin(*a)) continue;
                // The larger of the minimums and the smaller of the maximums. For controls apart
                // from each other the size turns negative: spans 0 to 100 and 150 to 250 give 150
                // to 100, that is -50, which fails the test below. Edges that share up to a pixel
                // pass too.
                const Rect common{Max(aRect.min, bRect.min), Min(aRect.max, bRect.max)};
                if (common.Size().x > 1 && common.Size().y > 1)
                    faults.push_back(a->Path() + " overlaps " + b->Path() + " at " + Describe(common));
            }
        }
        return faults;
    }

    /// The buttons of the building screen that the banner lies over, even in part.
    std::vector<std::string> UnderTheBanner() {
        std::vector<std::string> faults;
        const Rect screen{{0, 0}, game->Find("@Canvas").front()->GetComponent<Canvas>()->PixelSize()};
        // Taken after the resize, like the screen, since the strip's rectangle is compared in the
        // pixels of the current shape.
        const Rect banner = Ui::ScreenRect(Find("Banner/Strip"));
        for (const Ref<SceneObject>& object : game->Find("Hud/*")) {
            const auto visible = VisiblePart(*object, screen);
            if (!visible || !object->GetComponent<Button>()) continue;
            // Compares areas, where Faults probes a single point. A button whose edge alone is
            // under the strip still has its centre free and would pass there.
            const Rect common{Max(visible->min, banner.min), Min(visible->max, banner.max)};
            if (common.Size().x > 1 && common.Size().y > 1)
                faults.push_back(object->Path() + " lies under the banner at " + Describe(common));
        }
        return faults;
    }

    /// Waits for slides and fades to end, then looks at the screen in each shape.
    void CheckEveryShape(const std::string& screen, bool windowless = false) {
        // The finder is handed over as a function so that it runs after each resize; a list made
        // beforehand would describe the old shape.
        CheckEveryShape(screen, [&] { return Faults(windowless); });
    }
    /// The same with faults of another kind.
    void CheckEveryShape(const std::string& screen, const std::function<std::vector<std::string>()>& faults) {
        for (const Vec2 shape : Shapes) {
            game->Resize(shape);
            // One call moves the game on by 3 x 0.7 + 0.1 = 2.2 s. Tests that wait for timed
            // events have to count this in, and nothing that must stay on screen may end sooner.
            game->Wait(0.7f);
            for (const std::string& fault : faults()) {
                ADD_FAILURE() << screen << " at " << shape.x << "x" << shape.y << " in "
                              << Localization::CurrentLanguage() << ": " << fault;
            }
        }
        // Back to the reference size, so the taps that follow do not depend on which shape came
        // last.
        game->Resize(Canvas::ReferenceSize);
        game->Wait(0.1f);
    }

    /// What the unlock notice lies over while it shows: the rest of the interface (the level strip, the score, the
    /// controls) and the bodies of the world that are small enough to be played with, not the ground or the walls;
    /// of those only the ones that `played` names, when it is given.
    std::vector<std::string> UnderTheNotice(const std::function<bool(const SceneObject&)>& played = {}) {
        const Ref<Canvas> canvas = game->Find("@Canvas").front()->GetComponent<Canvas>();
        const Rect screen{{0, 0}, canvas->PixelSize()};
        const Ref<SceneObject> notice = game->Find("@Achievement").front();
        const auto area = VisiblePart(*notice, screen);
        // A fault, not an empty list: a notice that is hidden or already gone would otherwise pass
        // as covering nothing.
        if (!area) return {"the notice does not show"};
        const auto overlaps = [&](Rect rect) {
            const Rect common{Max(area->min, rect.min), Min(area->max, rect.max)};
            return common.Size().x > 1 && common.Size().y > 1;
        };
        std::vector<std::string> covered;
        for (const char* kind : {"@Text", "@Image"}) {
            for (const Ref<SceneObject>& object : game->Find(kind)) {
                // Leaves out the notice's own texts and images, and the containers it stands in,
                // which it overlaps by nature.
                if (object->IsWithin(*notice) || notice->IsWithin(*object)) continue;
                const auto visible = VisiblePart(*object, screen);
                // Images across nine tenths of the screen or more are taken for backgrounds.
                if (visible && visible->Size().x < 0.9f * screen.Size().x && overlaps(*visible))
                    covered.push_back(object->Path() + " at " + Describe(*visible));
            }
        }
        const Ref<Camera> camera = Camera::Main();
        for (const char* kind : {"@BoxCollider", "@CircleCollider", "@PolygonCollider"}) {
            for (const Ref<SceneObject>& object : game->Find(kind)) {
                // An empty `played` lets all active bodies through; the first half of the
                // condition also keeps an empty function from being called, which would throw.
                if (!object->IsActive() || (played && !played(*object))) continue;
                const Rect bounds = object->GetComponent<Collider>()->Bounds();
                const Vec2 a = camera->WorldToScreen(bounds.min);
                const Vec2 b = camera->WorldToScreen(bounds.max);
                // The corners are sorted again after the projection, because a minimum in the
                // world need not be a minimum on the screen if an axis runs the other way.
                const Rect rect{Min(a, b), Max(a, b)};
                // Either side is enough to pass a body over: at 1920x1080, one wider than 960 or
                // taller than 540 pixels.
                if (rect.Size().x > screen.Size().x / 2 || rect.Size().y > screen.Size().y / 2) continue;
                if (overlaps(rect)) covered.push_back(object->Path() + " at " + Describe(rect));
            }
        }
        return covered;
    }

    /// As a player would, in the settings.
    void ChooseLanguage(const std::string& language) {
        // Needs a screen that has the settings button. The argument is the short form in the
        // button's name, so "En" taps LangEnButton. The settings are themselves checked in the new
        // language before they are closed.
        Tap("*/OpenSettings");
        Tap("*/Lang" + language + "Button");
        CheckEveryShape("settings");
        Tap("*/Continue");
    }

private:
    static Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    static Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    // Allows a pixel on each side against rounding: from -1 to 1921 still counts as inside 0 to
    // 1920.
    static bool Inside(Rect inner, Rect outer) {
        return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 && inner.max.x <= outer.max.x + 1 &&
               inner.max.y <= outer.max.y + 1;
    }

    /// The part of its rectangle that its masks and the screen leave to be seen; none when it is hidden.
    static std::optional<Rect> VisiblePart(const SceneObject& object, Rect screen) {
        // Anything under half opacity counts as hidden, so a look in the middle of a fade could
        // miss a control or find one that is leaving. That is why the callers wait first.
        if (!object.IsActive() || !Ui::Contains(object) || Ui::Alpha(object) < 0.5f) return {};
        Rect part = Ui::ScreenRect(object);
        part = {Max(part.min, screen.min), Min(part.max, screen.max)};
        // Goes up through all the ancestors, as masks can be nested and each may cut off more. It
        // starts at the parent, so a mask on the object itself does not count.
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            if (!above->GetComponent<Mask>()) continue;
            const Rect mask = Ui::ScreenRect(*above);
            part = {Max(part.min, mask.min), Min(part.max, mask.max)};
        }
        // Where nothing is left the sizes are zero or negative, and this test catches them
        // together with slivers of up to a pixel.
        if (part.Size().x <= 1 || part.Size().y <= 1) return {};
        return part;
    }
};

// Measures the texts without asking whether they can be seen, and at one screen shape. The other
// tests look at what a player has opened.
TEST_F(LayoutTest, EveryPhraseFitsItsBoxInEveryLanguage) {
    for (const char* scene : {"Sandbox", "MainMenu"}) {
        StartSandbox(scene);
        for (const std::string_view language : {Localization::English, Localization::Russian, Localization::Turkish}) {
            // Switched in the running scene, so the contents read below must already have followed
            // the change.
            Localization::SetCurrentLanguage(language);
            for (const Ref<SceneObject>& object : game->Find("@Text")) {
                const Ref<Text> text = object->GetComponent<Text>();
                const Vec2 room = UiRect::AreaOf(*object).Size();
                // A box without width offers no room to compare with.
                if (text->Content().empty() || room.x <= 0) continue;
                const std::string said = object->Path() + " \"" + text->Content() + "\" in " + std::string(language);
                EXPECT_FALSE(text->Overflows(room)) << said << " spills out of " << room.x << "x" << room.y;
                EXPECT_GE(text->LayoutIn(room).size, SmallestShrink * text->FullSize()) << said << " is squeezed";
            }
        }
    }
}

TEST_F(LayoutTest, TheTutorialFitsEveryShapeInEveryLanguage) {
    for (const char* language : {"En", "Ru", "Tr"}) {
        // From the second language on, the earlier pass has left progress behind, and the tutorial
        // would not begin again with it. Before the first start there is no game yet.
        if (game) Preferences::DeleteAll();
        Start("Sandbox");
        game->Wait(0.6f);
        Tap("*/OpenSettings");
        Tap(std::string("*/Lang") + language + "Button");
        Tap("*/Continue");
        CheckEveryShape("the first step");
        // The hand and the drop point are looked up at this moment, so the drag follows wherever
        // the step has placed them.
        Drag(Find("*/TutorHand").Position(), Find("*/DropPoint").Position());
        game->Wait(3);
        CheckEveryShape("the second step");
        TapAt(Find("*/TutorHand").Position());
        CheckEveryShape("the third step");
        game->Wait(14);
        CheckEveryShape("the end");
    }
}

// One session runs through all the languages. Each pass begins in the sandbox and therefore has to
// end there, which the last tap of the loop sees to.
TEST_F(LayoutTest, EveryScreenFitsEveryShapeInEveryLanguage) {
    StartSandbox();
    for (const char* language : {"En", "Ru", "Tr"}) {
        ChooseLanguage(language);
        SetSideBarOpen(true);
        for (const auto& category : Find("*/Categories").Children()) {
            Tap(category->Path(), 0.05f);
            CheckEveryShape(category->Name());
        }
        Tap("*/ToolMenu/OpenButton");
        CheckEveryShape("join tools");
        // The same button opens and closes the menu. Left open, it would show up in the next
        // check.
        Tap("*/ToolMenu/OpenButton");
        Tap("*/TimeMenu/OpenButton");
        CheckEveryShape("time menu");
        Tap("*/TimeMenu/OpenButton");
        // With a character's attack range and a crate's resizing frame out too.
        for (const auto& [thing, more] :
             {std::pair{"Default", "AutoAttack"}, {"Katana", ""}, {"AK47", ""}, {"Box", "Resize"}, {"Dynamite", ""}}) {
            Select(Spawn(thing, {0, GroundY + 1}, 1));
            // The first character of an empty string is its terminator, zero, so things paired
            // with "" skip the action.
            if (*more) PressAction(more);
            CheckEveryShape(std::string(thing) + "'s menu");
            Tap("*/Toolbar/CleanAll");
        }
        Tap("*/OpenHelp");
        for (int page = 0; page < 6; ++page) {
            CheckEveryShape("help page " + std::to_string(page + 1));
            Tap("*/TutorLibrary/*/NextButton", 0.1f);
        }
        Tap("*/TutorLibrary/*/Close");
        // A new player's balloons fly from the next day on.
        game->SetClock(options.clock + Date::SecondsPerDay);
        Tap("*/StartBalloons", 1);
        CheckEveryShape("balloons");
        Tap("*/StopBalloons");

        Tap("*/Toolbar/Home", 2);
        // The calendar may already be up on arrival, so the button is tapped only if it is not.
        if (!Shows("Hud/Calendar")) Tap("*/OpenCalendar");
        CheckEveryShape("calendar");
        Tap("Hud/Calendar/Card/Close");
        CheckEveryShape("main menu");
        Tap("*/OpenShop");
        CheckEveryShape("shop");
        Tap("*/Shop/Card/Content/Items/SectionButton");
        CheckEveryShape("shop's items");
        Tap("*/Shop/Card/Close");
        Tap("*/OpenRoulette");
        CheckEveryShape("roulette");
        // The session goes on from language to language, so the wheel need not be on offer in each
        // pass; the prize is checked when it is.
        if (Shows("*/WheelButton")) {
            Tap("*/WheelButton", 8);
            CheckEveryShape("roulette's prize");
        }
        Tap("*/Dialog/Card/Close");
        Tap("*/SandboxGameButton", 2);
    }
}

// Two runs for each language: one left alone, to reach the failed panel and then the skip after a
// revive, and one steered to the win.
TEST_F(LayoutTest, TheNinjaRunFitsEveryShapeInEveryLanguage) {
    for (const char* language : {"En", "Ru", "Tr"}) {
        StartSandbox("NinjaSandlark");
        ChooseLanguage(language);
        CheckEveryShape("the ninja run");
        game->Wait(20);
        CheckEveryShape("the ninja run's failed panel");
        Tap("*/GameOver/Card/Content/Revive");
        game->Wait(20);
        CheckEveryShape("the ninja run's skip");

        StartSandbox("NinjaSandlark");
        event_modes::ninja::NinjaPlayer player(*game);
        // Stops at the win or after 1800 steps, so a run that is never won cannot hang the test.
        for (int frame = 0; frame < 30 * 60 && !Shows("*/GameOver/Card/Won"); ++frame) player.Step();
        CheckEveryShape("the ninja run's won panel");
    }
}

TEST_F(LayoutTest, StackAndFightFitsEveryShapeInEveryLanguage) {
    // Starts on an empty scene, writes the save there and loads the mode afterwards, so that the
    // mode finds the chosen level when it begins.
    const auto open = [&](int level) {
        Start("Blank");
        // Begins with the default record and changes a few fields, which leaves the rest as in a
        // new game.
        core::GameData record = Resources::LoadAsset<core::ScriptableGameDataFactory>("DefaultGameData")->GameData();
        record.SavedDateTime = "2026-01-01";
        record.SandboxData->TutorialDone = true;
        record.StackAndFightData->EventLevelData->CurrentLevelNumber = level;
        Preferences::SetString("GameData", Fields::Of(record).Write().ToJson());
        SceneManager::Load("StackAndFight");
        game->Wait(0.1f);
    };
    // Press and release come without a wait between them, one key stroke; the pause then lets the
    // move play out before the next.
    const auto move = [&](const char* key) {
        game->Key(key, true);
        game->Key(key, false);
        game->Wait(1.2f);
    };
    for (const char* language : {"En", "Ru", "Tr"}) {
        // On level 2, Up and Right lose the fight, and Right after the revive loses it again,
        // which brings the skip in place of the revive.
        open(2);
        ChooseLanguage(language);
        CheckEveryShape("stack-and-fight");
        move("Up");
        move("Right");
        game->Wait(1);
        // An assertion that ends the test, since the tap on the revive button below needs it to be
        // there.
        ASSERT_TRUE(Shows("*/GameOver/Card/Content/Revive"));
        CheckEveryShape("stack-and-fight's failed panel");
        Tap("*/GameOver/Card/Content/Revive");
        move("Right");
        game->Wait(1);
        ASSERT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
        CheckEveryShape("stack-and-fight's skip");

        // Level 1 is won by Right, Up, Right. The keys depend on how these two levels are laid
        // out, so a change to the levels calls for new ones.
        open(1);
        for (const char* key : {"Right", "Up", "Right"}) move(key);
        game->Wait(1);
        ASSERT_TRUE(Shows("*/GameOver/Card/Won"));
        CheckEveryShape("stack-and-fight's won panel");
    }
}

TEST_F(LayoutTest, TheDestroyScreenFitsEveryShapeInEveryLanguage) {
    for (const char* language : {"En", "Ru", "Tr"}) {
        OpenLevel("DestroyRagdoll", 1);
        ChooseLanguage(language);
        CheckEveryShape("destroy");
        SetSideBarOpen(true);
        for (const auto& category : Find("*/Categories").Children()) {
            Tap(category->Path(), 0.05f);
            CheckEveryShape(category->Name());
        }
        Tap("*/TimeMenu/OpenButton");
        CheckEveryShape("time menu");
        Tap("*/TimeMenu/OpenButton");
        for (const auto& [thing, more] : {std::pair{"Default", "AutoAttack"}, {"AK47", ""}, {"Box", "Resize"}}) {
            Select(Spawn(thing, {0.8f, GroundY + 1}, 1));
            if (*more) PressAction(more);
            CheckEveryShape(std::string(thing) + "'s menu");
            Tap("*/Toolbar/CleanAll");
        }
        Tap("*/OpenSandboxSettings");
        CheckEveryShape("sandbox settings");
        Tap("*/SandboxSettings/*/Continue");
        // The bomb is there to finish the level, and the won panel is checked once the end has
        // come within the given time.
        Spawn("Bomb", {1.7f, 0.5f});
        ASSERT_TRUE(AwaitEnd(4));
        CheckEveryShape("won");
    }
}

TEST_F(LayoutTest, TheSpearModesFitEveryShapeInEveryLanguage) {
    for (const char* scene : {"SpearThrow", "Halloween"}) {
        for (const char* language : {"En", "Ru", "Tr"}) {
            StartSandbox(scene);
            ChooseLanguage(language);
            CheckEveryShape(scene);
            // Nothing is thrown, so the level is lost by waiting. The same wait after the revive
            // leads to the skip.
            game->Wait(12);
            ASSERT_TRUE(Shows("*/GameOver/Card/Failed"));
            CheckEveryShape(std::string(scene) + "'s failed panel");
            Tap("*/GameOver/Card/Content/Revive");
            game->Wait(12);
            ASSERT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
            CheckEveryShape(std::string(scene) + "'s skip");

            StartSandbox(scene);
            game->Wait(2);
            // Hurts the enemy directly instead of aiming a throw, so the win does not hang on the
            // flight of a spear.
            Find<event_modes::spear::EnemyRoot>("*/Enemies/Raider")->Health.TakeDamage(10);
            game->Wait(2);
            ASSERT_TRUE(Shows("*/GameOver/Card/Won"));
            CheckEveryShape(std::string(scene) + "'s won panel");
        }
    }
}

TEST_F(LayoutTest, TheFlightFitsEveryShapeInEveryLanguage) {
    const auto tapToFly = [&] {
        game->Down(arcade_modes::flappy::FlappyPilot::TapPoint);
        game->Up();
    };
    for (const char* language : {"En", "Ru", "Tr"}) {
        StartSandbox("FlappyRagdoll");
        ChooseLanguage(language);
        CheckEveryShape("the flight's carousel");
        // Turns the carousel until the kind shows, at most 12 times, so a kind that never comes
        // ends in a failure and not in an endless loop.
        for (int turn = 0; turn < 12 && !Shows("*/Choice/Kinds/Brown"); ++turn) Tap("*/Choice/Next", 0.1f);
        Tap("*/Choice/Kinds/Brown");
        ASSERT_TRUE(Shows("Hud/UnlockHint"));
        CheckEveryShape("the flight's locked kind");
        Tap("*/Choice/Previous", 0.1f);
        Tap("*/Choice/Kinds/Lankfuzz", 0.7f);
        CheckEveryShape("the flight's tap hint");
        tapToFly();
        // Looks once a second for up to 8 s. With no further taps the flyer comes down, and the
        // time this takes need not be known exactly.
        for (int second = 0; second < 8 && !Shows("*/GameOver/Card/Content/Continue"); ++second) game->Wait(1);
        ASSERT_TRUE(Shows("*/GameOver/Card/Content/Continue"));
        CheckEveryShape("the flight's game over");
        Tap("*/GameOver/Card/Content/Continue");
        // The second flight ends with the locked button, as the run has already been continued
        // once.
        tapToFly();
        for (int second = 0; second < 8 && !Shows("*/GameOver/Card/Content/ContinueLocked"); ++second) game->Wait(1);
        ASSERT_TRUE(Shows("*/GameOver/Card/Content/ContinueLocked"));
        CheckEveryShape("the flight's game over after its continue");
    }
}

TEST_F(LayoutTest, TheModeUnlockCardsAndWindowsFitEveryShapeInEveryLanguage) {
    using namespace arcade_modes::mode_unlock;
    // Set before the start, so that the type is known by the time the scene that uses it is
    // loaded.
    options.registerTypes = [](TypeRegistry& types) { types.Add<ModeUnlockRoot>(); };
    StartSandbox("ModeUnlocks");
    for (const std::string_view language : {Localization::English, Localization::Russian, Localization::Turkish}) {
        Localization::SetCurrentLanguage(language);
        CheckEveryShape("the locked mode cards");
        Find<AngryFlappyUnlocker>("*/FlappyWindow")->OpenUnlockModeWindow({});
        CheckEveryShape("the flight's window");
        Tap("*/FlappyWindow/*/ReturnButton");
        Find<FlappyPlatformerUnlocker>("*/PlatformerWindow")->Open();
        CheckEveryShape("the platformer's window");
        Tap("*/PlatformerWindow/*/ReturnButton");
        // Puts the game-over group away at once, so that it does not stand on the screen together
        // with the hint.
        core::ExtentionsCanvases::DisableGroup(Find<CanvasGroup>("*/GameOver"), 0);
        Find<SandboxUnlockHint>("*/SandboxHint")->ShowHint();
        CheckEveryShape("the sandbox hint");
        // A fresh scene for the next language, which begins with the locked cards and must not
        // find the hint still up.
        StartSandbox("ModeUnlocks");
    }
}

TEST_F(LayoutTest, ThePixelPhaseFitsEveryShapeByKeysAndByTouchWithTheBannerAndAnOfferUp) {
    for (const bool touch : {false, true}) {
        // Has to precede the start, which happens anew for keys and for touch.
        options.game.touch = touch;
        StartSandbox("PixelAction");
        const std::string way = touch ? " by touch" : " by keys";
        // The last language stays set, so the states after this loop are looked at in Turkish.
        for (const std::string_view language : {Localization::English, Localization::Russian, Localization::Turkish}) {
            Localization::SetCurrentLanguage(language);
            CheckEveryShape("the pixel phase" + way, true);
        }
        ASSERT_TRUE(Shows("Banner/Strip"));
        // A timed offer comes every 45 s and stays 12: coins, or gems the second time.
        game->Wait(46);
        // The three looks took 3 x 2.2 = 6.6 s, and with the wait of 46 that is about 52.6 s. The
        // first offer is up from 45 to 57, and the check below ends near 54.8. Another look before
        // the wait would push it out of that window.
        ASSERT_TRUE(Shows("Services/BottomBar/Offers/*Offer"));
        CheckEveryShape("the pixel phase with an offer up" + way, true);
        // The chain's first coins are there to claim after a minute.
        game->Wait(12);
        // About 54.8 + 12 = 66.8 s into the scene, past the minute that the coins take.
        ASSERT_TRUE(Shows("Services/BottomBar/Online/Get"));
        CheckEveryShape("the pixel phase with the chain's coins to claim" + way, true);
        Tap("PixelHud/BottomBar/Switch", 0.5f);
        CheckEveryShape("the pixel phase's building" + way, true);
        // The banner lies across the middle of the bottom row, where the join tools open, and under more of them
        // with the side-bar out: the row rises over it.
        for (const bool sideBar : {false, true}) {
            SetSideBarOpen(sideBar);
            Tap("*/ToolMenu/OpenButton");
            const std::string where = sideBar ? " beside the side-bar" : "";
            // Uses the banner's own finder, because a tool partly under the strip may still be
            // reachable at its centre.
            CheckEveryShape("the pixel phase's join tools" + where + way, [&] { return UnderTheBanner(); });
            Tap("*/ToolMenu/OpenButton");
        }
        SetSideBarOpen(false);
        Tap("*/TimeMenu/OpenButton");
        CheckEveryShape("the pixel phase's time menu" + way, true);
        Tap("*/TimeMenu/OpenButton");
    }
}

TEST_F(LayoutTest, TheUnlockNoticeCoversNothingThatIsPlayedInEveryShape) {
    // Each at the first level that unlocks a ragdoll of its mode, where the notice shows as the level starts.
    const std::pair<const char*, int> modes[] = {{"StackAndFight", 6}, {"ShootRagdoll", 11},
                                                 {"AngryRagdoll", 6},  {"RagdollPlatformer", 6},
                                                 {"SpearThrow", 6},    {"DestroyRagdoll", 11}};
    for (const auto& [scene, level] : modes) {
        OpenWith(
            scene, [&](core::GameData& record) { LevelsOf(record, scene).CurrentLevelNumber = level; }, 0.4f);
        // It stays 3 s: long enough to look at it in each shape.
        for (const Vec2 shape : Shapes) {
            // The start takes 0.4 s and the three looks 0.3 s each, so the last one comes at about
            // 1.3 s, with the notice still up.
            game->Resize(shape);
            game->Wait(0.3f);
            for (const std::string& covered : UnderTheNotice())
                ADD_FAILURE() << scene << " at " << shape.x << "x" << shape.y << ": the notice covers " << covered;
        }
    }

    // Its texts fit in every language.
    for (const std::string_view language : {Localization::Russian, Localization::Turkish}) {
        OpenWith(
            "StackAndFight", [](core::GameData& record) { LevelsOf(record, "StackAndFight").CurrentLevelNumber = 6; },
            0.4f);
        Localization::SetCurrentLanguage(language);
        for (const Vec2 shape : Shapes) {
            game->Resize(shape);
            game->Wait(0.3f);
            // Without the notice on the screen, the faults below would be those of the level alone
            // and prove nothing about its texts.
            ASSERT_TRUE(Shows("*/Achievement"));
            // Passed as not windowless, since here the notice may lie over controls; its texts are
            // what matters.
            for (const std::string& fault : Faults(false))
                ADD_FAILURE() << "the notice at " << shape.x << "x" << shape.y << " in " << language << ": " << fault;
        }
    }

    // The flight's comes mid-run, at a score: it may hide the gate after next, but not the flyer or the next gate.
    StartSandbox("FlappyRagdoll");
    for (int turn = 0; turn < 12 && !Shows("*/Choice/Kinds/Lankfuzz"); ++turn) Tap("*/Choice/Next", 0.1f);
    Tap("*/Choice/Kinds/Lankfuzz", 0.7f);
    arcade_modes::flappy::FlappyPilot pilot(*game);
    // At most 1200 steps; the assertion after the loop tells a score that was reached from a
    // flight that ended early.
    for (int frame = 0; frame < 20 * 60 && TextOf("*/Score/Number") != "2"; ++frame) pilot.Step();
    ASSERT_EQ(TextOf("*/Score/Number"), "2");
    Find<sandbox_screen::Achievement>("@Achievement")->ShowAchievement(Sprite::Load("ragdolls/Brown"), "Brown");
    const auto played = [&](const SceneObject& object) {
        const Ref<RigidBody> chest = pilot.Chest();
        // The parent of the chest holds the whole ragdoll, so all its limbs count as played.
        if (object.IsWithin(*chest->Object().Parent())) return true;
        const auto generator =
            game->Find("@ObstacleGenerator").front()->GetComponent<arcade_modes::flappy::ObstacleGenerator>();
        for (const Ref<arcade_modes::flappy::PipeObstacle>& gate : generator->Obstacles()) {
            // The first gate past this line decides and later ones are not asked, which relies on
            // the gates being listed from left to right. With the chest at 0 and gates at -2, -0.5
            // and 3, the first is behind, the one at -0.5 is still being passed and is the one
            // kept clear, and the one at 3 may be hidden.
            if (gate->Object().Position().x > chest->Position().x - 0.7f) return object.IsWithin(gate->Object());
        }
        return false;
    };
    for (const Vec2 shape : Shapes) {
        game->Resize(shape);
        // Steps the pilot instead of just waiting, so the flyer is steered on through the gates
        // while the new shape settles.
        for (int frame = 0; frame < 18; ++frame) pilot.Step();
        for (const std::string& covered : UnderTheNotice(played))
            ADD_FAILURE() << "the flight at " << shape.x << "x" << shape.y << ": the notice covers " << covered;
    }
}

}  // namespace
}  // namespace sandlark
