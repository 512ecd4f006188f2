#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "sandbox_screen/buttons/ButtonPresenter.h"

namespace sandlark::monkey {
namespace {

/// The canyon, and a little way into its rock.
constexpr Rect World{{-22, -9}, {22, 14}};
/// Longer than any stretch that the game plays by itself.
constexpr double LongestWithoutControls = 90;

bool IsOnScreen(Vec2 point) {
    return Rect{{}, Device::ScreenSize()}.Contains(point);
}

template <class T>
std::vector<Ref<T>> All() {
    return SceneManager::Root().GetComponentsInChildren<T>();
}

}  // namespace

Monkey::Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal)
    : _game(game), _random(seed), _journal(std::move(journal)) {}

void Monkey::PlayUntil(double seconds) {
    while (Time::RealNow() < seconds) {
        Act();
        _game.Wait(Chance(0.1f) ? _random.Range(0.f, 3.f) : _random.Range(0.f, 0.4f));
        Check();
    }
}

void Monkey::Act() {
    const int roll = _random.Range(0, 100);
    if (roll < 25) return Spawn();
    if (roll < 50) return PressControl(1);
    if (roll < 70) return UseBody();
    if (roll < 82) return DragBody();
    if (roll < 88) return JoinBodies();
    if (roll < 92) return Stroke(AnyPoint(), AnyPoint());
    if (roll < 95) return Tap(AnyPoint());
    if (roll < 98) return Pinch();
    Upset();
}

void Monkey::Check() {
    for (const auto& [level, text] : _game.TakeLog()) {
        if (level == LogLevel::Error || (level == LogLevel::Warning && text != "Local save success!")) {
            throw Finding("logged: " + text);
        }
    }
    for (const Ref<RigidBody>& body : All<RigidBody>()) {
        if (!body->IsLive() || !body->Simulated()) continue;
        const Vec2 position = body->Position();
        if (!position.IsFinite() || !body->Velocity().IsFinite()) throw Finding(body->Object().Path() + " is NaN");
        if (SceneManager::CurrentName() == "Sandbox" && !World.Contains(position)) {
            throw Finding(
                fmt::format("{} is outside the world at {}, {}", body->Object().Path(), position.x, position.y));
        }
    }
    if (!Reachable().empty()) _lastTimeWithControls = Time::RealNow();
    if (Time::RealNow() - _lastTimeWithControls > LongestWithoutControls) throw Finding("no control can be pressed");
}

// What ends the fun is pressed less often than its share, so that things get to pile up.
void Monkey::PressControl(int tries) {
    const auto controls = Reachable();
    for (; tries > 0 && !controls.empty(); --tries) {
        const auto& [object, point] = OneOf(controls);
        if ((object->Name() == "CleanAll" || object->Name() == "Home") && Chance(0.85f)) continue;
        _journal("press " + object->Path());
        return Chance(0.1f) ? Stroke(point, AnyPoint()) : Tap(point);
    }
}

void Monkey::Spawn() {
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<Component>& component : All<Component>()) {
        if (component->IsLive() && component.As<sandbox_screen::ISelectableButton>())
            buttons.push_back(component->Object());
    }
    if (buttons.empty()) return PressControl(3);

    const Ref<SceneObject> button = OneOf(buttons);
    _journal("spawn " + button->Name());
    Ui::ScrollIntoView(*button);
    const Vec2 point = Ui::ScreenPoint(*button);
    if (Chance(0.7f)) return Stroke(point, AnyPoint());
    Tap(point);
    for (int copies = _random.Range(0, 8); copies > 0; --copies) Tap(AnyPoint());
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
        Tap(point);
    }
    for (const Ref<SceneObject>& handle : _game.Find("@ResizeButtonPresenter")) {
        if (handle && Ui::Alpha(*handle) > 0 && Chance(0.6f)) Stroke(Ui::ScreenPoint(*handle), AnyPoint());
    }
}

void Monkey::JoinBodies() {
    _journal("stroke from body to body");
    Stroke(AnyBody(), AnyBody());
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
    if (Chance(0.4f)) {
        _journal("lose the focus");
        _game.Focus(false);
        _game.Focus(true);
    } else if (Chance(0.3f)) {
        _journal("change the date");
        _game.SetClock(Time::UnixTime() + _random.Range(-100'000, 300'000));
    } else {
        const Vec2 size = OneOf<Vec2>({{1920, 1080}, {1024, 768}, {2400, 1080}, {800, 450}, {600, 900}});
        _journal(fmt::format("resize to {}x{}", size.x, size.y));
        _game.Resize(size);
        if (size.x > size.y) return;
        _game.Wait(0.5f);
        _game.Resize({1280, 720});
    }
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

Vec2 Monkey::AnyPoint() {
    const float x = _random.Range(0.f, 1.f);
    return Vec2{x, _random.Range(0.f, 1.f)} * Device::ScreenSize();
}

Vec2 Monkey::AnyBody() {
    std::vector<Vec2> points;
    for (const Ref<RigidBody>& body : All<RigidBody>()) {
        const auto point = body->IsLive() ? driver::Driver::ScreenPoint(body->Object()) : std::nullopt;
        if (point && IsOnScreen(*point)) points.push_back(*point);
    }
    return points.empty() ? AnyPoint() : OneOf(points);
}

void Monkey::Stroke(Vec2 from, Vec2 to) {
    _game.Down(from);
    const int steps = _random.Range(1, 30);
    for (int step = 1; step <= steps; ++step) {
        _game.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (Chance(0.1f)) _game.Wait(_random.Range(0.f, 2.f));
    if (Chance(0.03f)) Upset();
    _game.Up();
}

void Monkey::Tap(Vec2 point) {
    _game.Down(point);
    _game.Up();
}

}  // namespace sandlark::monkey
