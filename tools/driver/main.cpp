/*
 * Reads options from the command line, then plays the commands from standard input through one
 * Driver, an answer for each, until the input ends.
 */
#include <iostream>

#include "tools/driver/Commands.h"

namespace sandlark::driver {
namespace {

constexpr char Usage[] = R"(Usage: sandlark-drive [OPTION...] < COMMANDS
Plays the game on a virtual clock with no display. Each command is answered by a line of JSON.

  --data-dir DIR   keep the progress there instead of in a fresh temporary directory
  --scene NAME     begin in that scene
  --size WxH       the size of the screen; 1920x1080 unless given
  --seed N         of the random numbers
  --touch          play as on a phone
  --clock TIME     the date and time at the start, like 2026-01-31T12:00:00Z
  --offline        start with the network out of reach
  --assets DIR     look there for assets first, as for the scenes in tests/assets
  --record FILE    write what is heard there at the end, as a WAV file

Commands: wait S, down X Y [FINGER], move X Y [FINGER], up [FINGER], wheel N, key NAME down|up,
focus on|off, tap PATTERN, find PATTERN, clock TIME, network on|off, size W H, shot FILE.png
)";

void Main(std::span<char* const> arguments) {
    DriverOptions options;
    bool help = false;
    // Options in the usage text without an entry in `extra` are left to app::ParseOptions.
    app::ExtraOptions extra{.flags = {{"--help", &help}, {"--offline", &options.offline}}};
    extra.values["--seed"] = [&](const std::string& value) { options.seed = app::ParseNumber("--seed", value); };
    extra.values["--clock"] = [&](const std::string& value) { options.clock = ParseTime(value); };
    // May be given more than once; the directories keep their order.
    extra.values["--assets"] = [&](const std::string& value) { options.assetDirectories.push_back(value); };
    extra.values["--record"] = [&](const std::string& value) { options.recording = value; };
    // The handlers above write into `options` during this call, so the driver can be built only
    // after it.
    options.game = app::ParseOptions(arguments, extra);
    if (help) {
        std::cout << Usage;
        return;
    }

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. std::endl flushes, so a program at the other end of a pipe
        // can read each answer before it sends the next command.
        if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << Answer(driver, line) << std::endl;
    }
    // Holds only lines logged since the last answer. Errors go to standard error, which keeps
    // standard output pure JSON.
    for (const auto& [level, text] : driver.Quit()) {
        if (level == LogLevel::Error) std::cerr << "Error: " << text << '\n';
    }
}

}  // namespace
}  // namespace sandlark::driver

int main(int count, char** arguments) {
    return sandlark::app::RunProgram("sandlark-drive", [&] {
        // Leaves out the first argument, the program's own name.
        sandlark::driver::Main({arguments + 1, arguments + count});
    });
}
