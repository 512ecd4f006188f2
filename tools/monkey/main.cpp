/*
 * Plays one seeded game from the command line and reports how it went. Parsing fills the options,
 * the driver is built from them, and the monkey plays through that driver until the time is up or
 * a `Finding` is thrown. The finding is held as text until the picture and the reports are out,
 * then thrown again with the seed, time and scene in front.
 */
#include <fmt/core.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tools/monkey/Monkey.h"

namespace sandlark::monkey {
namespace {

// A fmt format string: the one `{}` takes the list of mode names, so a literal brace added to this
// text has to be doubled.
constexpr char Usage[] = R"(Usage: sandlark-monkey [OPTION...]
Plays the game at random and fails at the first logged error, NaN, body outside its level, dead end or lost
progress. It goes from the menu into each mode in turn, or into one alone.

  --seed N         which game to play; an even one is played by touch
  --seconds N      for how long, in the game's time; 600 unless given
  --mode NAME      play only that mode (the menu's tap game is TapGame); one of: {}
  --verbose        print each thing that it does, and at the end each control that it never pressed
  --shot FILE      save the last picture
  --scene NAME, --size WxH, --data-dir DIR, --touch   as for sandlark-drive
)";

void Main(std::span<char* const> arguments) {
    driver::DriverOptions options;
    uint64_t seconds = 600;
    std::string shot;
    bool help = false;
    bool verbose = false;
    const Mode* only = nullptr;
    app::ExtraOptions extra{.flags = {{"--help", &help}, {"--verbose", &verbose}}};
    extra.values["--seed"] = [&](const std::string& value) { options.seed = app::ParseNumber("--seed", value); };
    extra.values["--seconds"] = [&](const std::string& value) { seconds = app::ParseNumber("--seconds", value); };
    extra.values["--mode"] = [&](const std::string& value) {
        only = FindMode(value);
        if (!only) throw app::UsageError("there is no mode " + value);
    };
    extra.values["--shot"] = [&](const std::string& value) { shot = value; };
    options.game = app::ParseOptions(arguments, extra);
    // Has to follow the parsing, which sets the seed and replaces `options.game` whole. Seed 4
    // turns touch on; seed 7 leaves it as `--touch` set it.
    options.game.touch |= options.seed % 2 == 0;
    if (help) {
        std::string names;
        for (const Mode& mode : Modes()) names += (names.empty() ? "" : ", ") + std::string(mode.name);
        return fmt::print(Usage, names);
    }

    driver::Driver game(options);
    // Reads the clock and the scene anew at each call, so one lambda serves the running journal
    // and the closing line alike.
    const auto where = [&] {
        return fmt::format("seed {}, {:.2f} s, {}", options.seed, Time::RealNow(), SceneManager::CurrentName());
    };
    Monkey monkey(
        game, options.seed,
        [&](const std::string& deed) {
            if (verbose) fmt::print(stderr, "{}: {}\n", where(), deed);
        },
        only);
    std::string finding;
    try {
        monkey.PlayUntil(static_cast<double>(seconds));
    } catch (const Finding& found) {
        // Only a `Finding` is held back. Any other exception leaves at once, with no picture and
        // no summary.
        finding = found.what();
    }
    if (!shot.empty()) game.Shot(shot);
    if (verbose) {
        for (const std::string& control : monkey.Unpressed()) fmt::print(stderr, "never pressed {}\n", control);
    }
    for (const std::string& line : monkey.Summary()) fmt::print("{}\n", line);
    if (!finding.empty()) throw Finding(where() + ": " + finding);
    fmt::print("{}: nothing found\n", where());
}

}  // namespace
}  // namespace sandlark::monkey

int main(int count, char** arguments) {
    return sandlark::app::RunProgram("sandlark-monkey", [&] {
        sandlark::monkey::Main({arguments + 1, arguments + count});
    });
}
