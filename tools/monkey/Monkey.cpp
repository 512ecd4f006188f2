/*
 * Plays the running game at random through the driver, as an erratic player would, and throws a
 * Finding as soon as something breaks a rule. PlayUntil turns a loop of acting, waiting,
 * accounting for the time and checking; what the act is depends on whether a mode is being played,
 * a habit has fallen due, or a window or menu stands in the way. Deeds find their targets by glob
 * patterns and screen points, and first-finger presses go through one method that notes which
 * control was hit. The checks gather the controls and tiles seen, which the summary later compares
 * with what was pressed and spawned. Timings of habits, stuck levels and being away use the real
 * clock, while lost bodies are timed by the game's clock, which a pause stops.
 */
#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/entities/Entity.h"
#include "core/save/GameData.h"
#include "engine/assets/Value.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/buttons/ButtonPresenter.h"
#include "world/ragdolls/RagdollBody.h"

namespace sandlark::monkey {
namespace {

/// Longer than any stretch that the game keeps a player from playing, plus the time it takes to find the way back.
constexpr double LongestAway = 120;
/// How long a body may stay out of a mode's view, in the game's time, before it counts as lost.
constexpr double LongestOutside = 20;
/// From this many entities on, the sandbox counts as busy.
constexpr int Busy = 12;

// The sandbox's controls, which the modes built on its side-bar have too, one level further in.
constexpr char TimeMenuButton[] = "Hud/*TimeMenu/OpenButton";
constexpr char ToolMenuButton[] = "Hud/*Controls/SideBar/Window/ToolMenu/OpenButton";
constexpr char SideBarButton[] = "Hud/*Controls/SideBar/Window/OpenCloseButton";
/// What leads from any scene to the menu.
constexpr char Home[] = "Hud/*/Home";

bool IsOnScreen(Vec2 point) {
    return Rect{{}, Device::ScreenSize()}.Contains(point);
}

// A square window counts as portrait too.
bool IsPortrait() {
    return Device::ScreenSize().x <= Device::ScreenSize().y;
}

template <class T>
std::vector<Ref<T>> All() {
    return SceneManager::Root().GetComponentsInChildren<T>();
}

/// The control that a press at the point would go to.
Ref<Control> ControlAt(Vec2 point) {
    const Ref<SceneObject> top = Ui::Top(point);
    return top ? top->GetComponentInParent<Control>() : nullptr;
}

// A whole of zero gives 0% instead of a division by zero; 30 of 120 gives 25%.
std::string Percent(double part, double whole) {
    return fmt::format("{:.0f}%", whole > 0 ? 100 * part / whole : 0);
}

/// Where a body of the mode may be.
Rect LevelOf(const Mode& mode) {
    // A fixed level is taken as it is. Otherwise the camera's view is widened by its own size on
    // every side: a view from (0, 0) to (10, 6) allows (-10, -6) to (20, 12).
    if (mode.level) return *mode.level;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {Vec2{-1e4f, -1e4f}, Vec2{1e4f, 1e4f}};
    const Rect view = camera->VisibleRect();
    return {view.min - view.Size(), view.max + view.Size()};
}

/// How far the player has come in each mode of a stored record: the level to play next, or the best score.
std::map<std::string, int> ProgressIn(const core::GameData& record) {
    std::map<std::string, int> progress;
    const auto levels = [&](const char* name, const auto& data) {
        // A mode without data gets no entry, so that CheckProgress does not take its absence for a
        // fall to zero.
        if (data) progress[name] = data->CurrentLevelNumber;
    };
    levels("AngryData", record.AngryData);
    levels("PlatformerData", record.PlatformerData);
    if (record.FlappyData) progress["FlappyData best"] = record.FlappyData->BestScore;
    const std::pair<const char*, const std::optional<core::DefaultData>*> events[] = {
        {"ShootData", &record.ShootData},
        {"DestroyData", &record.DestroyData},
        {"ArcherData", &record.ArcherData},
        {"RescueRagdollData", &record.RescueRagdollData},
        {"HalloweenData", &record.HalloweenData},
        {"ThrowSpearData", &record.ThrowSpearData},
        {"StackAndFightData", &record.StackAndFightData},
        {"NinjaSandlarkData", &record.NinjaSandlarkData}};
    for (const auto& [name, data] : events) {
        // Both the mode's data and the level data inside it are optional, so both are tested
        // before the number is read.
        if (*data && (*data)->EventLevelData) progress[name] = (*data)->EventLevelData->CurrentLevelNumber;
    }
    return progress;
}

}  // namespace

// The monkey keeps the pointer to the mode, not a copy, so the mode must outlive it. Act compares
// modes by address, not by name.
Monkey::Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal, const Mode* only)
    : _game(game), _random(seed), _journal(std::move(journal)), _only(only), _wanted(only ? only : &Modes()[0]) {
    _habits = {{&Monkey::Join, 8, 25},          {&Monkey::ChangeTime, 15, 40},      {&Monkey::SwitchInterface, 30, 80},
               {&Monkey::ResizeWindow, 30, 90}, {&Monkey::ChangeLanguage, 50, 130}, {&Monkey::ChangeMode, 60, 200}};
    // The first due time is drawn from the same range as the later pauses, so the habits start out
    // of step with one another. Join, for one, first falls due between 8 and 25 seconds on the
    // real clock.
    for (Habit& habit : _habits) habit.due = _random.Range(habit.least, habit.most);
}

// The argument is a moment on the real clock, not a length of time: a call with 60 when the clock
// already shows 60 does nothing. A Finding thrown by Check is not caught here and ends the play.
void Monkey::PlayUntil(double seconds) {
    while (Time::RealNow() < seconds) {
        const double start = Time::RealNow();
        const std::string place = Place();
        Act();
        // Nine turns in ten follow within 0.4 seconds, and the tenth may idle for up to 3, so that
        // both hasty and slow play occur.
        _game.Wait(Chance(0.1f) ? _random.Range(0.f, 3.f) : _random.Range(0.f, 0.4f));
        Account(start, place);
        Check();
    }
}

// Does one thing per turn. The order matters: being away comes first, then leaving a wrong mode or
// a stuck level, then a habit that is due, and ordinary play last.
void Monkey::Act() {
    const double now = Time::RealNow();
    if (!IsAtPlay()) {
        // The exchange is true just on the first turn after play, so the time to linger is drawn
        // once for each departure and not anew at every turn.
        if (std::exchange(_wasAtPlay, false)) _lingerAway = _random.Range(1.f, 30.f);
        return ActAway();
    }
    _wasAtPlay = true;
    const Mode& mode = *Current();
    if (&mode != _wanted) {
        // It has come to play in another mode than the one that it meant to; it goes on to that one.
        if (Chance(0.3f) && Press(Home)) return _journal("leave for " + std::string(_wanted->name));
    } else if (now - _levelSince > mode.stuckAfter) {
        ++_stuck[SceneManager::CurrentName()];
        // Without this the next turn would find the level stuck again, before the restart had a
        // chance to help.
        _levelSince = now;
        _journal("stuck; start again");
        // A restart button that cannot be reached now leaves the way through the menu.
        if (!Press(mode.restart)) Press(Home);
        return;
    }
    for (Habit& habit : _habits) {
        if (now < habit.due) continue;
        // The next time is set before the deed runs, because ChangeTime may bring its own due time
        // forward, and setting it afterwards would undo that. One habit runs per turn; others that
        // are due wait for the following turns.
        habit.due = now + _random.Range(habit.least, habit.most);
        return (this->*habit.deed)();
    }
    ActAtPlay();
}

// Rare disturbances are tried first, and whatever is left goes to the mode's own way of playing.
void Monkey::ActAtPlay() {
    if (Chance(0.01f) && Press(Current()->restart)) {
        _journal("start the level again twice over");
        // The second press follows with no wait, so it comes while the first restart may still be
        // under way.
        Press(Current()->restart);
        return;
    }
    if (Chance(0.05f)) return PressControl(false);
    if (Chance(0.02f)) return Upset();
    Current()->play(*this);
}

// A thin sandbox fills up first; what empties it is pressed less often than its share.
void Monkey::PlaySandbox() {
    if (Chance(0.03f) && Press("Hud/Controls/SandboxTutorial/SkipTutorial")) return _journal("skip the tutorial");
    const int things = Crowd().first;
    // The weight of spawning falls as the sandbox fills: 80 below 12 things, 22 below 35, and 6
    // from there on. The other deeds keep a fixed weight of 70 together.
    const int spawn = things < Busy ? 80 : things < 35 ? 22 : 6;
    int roll = _random.Range(0, spawn + 70);
    // Each line takes its weight off the roll, and the first to bring it below zero wins. With 5
    // things the roll is from 0 to 149; a 95 leaves 15 after spawning, then -7 after the next 22,
    // so a body is used. The weights listed add up to 68, which leaves 2 for Upset.
    if ((roll -= spawn) < 0) return Spawn();
    if ((roll -= 22) < 0) return UseBody();
    if ((roll -= 16) < 0) return PressControl(false);
    if ((roll -= 14) < 0) return DragBody();
    if ((roll -= 6) < 0) return Stroke(AnyBody(), AnyBody());
    if ((roll -= 4) < 0) return Stroke(AnyPoint(), AnyPoint());
    if ((roll -= 3) < 0) return Tap(AnyPoint());
    if ((roll -= 3) < 0) return Pinch();
    Upset();
}

// It lingers in a window, a panel or the menu for a while, and then looks for the way back as a player would.
void Monkey::ActAway() {
    // The tap game earns what the shop and the roulette spend, so it is played for all it is worth wherever it
    // shows, and asked for.
    const auto tapGame = _game.Find("Hud/Roulette/TapHud");
    // Something half faded out or more does not count as shown, though it may still be active.
    if (!tapGame.empty() && tapGame.front()->IsActive() && Ui::Alpha(*tapGame.front()) > 0.5f) {
        _journal("play the tap game");
        return FindMode("TapGame")->play(*this);
    }
    if (Chance(0.5f) && Press("Hud/Roulette/Dialog/Card/Content/ClaimButton")) return _journal("ask for the tap game");
    // Check sets _lastAtPlay whenever the mode is being played, so this measures the time since
    // then against the span drawn on leaving.
    if (Time::RealNow() - _lastAtPlay < _lingerAway) {
        const int roll = _random.Range(0, 100);
        if (roll < 65) return PressControl(false);
        if (roll < 75) return Tap(AnyBody());
        if (roll < 85) return Tap(AnyPoint());
        if (roll < 95) return Stroke(AnyPoint(), AnyPoint());
        return Upset();
    }
    // ResizeWindow can leave the window upright, as with 600 by 900; this turns it back to a wide
    // one.
    if (IsPortrait() && Chance(0.3f)) {
        _journal("turn the screen");
        return _game.Resize({1920, 1080});
    }
    // One step is taken per turn. The next turn looks from the last step again and finds whatever
    // has become reachable meanwhile.
    if (SceneManager::CurrentName() == "MainMenu" && Chance(0.7f)) {
        // The way in is pressed from its last step back, so that a step already taken is not taken again.
        for (auto step = _wanted->entry.rbegin(); step != _wanted->entry.rend(); ++step) {
            if (Press(*step)) return _journal("go to " + std::string(_wanted->name));
        }
    }
    // Here Home is as likely as any other control, since it may be the way out.
    Chance(0.9f) ? PressControl(true) : Tap(AnyPoint());
}

// Adds the length of one turn to the totals. The place is the one noted before the act, and the
// rest is read after it.
void Monkey::Account(double since, const std::string& place) {
    const double spent = Time::RealNow() - since;
    _timeIn[SceneManager::CurrentName()][place] += spent;
    if (SceneManager::CurrentName() != "Sandbox") return;
    if (Time::Scale() == 0) _timePaused += spent;
    if (Time::Scale() > 0 && Time::Scale() < 1) _timeSlow += spent;
    // This relies on the wording that Place returns: its labels for playing must keep this
    // beginning.
    if (!place.starts_with("at play")) return;
    const auto [things, ragdolls] = Crowd();
    _crowdTime += spent;
    // Counts are weighted by time so that Summary can divide by _crowdTime: 10 things for 2
    // seconds and 20 for 1 make 40 thing-seconds over 3, an average of 13.3.
    _thingSeconds += things * spent;
    _ragdollSeconds += ragdolls * spent;
}

// Runs after every act and throws at the first broken rule, so the steps further down are skipped
// once one has failed.
void Monkey::Check() {
    for (const auto& [level, text] : _game.TakeLog()) {
        // Plain messages pass. One known warning is let through by its exact text; a change of its
        // wording would make it a finding.
        if (level == LogLevel::Error || (level == LogLevel::Warning && text != "Local save success!")) {
            throw Finding("logged: " + text);
        }
    }
    const Mode* mode = Current();
    // Outside a mode this rectangle is not used, as the test for a missing mode below passes over
    // the body first.
    const Rect level = mode ? LevelOf(*mode) : Rect{};
    const int rock = Layers::Index("Map");
    std::map<const RigidBody*, double> outside;
    for (const Ref<RigidBody>& body : All<RigidBody>()) {
        if (!body->IsLive() || !body->Simulated()) continue;
        const Vec2 position = body->Position();
        // This comes before the test of the bounds and holds outside the modes too. Infinite
        // values are caught as well, though the message says NaN.
        if (!position.IsFinite() || !body->Velocity().IsFinite()) throw Finding(body->Object().Path() + " is NaN");
        // A bar passes through the rock, and may lie in it; what has no collider left falls through everything on
        // its way out.
        const bool isHeldByRock = Layers::CollisionMask(body->Object().Layer()).Contains(rock);
        const auto& parts = body->Object().Components();
        const bool isSolid = std::ranges::any_of(parts, [](const auto& part) {
            const auto* collider = dynamic_cast<const Collider*>(part.get());
            return collider && collider->Enabled();
        });
        // In a mode with a fixed level, just the bodies that collide with the rock must stay
        // inside; where the bounds follow the camera, each solid body must.
        if (!mode || !isSolid || (mode->level && !isHeldByRock) || level.Contains(position)) continue;
        // What is thrown or tossed may leave the view for a while, but not for good; a pause stops the clock.
        const double since = _outside.contains(body.Get()) ? _outside[body.Get()] : Time::Now();
        outside[body.Get()] = since;
        // A fixed level allows no stay outside at all. Elsewhere a body first seen outside at 100
        // on the game's clock is reported once that clock has passed 120.
        if (mode->level || Time::Now() - since > LongestOutside) {
            throw Finding(
                fmt::format("{} is outside the level at {}, {}", body->Object().Path(), position.x, position.y));
        }
    }
    // The new map replaces the old one instead of being merged into it, so a body that came back
    // or is gone loses its entry, and a later absence is timed from the start. The pointers serve
    // as keys and are not followed.
    _outside = std::move(outside);
    CheckProgress();

    const std::string scene = SceneManager::CurrentName();
    const auto reachable = Reachable();
    // A new control enters as not reached, and a known one is left as it is, so that one reached
    // earlier stays marked when it is covered later.
    for (const Ref<Control>& control : All<Control>()) _controls.try_emplace(scene + ": " + control->Object().Path());
    for (const auto& [control, point] : reachable) _controls[scene + ": " + control->Path()] = true;
    for (const auto& tile : All<sandbox_screen::ISelectableButton>())
        _tiles.insert(tile.Cast<Component>()->Object().Name());

    // A level lasts from the scene's start, or from its last end-of-level panel, to the next.
    const auto panel = _game.Find("Hud/GameOver/Card");
    // While the end panel shows, the clock is set anew at each check, so the time until a level
    // counts as stuck runs from when the panel goes.
    if (scene != _scene || (!panel.empty() && panel.front()->IsActive() && Ui::Alpha(*panel.front()) > 0.5f)) {
        _scene = scene;
        _levelSince = Time::RealNow();
    }
    if (IsAtPlay()) _lastAtPlay = Time::RealNow();
    // The limit is in real time, so pausing the game does not put it off. The message then lists
    // what could still be pressed.
    if (Time::RealNow() - _lastAtPlay < LongestAway) return;
    std::string choices;
    for (const auto& [control, point] : reachable) choices += (choices.empty() ? "" : ", ") + control->Path();
    throw Finding(fmt::format("cannot get back to play from {} {}; it can press {}", scene, Place(),
                              choices.empty() ? "nothing" : choices));
}

// No mode's level, nor the best score of the flight, ever goes back in the stored record.
void Monkey::CheckProgress() {
    const std::string stored = Preferences::GetString("GameData");
    // The record is parsed only when its text has changed, as this runs on every turn.
    if (!_watchProgress || stored == _stored) return;
    _stored = stored;
    core::GameData record;
    try {
        Fields::Of(record).Read(Value::Parse(stored, "GameData"), {.lenient = true});
    } catch (const AssetError&) {
        return;  // The game says so itself, as it reads it, and keeps it aside.
    }
    for (const auto& [name, now] : ProgressIn(record)) {
        // A name met for the first time starts from 0, so any first level from 0 up passes. After
        // a 7, another 7 passes and a 6 is a finding.
        int& furthest = _progress[name];
        if (now < furthest) throw Finding(fmt::format("{} went back from {} to {}", name, furthest, now));
        furthest = now;
    }
}

// Picks a reachable tool, opening the drawer first if none can be reached, and then drags from
// body to body with it.
void Monkey::Join() {
    if (!Reach("*/ToolMenu/Drawer/Window/Tools/*")) {
        if (!Press(ToolMenuButton)) return;
        _game.Wait(0.5f);
    }
    // The list is read after the drawer has opened; one taken earlier would lack its tools.
    auto tools = Reachable();
    std::erase_if(
        tools, [](const auto& tool) { return !MatchesGlob("*/ToolMenu/Drawer/Window/Tools/*", tool.first->Path()); });
    if (tools.empty()) return;
    const auto& [tool, point] = OneOf(tools);
    _journal("join with " + tool->Name());
    Tap(point);
    // This makes 1 to 3 strokes, as the upper end of a whole-number range is left out.
    for (int joins = _random.Range(1, 4); joins > 0; --joins) {
        Stroke(AnyBody(), Chance(0.8f) ? AnyBody() : AnyPoint());
        _game.Wait(_random.Range(0.f, 1.f));
    }
    if (Chance(0.6f)) Press(ToolMenuButton);
}

// A pause or a slow motion lasts a little while, and then time goes on as usual.
void Monkey::ChangeTime() {
    constexpr char Buttons[] = "Hud/*TimeMenu/Drawer/Window/Buttons/";
    if (!Reach(std::string(Buttons) + "PlayPauseButton")) {
        if (!Press(TimeMenuButton)) return;
        _game.Wait(0.5f);
    }
    // A paused game is resumed with the pause button and a slowed one gets the time-scale button;
    // at normal speed either may be pressed.
    const float scale = Time::Scale();
    const std::string button = scale == 0                  ? "PlayPauseButton"
                               : scale < 1 || Chance(0.5f) ? "TimeScaleButton"
                                                           : "PlayPauseButton";
    _journal("press " + button);
    Press(Buttons + button);
    // If time does not run as usual now, the next visit comes after 2 to 15 seconds instead of the
    // usual 15 to 40. This overrides the due time that Act set just before the call.
    if (Time::Scale() != 1) {
        for (Habit& habit : _habits) {
            if (habit.deed == &Monkey::ChangeTime) habit.due = Time::RealNow() + _random.Range(2.f, 15.f);
        }
    }
    if (Chance(0.1f)) Press(std::string(Buttons) + "MenuHideShowButton");
    if (Chance(0.5f)) Press(TimeMenuButton);
}

// The sandbox has its settings in a window of its own, the modes in one of the frame's.
void Monkey::ChangeLanguage() {
    if (!Press("Hud/*/OpenSettings")) return;
    _game.Wait(0.6f);
    const std::string language = OneOf<std::string>({"En", "Ru", "Tr"});
    _journal("speak " + language);
    Press(fmt::format("Hud/Setting*/Card/Content/Languages/Well/Lang{}Button", language));
    _game.Wait(_random.Range(0.2f, 1.f));
    // One time in five the window stays open, and ActAway has to find the way out of it.
    if (Chance(0.8f)) Press("Hud/Setting*/Card/Content/Continue");
}

// The modes' interface hides and shows again a little later.
void Monkey::SwitchInterface() {
    if (!Press("Hud/Corner/Switcher/HideButton")) return;
    _journal("hide the interface");
    // IsAtPlay is asked before each move, because a move may lead out of the mode, and Current may
    // then be null.
    for (int moves = _random.Range(0, 6); moves > 0 && IsAtPlay(); --moves) {
        Current()->play(*this);
        _game.Wait(_random.Range(0.f, 0.4f));
    }
    if (Chance(0.9f)) Press("Hud/Corner/Switcher/ShowButton");
}

// It goes through the menu to another mode; playing one mode alone, it comes back to it.
void Monkey::ChangeMode() {
    if (!_only) {
        const auto modes = Modes();
        const Mode* next = &modes[_random.Range(0, static_cast<int>(modes.size()))];
        // Drawing the mode already wanted gives the one after it, and the last wraps round to the
        // first: of 8 modes, index 7 leads to 0.
        if (next == _wanted) next = &modes[(next - modes.data() + 1) % modes.size()];
        _wanted = next;
    }
    _journal("go to the menu for " + std::string(_wanted->name));
    // This goes no further than the menu; ActAway takes the entry steps of the wanted mode on
    // later turns.
    Press(Home);
}

void Monkey::ResizeWindow() {
    const Vec2 size =
        OneOf<Vec2>({{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}, {800, 450}, {600, 900}, {400, 300}});
    _journal(fmt::format("resize to {}x{}", size.x, size.y));
    _game.Resize(size);
}

// Presses one reachable control at random. Unless fairly is set, a draw of Home or CleanAll is
// mostly dropped, and nothing else is pressed in its place, so the other controls do not gain from
// it.
void Monkey::PressControl(bool fairly) {
    const auto controls = Reachable();
    if (controls.empty()) return;
    const auto& [object, point] = OneOf(controls);
    const bool endsTheFun = object->Name() == "CleanAll" || object->Name() == "Home";
    if (!fairly && endsTheFun && Chance(0.97f)) return;
    _journal("press " + object->Path());
    Chance(0.1f) ? Stroke(point, AnyPoint()) : Tap(point);
}

// Without a category it may choose one itself, and without a point near which to spawn it picks
// targets across the screen. If a named category cannot be pressed, the side-bar's button is
// tried, and if that fails too it gives up.
void Monkey::Spawn(std::string_view category, std::optional<Vec2> near) {
    if (!category.empty()) {
        if (!Press(category) && !Press(SideBarButton)) return;
    } else if (Crowd().second < 6 && Chance(0.4f)) {
        Press("*/Categories/RagdollsButton");
    } else if (Chance(0.3f)) {
        auto categories = Reachable();
        std::erase_if(categories,
                      [](const auto& category) { return !MatchesGlob("*/Categories/*", category.first->Path()); });
        if (!categories.empty()) Tap(OneOf(categories).second);
    }
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<sandbox_screen::ISelectableButton>& button : All<sandbox_screen::ISelectableButton>()) {
        // Tiles that are not live are left out, as they could not be pressed.
        if (button.Cast<Component>()->IsLive()) buttons.push_back(button.Cast<Component>()->Object());
    }
    if (buttons.empty()) {
        // With no tile to be had, opening the side-bar is all this turn does; a later call can
        // spawn.
        if (!Press(SideBarButton)) PressControl(false);
        return;
    }

    const Ref<SceneObject> button = OneOf(buttons);
    _journal("spawn " + button->Name());
    _spawned.insert(button->Name());
    // The tile must be scrolled into view before its point is taken, or the press would go to
    // where it lay before.
    Ui::ScrollIntoView(*button);
    const Vec2 point = Ui::ScreenPoint(*button);
    const auto target = [&] {
        // The lambda draws afresh at each call, so successive copies land in different spots, up
        // to 60 pixels from the aim along each axis.
        const Vec2 spread{_random.Range(-60.f, 60.f), _random.Range(-60.f, 60.f)};
        if (near) return *near + spread;
        return Chance(0.5f) ? AnyBody() + spread : AnyPoint();
    };
    // A tap on a tile and then on the world makes a copy at each tap, which fills an empty sandbox fast.
    if (Chance(Crowd().first < Busy ? 0.4f : 0.7f)) return Stroke(point, target());
    Tap(point);
    for (int copies = _random.Range(0, 8); copies > 0; --copies) Tap(target());
}

void Monkey::DragBody() {
    _journal("drag a body");
    Stroke(AnyBody(), AnyPoint());
}

void Monkey::UseBody() {
    _journal("use a body");
    Tap(AnyBody());
    // The buttons for the body need a moment to appear before they are looked for.
    _game.Wait(0.35f);

    auto actions = Reachable();
    std::erase_if(actions, [](const auto& action) { return !MatchesGlob("*Actions/*", action.first->Path()); });
    for (int presses = _random.Range(1, 4); presses > 0 && !actions.empty(); --presses) {
        const auto& [object, point] = OneOf(actions);
        // The list was gathered before the first press, and a press may have removed the object
        // that a later draw refers to.
        if (!object) return;
        _journal("press " + object->Path());
        Chance(0.1f) ? Stroke(point, AnyPoint()) : Tap(point);
    }
    for (const Ref<SceneObject>& handle : _game.Find("@ResizeButtonPresenter")) {
        if (handle && Ui::Alpha(*handle) > 0 && Chance(0.6f)) Stroke(Ui::ScreenPoint(*handle), AnyPoint());
    }
}

// Without a touch screen the wheel zooms. With one, the first finger rests on a body while the
// second moves in eight steps.
void Monkey::Pinch() {
    _journal("zoom");
    if (!Device::IsMobile()) return _game.Wheel(_random.Range(-3.f, 3.f));
    const Vec2 start = AnyPoint();
    const Vec2 end = AnyPoint();
    _game.Down(AnyBody(), 0);
    _game.Down(start, 1);
    for (int step = 1; step <= 8; ++step) _game.Move(Lerp(start, end, static_cast<float>(step) / 8), 1);
    // The draw is 0 or 1, and one minus it is the other finger, so both are lifted, in either
    // order.
    const int first = _random.Range(0, 2);
    _game.Up(first);
    _game.Up(1 - first);
}

void Monkey::Upset() {
    if (Chance(0.2f)) {
        const auto key = OneOf<std::string_view>({"Space", "Escape", "Return", "Left", "Up", "A", "W", "Backspace"});
        return Key(key);
    }
    if (Chance(0.5f)) {
        _journal("lose the focus");
        _game.Focus(false);
        _game.Focus(true);
    } else {
        _journal("change the date");
        // The clock moves by up to 100,000 seconds back, about 28 hours, or up to 300,000 forward,
        // about 83.
        _game.SetClock(Time::UnixTime() + _random.Range(-100'000, 300'000));
    }
}

// The result is null in a scene that belongs to no mode, unless the monkey plays one mode alone.
// In that case it is that mode even in the menu, so IsAtPlay has to tell whether it is really
// being played.
const Mode* Monkey::Current() const {
    for (const Mode& mode : Modes()) {
        if (mode.scene == SceneManager::CurrentName()) return &mode;
    }
    // A scene made for a test plays as the one mode that it was asked for.
    return _only;
}

std::string Monkey::Place() {
    const std::string& scene = SceneManager::CurrentName();
    if (IsAtPlay()) {
        if (scene != "Sandbox") return "at play";
        return Crowd().first >= Busy ? "at play, busy" : "at play, quiet";
    }
    // The menu counts as open just when its first entry can be pressed; with a window over it, the
    // place is named after what is in front.
    if (scene == "MainMenu" && Reach(Modes()[0].entry.front())) return "in the menu";
    const Ref<SceneObject> top = Ui::Top(Device::ScreenSize() / 2);
    if (!top) return "with nothing in front";
    const std::string path = top->Path();
    // Keeps the first two parts of the path, so that time is summed per window:
    // "Hud/Shop/Card/Buy" gives "Hud/Shop". A path with fewer slashes is kept whole.
    const size_t second = path.find('/', path.find('/') + 1);
    return "behind " + path.substr(0, second);
}

bool Monkey::IsAtPlay() {
    const Mode* mode = Current();
    if (!mode) return false;
    if (Reach(mode->atPlay)) return true;
    const auto shown = _game.Find(mode->atPlay);
    // The mark of play may be something that is no control, and then it is enough that it shows. A
    // control that exists but is covered or unusable means that play is interrupted.
    return !shown.empty() && !shown.front()->GetComponent<Control>() && shown.front()->IsActive() &&
           Ui::Alpha(*shown.front()) > 0.5f;
}

// Counts the entities directly under Items, and then the ragdolls among them, so a ragdoll is in
// both numbers. Without Items both are 0.
std::pair<int, int> Monkey::Crowd() const {
    const Ref<SceneObject> items = SceneManager::Root().Find("Items");
    if (!items) return {};
    std::pair<int, int> crowd;
    for (const auto& child : items->Children()) {
        if (!child->GetComponent<core::Entity>()) continue;
        ++crowd.first;
        if (child->GetComponent<world::RagdollBody>()) ++crowd.second;
    }
    return crowd;
}

std::vector<std::pair<Ref<SceneObject>, Vec2>> Monkey::Reachable() {
    std::vector<std::pair<Ref<SceneObject>, Vec2>> reachable;
    for (const Ref<Control>& control : All<Control>()) {
        if (!control->IsUsable()) continue;
        const Vec2 point = Ui::ScreenPoint(control->Object());
        if (!IsOnScreen(point)) continue;
        const auto hits = Ui::Pick(point);
        // What lies on top at the control's point must be the control or part of it; a window in
        // front therefore hides what is behind it.
        if (!hits.empty() && hits.front()->IsWithin(control->Object()))
            reachable.emplace_back(control->Object(), point);
    }
    return reachable;
}

// Gives the point of the first match that can be pressed now. Matches that are covered, unusable
// or off the screen are passed over, so a broad pattern may be used.
std::optional<Vec2> Monkey::Reach(std::string_view pattern) {
    for (const Ref<SceneObject>& object : _game.Find(pattern)) {
        const Ref<Control> control = object->GetComponent<Control>();
        if (!control || !control->IsUsable()) continue;
        const Vec2 point = Ui::ScreenPoint(*object);
        if (IsOnScreen(point) && ControlAt(point) == control) return point;
    }
    return std::nullopt;
}

// True means that a tap was made, not that it had an effect; callers use false to try another way.
bool Monkey::Press(std::string_view pattern) {
    const std::optional<Vec2> point = Reach(pattern);
    if (point) Tap(*point);
    return point.has_value();
}

Vec2 Monkey::AnyPoint() {
    // The x is drawn in a statement of its own, so the order of the two draws is fixed and a seed
    // gives the same point again.
    const float x = _random.Range(0.f, 1.f);
    return Vec2{x, _random.Range(0.f, 1.f)} * Device::ScreenSize();
}

// Each thing is as likely as another, whatever the number of its parts.
Vec2 Monkey::AnyBody() {
    std::vector<std::vector<Vec2>> things;
    std::map<const SceneObject*, size_t> indices;
    for (const Ref<RigidBody>& body : All<RigidBody>()) {
        const auto point = body->IsLive() ? driver::Driver::ScreenPoint(body->Object()) : std::nullopt;
        if (!point || !IsOnScreen(*point)) continue;
        const SceneObject* thing = &body->Object();
        while (thing->Parent() && thing->Parent()->Parent()) thing = thing->Parent().Get();
        // The index offered is the length of the list before it grows, so it fits the entry added
        // on the next line.
        const auto [index, isNew] = indices.try_emplace(thing, things.size());
        if (isNew) things.emplace_back();
        things[index->second].push_back(*point);
    }
    // A group is drawn first and then a point in it: one with ten points comes up as often as one
    // with a single point. With no body on the screen, any point will do.
    return things.empty() ? AnyPoint() : OneOf(OneOf(things));
}

void Monkey::Stroke(Vec2 from, Vec2 to) {
    Down(from);
    const int steps = _random.Range(1, 30);
    for (int step = 1; step <= steps; ++step) {
        // The last step has a share of exactly 1, so the stroke ends on its target however many
        // steps it has.
        _game.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (Chance(0.1f)) _game.Wait(_random.Range(0.f, 2.f));
    Meddle();
    _game.Up();
}

// Now and then something comes between a press and its release.
void Monkey::Meddle() {
    // One roll decides for all cases: 3% upset, 1% resize, 3% a second finger on a touch screen,
    // and otherwise nothing.
    const float roll = _random.Range(0.f, 1.f);
    if (roll < 0.03f) return Upset();
    if (roll < 0.04f) return ResizeWindow();
    if (roll < 0.07f && Device::IsMobile()) {
        _journal("tap with a second finger");
        _game.Down(AnyPoint(), 1);
        _game.Up(1);
    }
}

void Monkey::Draw(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    _journal(fmt::format("draw from {:.0f}, {:.0f} to {:.0f}, {:.0f} through {} points", points.front().x,
                         points.front().y, points.back().x, points.back().y, points.size()));
    // The pointer is brought to the start before the press, so that no jump from its former place
    // becomes part of the line.
    _game.Move(points.front());
    Down(points.front());
    for (size_t point = 1; point < points.size(); ++point) {
        _game.Move(points[point]);
        // This happens once, halfway: after point 4 of 9. A single point makes a plain press and
        // release without it.
        if (point == points.size() / 2) Meddle();
    }
    _game.Up();
}

void Monkey::Key(std::string_view name) {
    _journal("press the key " + std::string(name));
    _game.Key(name, true);
    if (Chance(0.2f)) _game.Wait(_random.Range(0.f, 0.5f));
    _game.Key(name, false);
}

// Unlike Reach, this takes things that are no controls, and does not ask whether something covers
// them.
std::optional<Vec2> Monkey::AnyOf(std::string_view pattern) {
    std::vector<Vec2> points;
    for (const Ref<SceneObject>& object : _game.Find(pattern)) {
        if (!object->IsActive()) continue;
        const auto point = driver::Driver::ScreenPoint(*object);
        if (point && IsOnScreen(*point)) points.push_back(*point);
    }
    if (points.empty()) return std::nullopt;
    return OneOf(points);
}

void Monkey::Tap(Vec2 point) {
    Down(point);
    _game.Up();
}

// The control is noted before the press is sent, because the press may change the scene or remove
// the control. The key must be built just as Check builds it, or Summary and Unpressed would not
// find it.
void Monkey::Down(Vec2 point) {
    if (const Ref<Control> control = ControlAt(point); control && control->IsUsable()) {
        _pressed.insert(SceneManager::CurrentName() + ": " + control->Object().Path());
    }
    _game.Down(point);
}

std::vector<std::string> Monkey::Summary() const {
    std::vector<std::string> lines;
    double total = 0;
    for (const auto& [scene, places] : _timeIn) {
        double seconds = 0;
        for (const auto& [place, spent] : places) seconds += spent;
        total += seconds;
        std::vector<std::pair<double, std::string>> shares;
        for (const auto& [place, spent] : places) shares.emplace_back(spent, place);
        std::ranges::sort(shares, std::greater());
        std::string line = fmt::format("{} {:.0f} s: ", scene, seconds);
        for (const auto& [spent, place] : shares) {
            // Places with less than a hundredth of the scene's time are left out of the line, but
            // they still count in its total.
            if (spent >= seconds / 100) line += fmt::format("{} {}, ", place, Percent(spent, seconds));
        }
        if (const auto stuck = _stuck.find(scene); stuck != _stuck.end()) {
            line += fmt::format("started again when stuck {} times, ", stuck->second);
        }
        int seen = 0;
        int reached = 0;
        int pressed = 0;
        for (const auto& [control, isReachable] : _controls) {
            // The colon belongs to the test, so that a scene whose name begins with another's is
            // not counted with it.
            if (!control.starts_with(scene + ": ")) continue;
            ++seen;
            reached += isReachable;
            pressed += _pressed.contains(control);
        }
        lines.push_back(
            line + fmt::format("pressed {} of {} controls seen, {} of which could be reached", pressed, seen, reached));
    }
    // The averages cover play in the sandbox and show 0 if there was none. Spawned things and
    // tiles are sets of names, so repeated copies count once.
    lines.push_back(fmt::format(
        "in all {:.0f} s; in the sandbox paused {}, slowed {}, while at play {:.1f} things and {:.1f} ragdolls on "
        "average, spawned {} of {} things",
        total, Percent(_timePaused, total), Percent(_timeSlow, total), _crowdTime > 0 ? _thingSeconds / _crowdTime : 0,
        _crowdTime > 0 ? _ragdollSeconds / _crowdTime : 0, _spawned.size(), _tiles.size()));
    return lines;
}

std::vector<std::string> Monkey::Unpressed() const {
    std::vector<std::string> unpressed;
    for (const auto& [control, reached] : _controls) {
        // The remark tells a control that no check found reachable from one that could have been
        // pressed but was not.
        if (!_pressed.contains(control)) unpressed.push_back(control + (reached ? "" : " (never reachable)"));
    }
    return unpressed;
}

}  // namespace sandlark::monkey
