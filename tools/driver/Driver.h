#pragma once

#include <functional>

#include "app/Game.h"

namespace sandlark {
class Window;
}

namespace sandlark::driver {

/// A command could not be carried out; the game goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    app::Options game;
    uint64_t seed = 1;
    /// Seconds since 1970 UTC; 2026-01-31 12:00 unless set.
    int64_t clock = 1769860800;
    /// Starts with the network out of reach.
    bool offline = false;
    /// Searched before the game's own.
    std::vector<std::string> assetDirectories;
    /// Adds component types that only those assets use.
    void (*registerTypes)(TypeRegistry&) = nullptr;
    /// A WAV file to which the sound that was mixed goes at the end, as a device would have played it.
    std::string recording;
    /// Runs each frame in place of the driver, as a benchmark does that times them; unset, a frame just runs.
    std::function<void(const std::function<void()>& frame)> runFrame;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

/// A directory that is removed, with all that is in it, when this ends.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// The whole game on a virtual clock with no display, played only through real input. Points are screen pixels from
/// the bottom left. Every input is followed by one frame; without a touch screen, finger 0 is the mouse.
class Driver {
public:
    /// Runs the first frame.
    explicit Driver(DriverOptions options);
    ~Driver();

    void RunFrame();
    /// Real seconds, at 60 frames a second.
    void Wait(float seconds);

    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    void Wheel(float notches);
    void Key(std::string_view name, bool down);
    void Focus(bool hasFocus);
    void Resize(Vec2 pixels);
    void SetClock(int64_t unixTime);
    void SetNetwork(bool reachable);

    /// The objects, inactive ones too, whose path fits a glob; or, for "@Name", that have a component of that class.
    std::vector<Ref<SceneObject>> Find(std::string_view pattern);
    /// Scrolls the first active match into view and gives the point at which a player could press it.
    Vec2 Reach(std::string_view pattern);
    void Tap(std::string_view pattern);
    /// None for an object of the world when the scene has no camera.
    static std::optional<Vec2> ScreenPoint(const SceneObject& object);

    void Shot(const std::string& file);
    /// The lines since the last call.
    std::vector<LogLine> TakeLog() { return std::exchange(_log, {}); }
    /// Ends the game in order, and gives the last lines. Nothing else may follow.
    std::vector<LogLine> Quit();

private:
    bool IsFinger(int finger) const;

    std::vector<LogLine> _log;
    int64_t _clockAtStart;
    std::string _recording;
    std::function<void(const std::function<void()>&)> _runFrame;
    std::optional<TemporaryDirectory> _scratch;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Engine> _engine;
};

}  // namespace sandlark::driver
