#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/entities/Entity.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Device.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/buttons/ButtonPresenter.h"
#include "world/ragdolls/RagdollBody.h"

namespace sandlark::monkey {
namespace {

/// The canyon, and a little way into its rock: a body deeper than that has gone through it.
constexpr Rect World{{-20.5f, -5.5f}, {20.5f, 13}};
/// Longer than any stretch that the game keeps a player from playing, plus the time it takes to find the way back.
constexpr double LongestAway = 120;
/// From this many entities on, the sandbox counts as busy.
constexpr int Busy = 12;

constexpr char AtPlay[] = "Hud/Controls/Toolbar/OpenSettings";
constexpr char SandboxCard[] = "Hud/GameModeButtons/SandboxGameButton";
constexpr char TimeMenuButton[] = "Hud/TimeMenu/OpenButton";
constexpr char ToolMenuButton[] = "Hud/Controls/SideBar/Window/ToolMenu/OpenButton";

bool IsOnScreen(Vec2 point) {
    return Rect{{}, Device::ScreenSize()}.Contains(point);
}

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

std::string Percent(double part, double whole) {
    return fmt::format("{:.0f}%", whole > 0 ? 100 * part / whole : 0);
}

}  // namespace

Monkey::Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal)
    : _game(game), _random(seed), _journal(std::move(journal)) {
    _habits = {{&Monkey::Join, 8, 25},
               {&Monkey::ChangeTime, 15, 40},
               {&Monkey::ResizeWindow, 30, 90},
               {&Monkey::ChangeLanguage, 50, 130},
               {&Monkey::VisitMenu, 90, 240}};
    for (Habit& habit : _habits) habit.due = _random.Range(habit.least, habit.most);
}

void Monkey::PlayUntil(double seconds) {
    while (Time::RealNow() < seconds) {
        const double start = Time::RealNow();
        const std::string place = Place();
        Act();
        _game.Wait(Chance(0.1f) ? _random.Range(0.f, 3.f) : _random.Range(0.f, 0.4f));
        Account(start, place);
        Check();
    }
}

void Monkey::Act() {
    const double now = Time::RealNow();
    if (!IsAtPlay()) {
        if (std::exchange(_wasAtPlay, false)) _lingerAway = _random.Range(1.f, 30.f);
        return ActAway();
    }
    _wasAtPlay = true;
    for (Habit& habit : _habits) {
        if (now < habit.due) continue;
        habit.due = now + _random.Range(habit.least, habit.most);
        return (this->*habit.deed)();
    }
    ActAtPlay();
}

// A thin sandbox fills up first; what empties it is pressed less often than its share.
void Monkey::ActAtPlay() {
    if (Chance(0.03f) && Press("Hud/Controls/SandboxTutorial/SkipTutorial")) return _journal("skip the tutorial");
    const int things = Crowd().first;
    const int spawn = things < Busy ? 80 : things < 35 ? 22 : 6;
    int roll = _random.Range(0, spawn + 70);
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

// It lingers in a window or the menu for a while, and then looks for the way back as a player would.
void Monkey::ActAway() {
    // The tap game earns what the shop and the roulette spend, so it is played for all it is worth, and asked for.
    const auto tapGame = _game.Find("Hud/Roulette/TapHud");
    if (!tapGame.empty() && tapGame.front()->IsActive() && Ui::Alpha(*tapGame.front()) > 0.5f) {
        _journal("play the tap game");
        for (int taps = 0; taps < 5; ++taps) Tap(AnyBody());
        return;
    }
    if (Chance(0.5f) && Press("Hud/Roulette/Dialog/Card/Content/ClaimButton")) return _journal("ask for the tap game");
    if (Time::RealNow() - _lastAtPlay < _lingerAway) {
        const int roll = _random.Range(0, 100);
        if (roll < 65) return PressControl(false);
        if (roll < 75) return Tap(AnyBody());
        if (roll < 85) return Tap(AnyPoint());
        if (roll < 95) return Stroke(AnyPoint(), AnyPoint());
        return Upset();
    }
    if (IsPortrait() && Chance(0.3f)) {
        _journal("turn the screen");
        return _game.Resize({1920, 1080});
    }
    if (SceneManager::CurrentName() == "MainMenu" && Press(SandboxCard)) return;
    Chance(0.9f) ? PressControl(true) : Tap(AnyPoint());
}

void Monkey::Account(double since, const std::string& place) {
    const double spent = Time::RealNow() - since;
    _timeIn[place] += spent;
    if (SceneManager::CurrentName() != "Sandbox") return;
    if (Time::Scale() == 0) _timePaused += spent;
    if (Time::Scale() > 0 && Time::Scale() < 1) _timeSlow += spent;
    if (!place.ends_with("sandbox")) return;
    const auto [things, ragdolls] = Crowd();
    _crowdTime += spent;
    _thingSeconds += things * spent;
    _ragdollSeconds += ragdolls * spent;
}

void Monkey::Check() {
    for (const auto& [level, text] : _game.TakeLog()) {
        if (level == LogLevel::Error || (level == LogLevel::Warning && text != "Local save success!")) {
            throw Finding("logged: " + text);
        }
    }
    const int rock = Layers::Index("Map");
    for (const Ref<RigidBody>& body : All<RigidBody>()) {
        if (!body->IsLive() || !body->Simulated()) continue;
        const Vec2 position = body->Position();
        if (!position.IsFinite() || !body->Velocity().IsFinite()) throw Finding(body->Object().Path() + " is NaN");
        // A bar passes through the rock, and may lie in it.
        const bool isHeldByRock = Layers::CollisionMask(body->Object().Layer()).Contains(rock);
        if (SceneManager::CurrentName() == "Sandbox" && isHeldByRock && !World.Contains(position)) {
            throw Finding(
                fmt::format("{} is outside the world at {}, {}", body->Object().Path(), position.x, position.y));
        }
    }

    const std::string scene = SceneManager::CurrentName();
    const auto reachable = Reachable();
    for (const Ref<Control>& control : All<Control>()) _controls.try_emplace(scene + ": " + control->Object().Path());
    for (const auto& [control, point] : reachable) _controls[scene + ": " + control->Path()] = true;
    for (const auto& tile : All<sandbox_screen::ISelectableButton>())
        _tiles.insert(tile.Cast<Component>()->Object().Name());

    if (IsAtPlay()) _lastAtPlay = Time::RealNow();
    if (Time::RealNow() - _lastAtPlay < LongestAway) return;
    std::string choices;
    for (const auto& [control, point] : reachable) choices += (choices.empty() ? "" : ", ") + control->Path();
    throw Finding(fmt::format("cannot get back to play from {}; it can press {}", Place(),
                              choices.empty() ? "nothing" : choices));
}

void Monkey::Join() {
    if (!Reach("*/ToolMenu/Drawer/Window/Tools/*")) {
        Press(ToolMenuButton);
        _game.Wait(0.5f);
    }
    auto tools = Reachable();
    std::erase_if(
        tools, [](const auto& tool) { return !MatchesGlob("*/ToolMenu/Drawer/Window/Tools/*", tool.first->Path()); });
    if (tools.empty()) return;
    const auto& [tool, point] = OneOf(tools);
    _journal("join with " + tool->Name());
    Tap(point);
    for (int joins = _random.Range(1, 4); joins > 0; --joins) {
        Stroke(AnyBody(), Chance(0.8f) ? AnyBody() : AnyPoint());
        _game.Wait(_random.Range(0.f, 1.f));
    }
    if (Chance(0.6f)) Press(ToolMenuButton);
}

// A pause or a slow motion lasts a little while, and then time goes on as usual.
void Monkey::ChangeTime() {
    constexpr char Buttons[] = "Hud/TimeMenu/Drawer/Window/Buttons/";
    if (!Reach(std::string(Buttons) + "PlayPauseButton")) {
        Press(TimeMenuButton);
        _game.Wait(0.5f);
    }
    const float scale = Time::Scale();
    const std::string button = scale == 0                  ? "PlayPauseButton"
                               : scale < 1 || Chance(0.5f) ? "TimeScaleButton"
                                                           : "PlayPauseButton";
    _journal("press " + button);
    Press(Buttons + button);
    if (Time::Scale() != 1) {
        for (Habit& habit : _habits) {
            if (habit.deed == &Monkey::ChangeTime) habit.due = Time::RealNow() + _random.Range(2.f, 15.f);
        }
    }
    if (Chance(0.1f)) Press(std::string(Buttons) + "MenuHideShowButton");
    if (Chance(0.5f)) Press(TimeMenuButton);
}

void Monkey::ChangeLanguage() {
    constexpr char Settings[] = "Hud/SettingWindow/Window/Card/Content/";
    if (!Press("Hud/Controls/Toolbar/OpenSettings")) return;
    _game.Wait(0.6f);
    const std::string language = OneOf<std::string>({"En", "Ru", "Tr"});
    _journal("speak " + language);
    Press(fmt::format("{}Languages/Well/Lang{}Button", Settings, language));
    _game.Wait(_random.Range(0.2f, 1.f));
    if (Chance(0.8f)) Press(std::string(Settings) + "Continue");
}

void Monkey::VisitMenu() {
    _journal("go to the menu");
    Press("Hud/Controls/Toolbar/Home");
}

void Monkey::ResizeWindow() {
    const Vec2 size = OneOf<Vec2>({{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}, {800, 450}, {600, 900}});
    _journal(fmt::format("resize to {}x{}", size.x, size.y));
    _game.Resize(size);
}

void Monkey::PressControl(bool fairly) {
    const auto controls = Reachable();
    if (controls.empty()) return;
    const auto& [object, point] = OneOf(controls);
    const bool endsTheFun = object->Name() == "CleanAll" || object->Name() == "Home";
    if (!fairly && endsTheFun && Chance(0.97f)) return;
    _journal("press " + object->Path());
    Chance(0.1f) ? Stroke(point, AnyPoint()) : Tap(point);
}

void Monkey::Spawn() {
    if (Crowd().second < 6 && Chance(0.4f)) {
        Press("*/Categories/RagdollsButton");
    } else if (Chance(0.3f)) {
        auto categories = Reachable();
        std::erase_if(categories,
                      [](const auto& category) { return !MatchesGlob("*/Categories/*", category.first->Path()); });
        if (!categories.empty()) Tap(OneOf(categories).second);
    }
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<sandbox_screen::ISelectableButton>& button : All<sandbox_screen::ISelectableButton>()) {
        if (button.Cast<Component>()->IsLive()) buttons.push_back(button.Cast<Component>()->Object());
    }
    if (buttons.empty()) {
        if (!Press("Hud/Controls/SideBar/Window/OpenCloseButton")) PressControl(false);
        return;
    }

    const Ref<SceneObject> button = OneOf(buttons);
    _journal("spawn " + button->Name());
    _spawned.insert(button->Name());
    Ui::ScrollIntoView(*button);
    const Vec2 point = Ui::ScreenPoint(*button);
    const auto target = [this] {
        return Chance(0.5f) ? AnyBody() + Vec2{_random.Range(-60.f, 60.f), _random.Range(-60.f, 60.f)} : AnyPoint();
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
    _game.Wait(0.35f);

    auto actions = Reachable();
    std::erase_if(actions, [](const auto& action) { return !MatchesGlob("*Actions/*", action.first->Path()); });
    for (int presses = _random.Range(1, 4); presses > 0 && !actions.empty(); --presses) {
        const auto& [object, point] = OneOf(actions);
        if (!object) return;
        _journal("press " + object->Path());
        Chance(0.1f) ? Stroke(point, AnyPoint()) : Tap(point);
    }
    for (const Ref<SceneObject>& handle : _game.Find("@ResizeButtonPresenter")) {
        if (handle && Ui::Alpha(*handle) > 0 && Chance(0.6f)) Stroke(Ui::ScreenPoint(*handle), AnyPoint());
    }
}

void Monkey::Pinch() {
    _journal("zoom");
    if (!Device::IsMobile()) return _game.Wheel(_random.Range(-3.f, 3.f));
    const Vec2 start = AnyPoint();
    const Vec2 end = AnyPoint();
    _game.Down(AnyBody(), 0);
    _game.Down(start, 1);
    for (int step = 1; step <= 8; ++step) _game.Move(Lerp(start, end, static_cast<float>(step) / 8), 1);
    const int first = _random.Range(0, 2);
    _game.Up(first);
    _game.Up(1 - first);
}

void Monkey::Upset() {
    if (Chance(0.5f)) {
        _journal("lose the focus");
        _game.Focus(false);
        _game.Focus(true);
    } else {
        _journal("change the date");
        _game.SetClock(Time::UnixTime() + _random.Range(-100'000, 300'000));
    }
}

std::string Monkey::Place() {
    const std::string& scene = SceneManager::CurrentName();
    if (IsAtPlay()) return Crowd().first >= Busy ? "busy sandbox" : "quiet sandbox";
    if (scene == "MainMenu" && Reach(SandboxCard)) return "main menu";
    const Ref<SceneObject> top = Ui::Top(Device::ScreenSize() / 2);
    if (!top) return scene + " with nothing in front";
    const std::string path = top->Path();
    const size_t second = path.find('/', path.find('/') + 1);
    return scene + " behind " + path.substr(0, second);
}

bool Monkey::IsAtPlay() {
    return Reach(AtPlay).has_value();
}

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
        if (!hits.empty() && hits.front()->IsWithin(control->Object()))
            reachable.emplace_back(control->Object(), point);
    }
    return reachable;
}

std::optional<Vec2> Monkey::Reach(std::string_view pattern) {
    for (const Ref<SceneObject>& object : _game.Find(pattern)) {
        const Ref<Control> control = object->GetComponent<Control>();
        if (!control || !control->IsUsable()) continue;
        const Vec2 point = Ui::ScreenPoint(*object);
        if (IsOnScreen(point) && ControlAt(point) == control) return point;
    }
    return std::nullopt;
}

bool Monkey::Press(std::string_view pattern) {
    const std::optional<Vec2> point = Reach(pattern);
    if (point) Tap(*point);
    return point.has_value();
}

Vec2 Monkey::AnyPoint() {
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
        const auto [index, isNew] = indices.try_emplace(thing, things.size());
        if (isNew) things.emplace_back();
        things[index->second].push_back(*point);
    }
    return things.empty() ? AnyPoint() : OneOf(OneOf(things));
}

void Monkey::Stroke(Vec2 from, Vec2 to) {
    Down(from);
    const int steps = _random.Range(1, 30);
    for (int step = 1; step <= steps; ++step) {
        _game.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (Chance(0.1f)) _game.Wait(_random.Range(0.f, 2.f));
    if (Chance(0.03f)) Upset();
    _game.Up();
}

void Monkey::Tap(Vec2 point) {
    Down(point);
    _game.Up();
}

void Monkey::Down(Vec2 point) {
    if (const Ref<Control> control = ControlAt(point); control && control->IsUsable()) {
        _pressed.insert(SceneManager::CurrentName() + ": " + control->Object().Path());
    }
    _game.Down(point);
}

std::string Monkey::Summary() const {
    double total = 0;
    for (const auto& [place, seconds] : _timeIn) total += seconds;
    std::vector<std::pair<double, std::string>> places;
    for (const auto& [place, seconds] : _timeIn) places.emplace_back(seconds, place);
    std::ranges::sort(places, std::greater());
    std::string line = "time in ";
    for (const auto& [seconds, place] : places) {
        if (seconds < total / 200) continue;
        line += fmt::format("{} {}, ", place, Percent(seconds, total));
    }
    const auto reached = std::ranges::count_if(_controls, [](const auto& control) { return control.second; });
    line +=
        fmt::format("paused {}, slowed {}; while at play, {:.1f} things and {:.1f} ragdolls on average; ",
                    Percent(_timePaused, total), Percent(_timeSlow, total),
                    _crowdTime > 0 ? _thingSeconds / _crowdTime : 0, _crowdTime > 0 ? _ragdollSeconds / _crowdTime : 0);
    line += fmt::format("pressed {} of {} controls seen, {} of which could be reached; spawned {} of {} things",
                        _pressed.size(), _controls.size(), reached, _spawned.size(), _tiles.size());
    return line;
}

std::vector<std::string> Monkey::Unpressed() const {
    std::vector<std::string> unpressed;
    for (const auto& [control, reached] : _controls) {
        if (!_pressed.contains(control)) unpressed.push_back(control + (reached ? "" : " (never reachable)"));
    }
    return unpressed;
}

}  // namespace sandlark::monkey
