/*
 * Runs the engine frame by frame and feeds it input as a player's devices would. Time moves only
 * through RunFrame, by a fixed step, and the game's clock is a start time plus the seconds played.
 * The input methods put an event into InputFeed and then run one frame so that the game sees it.
 * Tap builds on these: Reach finds an object and proves that a press would get to it, then Down
 * and Up press there. Quit must come last, since it destroys the engine that the other methods
 * use.
 */
#include "tools/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/render/Camera.h"
#include "engine/scene/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"

namespace sandlark::driver {
namespace {

int64_t SecondsPlayed() {
    return static_cast<int64_t>(Time::RealNow() + 1e-6);
}

// After "@" the class name must be equal, not fit a glob.
bool Matches(const SceneObject& object, std::string_view pattern) {
    if (!pattern.starts_with('@')) return MatchesGlob(pattern, object.Path());
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return component->Class().name == pattern.substr(1); });
}

/// An icon or a caption takes no input itself: a press on it goes to the control that it lies in.
bool IsPartOfControl(const SceneObject& target, const SceneObject& hit) {
    const Ref<Control> control = target.GetComponentInParent<Control>();
    return control && &control->Object() == &hit;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "sandlark-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so `_path` is right only after this
    // call.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the directory " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // With an error code this overload reports a failure instead of throwing out of a destructor;
    // what cannot be removed is left behind.
    std::filesystem::remove_all(_path, ignored);
}

// The clock and log callbacks hold `this`, so the driver must stay where it was built. The data
// directory and the extra types have to be settled before the engine is made.
Driver::Driver(DriverOptions options)
    : _clockAtStart(options.clock), _recording(options.recording), _runFrame(std::move(options.runFrame)) {
    if (options.game.dataDirectory.empty()) options.game.dataDirectory = _scratch.emplace().Path();
    EngineOptions setup = app::GameOptions(options.game);
    if (options.registerTypes) options.registerTypes(setup.types);
    setup.assetDirectories.insert(setup.assetDirectories.begin(), options.assetDirectories.begin(),
                                  options.assetDirectories.end());
    setup.seed = options.seed;
    setup.online = !options.offline;
    setup.clock = [this] { return _clockAtStart + SecondsPlayed(); };
    setup.log = [this](LogLevel level, std::string_view text) { _log.push_back({level, std::string(text)}); };

    _engine = std::make_unique<Engine>(std::move(setup));
    // Comes before the first scene opens, so that its opening sounds are recorded too.
    if (!_recording.empty()) Audio::Record();
    app::OpenFirstScene(options.game.scene);
    RunFrame();
}

// Defined here because Window is only declared in the header. Members go in reverse order: the
// engine ends first, while the scratch directory and the log that it may still use exist.
Driver::~Driver() = default;

// A `_runFrame` that is set has to call the frame it is handed, or the game stands still.
void Driver::RunFrame() {
    const auto frame = [this] { _engine->RunFrame(1.0 / Engine::MaxFrameRate); };
    _runFrame ? _runFrame(frame) : frame();
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds give 30, 0.01 give 1 and 0.008 give none.
    for (long frames = std::lround(seconds * Engine::MaxFrameRate); frames > 0; --frames) RunFrame();
}

// Also makes the engine current, which Down, Move and Up count on before they feed input.
bool Driver::IsFinger(int finger) const {
    _engine->MakeCurrent();
    return Device::IsMobile() || finger != 0;
}

void Driver::Down(Vec2 point, int finger) {
    if (IsFinger(finger)) {
        InputFeed::BeginTouch(finger, point);
    } else {
        // The mouse goes to the point before the button is pressed, both within one frame, so the
        // press lands there.
        InputFeed::MoveMouse(point);
        InputFeed::SetMouseButton(MouseButton::Left, true);
    }
    RunFrame();
}

void Driver::Move(Vec2 point, int finger) {
    IsFinger(finger) ? InputFeed::MoveTouch(finger, point) : InputFeed::MoveMouse(point);
    RunFrame();
}

void Driver::Up(int finger) {
    IsFinger(finger) ? InputFeed::EndTouch(finger) : InputFeed::SetMouseButton(MouseButton::Left, false);
    RunFrame();
}

void Driver::Wheel(float notches) {
    _engine->MakeCurrent();
    InputFeed::TurnWheel(notches);
    RunFrame();
}

void Driver::Key(std::string_view name, bool down) {
    _engine->MakeCurrent();
    InputFeed::SetKey(name, down);
    RunFrame();
}

void Driver::Focus(bool hasFocus) {
    _engine->SetFocus(hasFocus);
    RunFrame();
}

void Driver::Resize(Vec2 pixels) {
    _engine->SetScreenSize(pixels);
    RunFrame();
}

void Driver::SetClock(int64_t unixTime) {
    _engine->MakeCurrent();
    // Shifts the start so that the clock reads `unixTime` now. After 90 seconds played, a time of
    // 1000 gives a start of 910, and 910 + 90 is 1000. No frame runs here.
    _clockAtStart = unixTime - SecondsPlayed();
}

void Driver::SetNetwork(bool reachable) {
    _engine->MakeCurrent();
    Network::SetReachable(reachable);
}

std::vector<Ref<SceneObject>> Driver::Find(std::string_view pattern) {
    _engine->MakeCurrent();
    std::vector<Ref<SceneObject>> found;
    // Starts at the root's children so that the root itself is never a match.
    for (const auto& top : SceneManager::Root().Children()) {
        top->ForEach([&](SceneObject& object) {
            if (Matches(object, pattern)) found.emplace_back(object);
        });
    }
    return found;
}

Vec2 Driver::Reach(std::string_view pattern) {
    const auto found = Find(pattern);
    const auto match = std::ranges::find_if(found, [](Ref<SceneObject> object) { return object->IsActive(); });
    if (match == found.end()) throw CommandError(fmt::format("no active object matches \"{}\"", pattern));

    SceneObject& target = **match;
    const bool isInterface = Ui::Contains(target);
    // Scrolling may move the target, so its point is read only afterwards.
    if (isInterface) Ui::ScrollIntoView(target);
    const std::optional<Vec2> point = ScreenPoint(target);
    if (!point || !Rect{{}, Device::ScreenSize()}.Contains(*point))
        throw CommandError(target.Path() + " is off screen");

    const auto hits = Ui::Pick(*point);
    // No hit is fine for an object of the world, as no interface lies over it. Otherwise the front
    // hit must be the target, something inside it or the control around it: pressing a button's
    // caption hits the button.
    if (hits.empty()) {
        if (isInterface) throw CommandError(target.Path() + " takes no input");
    } else if (!hits.front()->IsWithin(target) && !IsPartOfControl(target, *hits.front())) {
        throw CommandError(fmt::format("{} is covered by {}", target.Path(), hits.front()->Path()));
    }
    return *point;
}

void Driver::Tap(std::string_view pattern) {
    // Reach throws before any input is fed, so a failed tap runs no frame.
    Down(Reach(pattern));
    Up();
}

std::optional<Vec2> Driver::ScreenPoint(const SceneObject& object) {
    if (Ui::Contains(object)) return Ui::ScreenPoint(object);
    if (const Ref<Camera> camera = Camera::Main()) return camera->WorldToScreen(object.Position());
    return std::nullopt;
}

void Driver::Shot(const std::string& file) {
    _engine->MakeCurrent();
    const Vec2 size = Device::ScreenSize();
    if (!_window || _window->PixelSize() != size) {
        // Lets go of the old window before the new one is made, so the two never exist together.
        _window.reset();
        _window = std::make_unique<Window>(
            WindowOptions{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .offscreen = true});
    }
    _window->SavePng(file);
}

std::vector<LogLine> Driver::Quit() {
    _engine->MakeCurrent();
    if (!_recording.empty() && !(std::ofstream(_recording, std::ios::binary) << Audio::Wav(Audio::Recording(), 2)))
        throw std::runtime_error("cannot write " + _recording);
    // The sound is written while the engine still exists, and the log is taken after it ends, to
    // include the lines of the shutdown.
    _engine.reset();
    return TakeLog();
}

}  // namespace sandlark::driver
