/*
 * Replays recorded winning inputs, one parameterized case for each recording. The cases come from
 * a directory scan that runs before the tests do, so the file tree decides which of them exist.
 * Each case opens its level, feeds in the script, waits for the end and then reads the stored game
 * data to see that the win moved the player on by a level.
 */
#include <algorithm>

#include "tests/support/EventModeTest.h"

namespace sandlark {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

struct Recording {
    std::string scene;
    int level = 0;
    std::filesystem::path script;
};

void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.script.filename() << " of " << recording.scene;
}

/// Every recorded winning input; under the sanitizers, a few of each mode.
std::vector<Recording> Recordings() {
    std::vector<Recording> found;
    if (!std::filesystem::is_directory(ReplayDirectory())) return found;
    for (const auto& mode : std::filesystem::directory_iterator(ReplayDirectory())) {
        for (const auto& file : std::filesystem::directory_iterator(mode.path())) {
            // The file name is the level number: 01.txt gives 1. std::stoi throws on a name that
            // does not start with a number.
            const int level = std::stoi(file.path().stem().string());
            // Under the sanitizers levels 1, 10, 19 and so on remain.
            if (!sanitized || level % 9 == 1) found.push_back({mode.path().filename().string(), level, file.path()});
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the cases in the same order from
    // run to run.
    std::ranges::sort(found, {}, [](const Recording& recording) { return recording.script; });
    return found;
}

class LevelReplayTest : public EventModeTest, public testing::WithParamInterface<Recording> {};
// A build may hold no recording that it runs.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplayTest);

TEST_P(LevelReplayTest, TheRecordedInputWinsTheLevel) {
    const Recording& recording = GetParam();
    OpenLevel(recording.scene, recording.level);
    Replay(recording.script);
    ASSERT_TRUE(AwaitEnd(30)) << "the level never ended";
    ASSERT_TRUE(ShowsWon()) << "the level was lost";
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    core::GameData stored = Stored();
    EXPECT_EQ(LevelsOf(stored, recording.scene).CurrentLevelNumber, recording.level + 1) << "the win was not kept";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplayTest, testing::ValuesIn(Recordings()),
                         [](const testing::TestParamInfo<Recording>& info) {
                             return info.param.scene + "_" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace sandlark
