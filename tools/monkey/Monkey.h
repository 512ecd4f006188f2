#pragma once

#include <map>
#include <set>

#include "tools/driver/Driver.h"

namespace sandlark::monkey {

/// The game did something that it never should.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A player who does everything at random through the driver and watches for what must never happen. It spends
/// most of its time in a crowded sandbox, does the rarer things at a steady rate, and keeps account of where its
/// time went and what it pressed. The same seed plays the same game.
class Monkey {
public:
    /// `journal` is told each thing that it does.
    Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal);

    /// Plays until that much time has passed in all, or throws a `Finding`.
    void PlayUntil(double seconds);

    /// Where the time went and how much of the game it reached, in one line.
    std::string Summary() const;
    /// Each control that it saw and never pressed, and whether it could ever have been pressed.
    std::vector<std::string> Unpressed() const;

private:
    void Act();
    void ActAtPlay();
    void ActAway();
    void Check();
    void Account(double since, const std::string& place);

    /// The deliberate things, each at its own steady rate.
    void Join();
    void ChangeTime();
    void ChangeLanguage();
    void VisitMenu();
    void ResizeWindow();

    void PressControl(bool fairly);
    void Spawn();
    void DragBody();
    void UseBody();
    void Pinch();
    void Upset();

    /// "busy sandbox" or "quiet sandbox" while it can play, or else the scene and what stands in the way.
    std::string Place();
    bool IsAtPlay();
    /// The entities in the sandbox, and how many of them are ragdolls.
    std::pair<int, int> Crowd() const;
    /// The points at which a press would reach a usable control.
    std::vector<std::pair<Ref<SceneObject>, Vec2>> Reachable();
    /// The first control whose path fits, if a press can reach it.
    std::optional<Vec2> Reach(std::string_view pattern);
    /// Presses it if it can be reached.
    bool Press(std::string_view pattern);
    Vec2 AnyPoint();
    /// The screen point of some body in view, or else any point.
    Vec2 AnyBody();
    /// Presses at `from`, moves to `to` and releases.
    void Stroke(Vec2 from, Vec2 to);
    void Tap(Vec2 point);
    void Down(Vec2 point);
    bool Chance(float probability) { return _random.Range(0.f, 1.f) < probability; }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    driver::Driver& _game;
    RandomSource _random;
    std::function<void(const std::string&)> _journal;

    /// A deliberate thing, done every so many seconds.
    struct Habit {
        void (Monkey::*deed)();
        float least;
        float most;
        double due = 0;
    };

    std::vector<Habit> _habits;
    /// When it last could play, and how long it lingers away before it looks for the way back.
    double _lastAtPlay = 0;
    double _lingerAway = 0;
    bool _wasAtPlay = false;

    std::map<std::string, double> _timeIn;
    double _timePaused = 0;
    double _timeSlow = 0;
    double _crowdTime = 0;
    double _thingSeconds = 0;
    double _ragdollSeconds = 0;
    /// Each control seen, by scene and path, and whether a press could ever reach it.
    std::map<std::string, bool> _controls;
    std::set<std::string> _pressed;
    std::set<std::string> _spawned;
    std::set<std::string> _tiles;
};

}  // namespace sandlark::monkey
