#pragma once

#include "tools/driver/Driver.h"

namespace sandlark::monkey {

/// The game did something that it never should.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A player who does everything at random through the driver and watches for what must never happen.
/// The same seed plays the same game.
class Monkey {
public:
    /// `journal` is told each thing that it does.
    Monkey(driver::Driver& game, uint64_t seed, std::function<void(const std::string&)> journal);

    /// Plays until that much time has passed in all, or throws a `Finding`.
    void PlayUntil(double seconds);

private:
    void Act();
    void Check();

    void PressControl(int tries);
    void Spawn();
    void DragBody();
    void UseBody();
    void JoinBodies();
    void Pinch();
    void Upset();

    /// The points at which a press would reach a usable control.
    std::vector<std::pair<Ref<SceneObject>, Vec2>> Reachable();
    Vec2 AnyPoint();
    /// The screen point of some body in view, or else any point.
    Vec2 AnyBody();
    /// Presses at `from`, moves to `to` and releases.
    void Stroke(Vec2 from, Vec2 to);
    void Tap(Vec2 point);
    bool Chance(float probability) { return _random.Range(0.f, 1.f) < probability; }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    driver::Driver& _game;
    RandomSource _random;
    std::function<void(const std::string&)> _journal;
    double _lastTimeWithControls = 0;
};

}  // namespace sandlark::monkey
