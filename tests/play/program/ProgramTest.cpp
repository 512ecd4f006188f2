/*
 * Checks the program from outside and from within. The first test runs the built executables
 * through a shell and compares exit code and printed text. The second hands command lines straight
 * to the driver's answer function on a running game and reads the parsed replies. Both feed in bad
 * input and expect a refusal in words.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "tests/support/PlayTest.h"
#include "tools/driver/Commands.h"

namespace sandlark {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs a shell command in the build directory.
Outcome Shell(const std::string& command) {
    // Two steps up from the test binary: /b/tests/play gives /b, so the binary must sit one
    // directory below the build directory.
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The braces make both redirections cover the whole command, and the && keeps it from running
    // when cd fails.
    FILE* pipe = popen(("cd '" + build + "' && { " + command + "; } 2>&1 </dev/null").c_str(), "r");
    std::string output;
    // An int keeps EOF apart from the byte 0xFF. Reading to the end comes before pclose, since
    // closing the pipe early would cut off a child still writing.
    for (int byte; (byte = fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramGlTest, BadInputGivesAMessageThatNamesItAndAnExitCode) {
    const driver::TemporaryDirectory scratch;
    std::filesystem::create_directory(scratch.Path() + "/scenes");
    // The temporary stream closes at the semicolon, so the file is complete before a command reads
    // it.
    std::ofstream(scratch.Path() + "/scenes/Bad.json") << R"({"children": {"Rock": {"rotation": "left"}}})";

    const struct {
        std::string command;
        int exitCode;
        std::string message;
    } cases[] = {
        {"./sandlark --version", 0, "Sandlark 0."},
        {"./sandlark --help", 0, "--fullscreen"},
        {"./sandlark --sideways", 2, "unknown option --sideways"},
        {"./sandlark --size 12", 2, "--size takes"},
        {"./sandlark --data-dir", 2, "--data-dir needs a value"},
        {"./sandlark --scene Moon --data-dir " + scratch.Path(), 2, "no scene \"Moon\""},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ./sandlark --data-dir " + scratch.Path(), 1, "display"},
        {"./sandlark-drive --scene Bad --assets " + scratch.Path(), 1, "scenes/Bad.json: /children/Rock/rotation"},
    };
    for (const auto& [command, exitCode, message] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.exitCode, exitCode) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message)) << command;
    }
}

using DriverTest = PlayTest;

TEST_F(DriverTest, AnswersEachCommandAndSurvivesBadOnes) {
    Start("Sandbox");
    const auto ask = [&](const std::string& line) { return Value::Parse(driver::Answer(*game, line), "the answer"); };

    const Value found = ask("find @Camera");
    EXPECT_TRUE(found["ok"].AsBool());
    EXPECT_EQ(found["scene"].AsText(), "Sandbox");
    ASSERT_EQ(found["objects"].AsList().size(), 1);
    EXPECT_EQ(found["objects"].AsList()[0]["screen"].AsList()[0].AsFloat(), 960);

    // These lines all go to one game, so the good command after the loop also shows that no
    // refusal left it unusable.
    for (const char* line : {"jump", "wait", "wait -1", "down 1", "up 0 0", "focus maybe", "clock noon", "tap Nothing",
                             "tap */Ceiling", "size 1200", "size 0 900", "size 1200 nan"}) {
        const Value answer = ask(line);
        EXPECT_FALSE(answer["ok"].AsBool()) << line;
        EXPECT_FALSE(answer["error"].AsText().empty()) << line;
    }

    EXPECT_TRUE(ask("size 1200 900")["ok"].AsBool());
    // The middle of the new width, 1200 / 2.
    EXPECT_EQ(ask("find @Camera")["objects"].AsList()[0]["screen"].AsList()[0].AsFloat(), 600);
}

}  // namespace
}  // namespace sandlark
