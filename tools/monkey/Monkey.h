#pragma once

#include <map>
#include <set>

#include "tools/driver/Driver.h"
#include "tools/monkey/Mode.h"

namespace sandlark {
class RigidBody;
}

namespace sandlark::monkey {

/// The game did something that it never should.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A player who does everything at random through the driver and watches for what must never happen. It plays the
/// modes in turn, going through the menu from one to the next, does the rarer things at a steady rate, and keeps
/// account of where its time went and what it pressed. The same seed plays the same game.
class Monkey {
public:
    /// `journal` is told each thing that it does. With `only`, it plays that mode alone; else each in turn.
    Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal,
           const Mode* only = nullptr);

    /// Plays until that much time has passed in all, or throws a `Finding`.
    void PlayUntil(double seconds);

    /// Where the time went and how much of the game it reached, a line for each mode and one for all.
    std::vector<std::string> Summary() const;
    /// Each control that it saw and never pressed, and whether it could ever have been pressed.
    std::vector<std::string> Unpressed() const;
    /// Whether it can play the mode whose scene is open, with no panel or window in the way.
    bool IsAtPlay();
    /// Over a record broken on purpose, where mending it may lower a number, it need not watch for lost progress.
    void WatchProgress(bool watch) { _watchProgress = watch; }

    // What the modes play with.

    driver::Driver& Game() { return _game; }
    bool Chance(float probability) { return _random.Range(0.f, 1.f) < probability; }
    float Range(float min, float max) { return _random.Range(min, max); }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }
    Vec2 AnyPoint();
    /// The screen point of some body in view, or else any point.
    Vec2 AnyBody();
    /// The screen point of one of the live objects in view that fit the pattern, if there is one.
    std::optional<Vec2> AnyOf(std::string_view pattern);
    /// Presses at `from`, moves to `to` and releases.
    void Stroke(Vec2 from, Vec2 to);
    /// Presses at the first point, moves through the others and releases at the last.
    void Draw(const std::vector<Vec2>& points);
    void Tap(Vec2 point);
    /// Presses a key and lets it go.
    void Key(std::string_view name);
    /// Presses it if it can be reached.
    bool Press(std::string_view pattern);

    /// The sandbox's own deeds, which the modes built on its side-bar share.
    void PlaySandbox();
    /// Drags or taps a thing out of the side-bar, out of that category if one is given, and near that point.
    void Spawn(std::string_view category = {}, std::optional<Vec2> near = {});
    void DragBody();
    void UseBody();

private:
    void Act();
    void ActAtPlay();
    void ActAway();
    void Check();
    void CheckProgress();
    void Account(double since, const std::string& place);

    /// The deliberate things, each at its own steady rate.
    void Join();
    void ChangeTime();
    void ChangeLanguage();
    void SwitchInterface();
    void ChangeMode();
    void ResizeWindow();

    void PressControl(bool fairly);
    void Pinch();
    void Upset();
    void Meddle();

    /// The mode whose scene is open, if any.
    const Mode* Current() const;
    /// "<mode> at play" while it can play, or else the scene and what stands in the way.
    std::string Place();
    /// The entities in the sandbox, and how many of them are ragdolls.
    std::pair<int, int> Crowd() const;
    /// The points at which a press would reach a usable control.
    std::vector<std::pair<Ref<SceneObject>, Vec2>> Reachable();
    /// The first control whose path fits, if a press can reach it.
    std::optional<Vec2> Reach(std::string_view pattern);
    void Down(Vec2 point);

    driver::Driver& _game;
    RandomSource _random;
    std::function<void(const std::string&)> _journal;
    const Mode* _only;
    /// The mode that it means to play, and when it moves on to another.
    const Mode* _wanted;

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
    /// The scene in which it was last, and since when the level there has gone on without an end.
    std::string _scene;
    double _levelSince = 0;
    double _lingerAway = 0;
    bool _wasAtPlay = false;

    /// Where the time went, by mode (or scene) and then by place.
    std::map<std::string, std::map<std::string, double>> _timeIn;
    std::map<std::string, int> _stuck;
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
    /// The stored record as last read, and the furthest that each mode has come in it.
    bool _watchProgress = true;
    std::string _stored;
    std::map<std::string, int> _progress;
    /// The bodies out of the mode's view, and since when.
    std::map<const RigidBody*, double> _outside;
};

}  // namespace sandlark::monkey
