#include <fmt/core.h>

#include <ctime>
#include <random>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/host/Events.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Window.h"
#include "engine/localization/Localization.h"

namespace sandlark::app {
namespace {

constexpr char Usage[] = R"(Usage: sandlark [OPTION...]
A ragdoll physics sandbox.

  --fullscreen     fill the screen (F11 switches)
  --size WxH       the size of the window
  --touch          play as on a phone; the mouse is a finger
  --scene NAME     begin in that scene
  --data-dir DIR   keep the progress there instead of in ~/.local/share/sandlark
  --version        print the version
  --help           print this text
)";

void Play(Options options, bool fullscreen) {
    if (options.dataDirectory.empty()) options.dataDirectory = UserDataDirectory();
    EngineOptions setup = GameOptions(options);
    setup.seed = std::random_device()();
    setup.clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    setup.log = [](LogLevel level, std::string_view text) { fmt::print(stderr, "{}: {}\n", NameOf(level), text); };

    // The window outlives the engine, but opens only when the scene's name is known to be good.
    std::optional<Window> window;
    Engine engine(std::move(setup));
    OpenFirstScene(options.scene);
    const Vec2 size = options.size.value_or(Vec2{1280, 720});
    window.emplace(
        WindowOptions{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .fullscreen = fullscreen});
    Localization::SetLocale(Localization::LocaleOfEnvironment());
    Audio::OpenDevice();

    FramePacer pacer;
    while (true) {
        const double delta = pacer.WaitForFrame(engine.TargetFrameRate());
        if (!PumpEvents(*window)) return;
        // Out of sight the game stands still and costs nothing, as a phone's does in the background.
        if (!window->IsShown()) {
            AwaitEvent(100);
            continue;
        }
        engine.RunFrame(delta);
        window->Draw();
    }
}

void Main(std::span<char* const> arguments) {
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    const Options options =
        ParseOptions(arguments, {.flags = {{"--help", &help}, {"--version", &version}, {"--fullscreen", &fullscreen}}});
    if (help) {
        fmt::print(Usage);
    } else if (version) {
        fmt::print("Sandlark {}\n", SANDLARK_VERSION);
    } else {
        Play(options, fullscreen);
    }
}

}  // namespace
}  // namespace sandlark::app

int main(int count, char** arguments) {
    return sandlark::app::RunProgram("sandlark", [&] { sandlark::app::Main({arguments + 1, arguments + count}); });
}
