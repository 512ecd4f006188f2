/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed process, and
 * that dates and GUIDs keep their formats. Tests set values through Preferences, then compare
 * three views: the value in memory, the raw file on disk and what a restart reads back. Two saves
 * in a row matter in several tests, as the first record then becomes the backup of the second.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/storage/Date.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace sandlark {
namespace {

/// While it lives, writes fail after a few bytes.
class FullDisk {
public:
    FullDisk() {
        // Without this, the signal sent for a write beyond the limit would end the test process
        // instead of letting the write fail.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. Keeping the hard one lets the destructor raise the limit
        // again without special rights.
        const rlimit tiny{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class StorageTest : public EngineTest {
protected:
    std::string Path(const std::string& suffix = "") { return options.dataDirectory + "/preferences.json" + suffix; }
    // Reads the file itself, past Preferences. A missing file gives an empty text.
    std::string Stored(const std::string& suffix = "") {
        std::ifstream file(Path(suffix));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Writes at once instead of at the end of the frame. The value stays set in memory even when
    // this returns false.
    bool Save(const std::string& text) {
        Preferences::SetString("Record", text);
        return Preferences::Flush();
    }
};

TEST_F(StorageTest, ValuesAreWrittenAtTheEndOfTheFrameAndAtShutdown) {
    Preferences::SetInt("Level", 3);
    RunFrames();
    EXPECT_EQ(Stored(), "{\"Level\":3}\n");
    Preferences::SetString("Name", "\"Ящик\"\n");
    Restart();
    EXPECT_EQ(Preferences::GetString("Name"), "\"Ящик\"\n");
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
    // A value of another type counts as absent, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("Name", -1), -1);

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("Level"));
}

TEST_F(StorageTest, ADamagedFileIsKeptUnderAFreshNameAndTheBackupTakesOver) {
    int number = 0;
    for (const std::string& damaged :
         std::vector<std::string>{"", R"({"Record": "ne)", "[1]", R"({"Record": true})", R"({"Record": 1e99})",
                                  std::string(100000, '['), std::string(100000, '[') + std::string(100000, ']')}) {
        // Saves twice in each round, so that the backup holds "old" when the main file with "new"
        // is overwritten.
        Save("old");
        Save("new");
        std::ofstream(Path()) << damaged;
        Restart();
        EXPECT_EQ(Preferences::GetString("Record"), "old");
        EXPECT_EQ(TakeErrors().size(), 1u);
        RunFrames();
        // Earlier damaged files are still there, so the number rises with each round and none is
        // replaced.
        const std::string aside = ".unreadable" + std::to_string(++number);
        EXPECT_TRUE(std::filesystem::exists(Path(aside)));
        EXPECT_EQ(Stored(aside), damaged);
        EXPECT_THAT(Stored(), testing::HasSubstr("old"));
    }
}

TEST_F(StorageTest, OneMistypedValueDoesNotCostTheOthers) {
    Save("old");
    Save("new");
    // Record is still readable, so the file is used without Level. Falling back to the backup
    // would give "old".
    std::ofstream(Path()) << R"({"Level": [], "Record": "new"})";
    Restart();
    EXPECT_EQ(Preferences::GetString("Record"), "new");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StorageTest, AFullDiskLosesNothingAndIsTriedAgainLater) {
    Save("old");
    bool saved = true;
    {
        const FullDisk full;
        saved = Save("new");
        // Long enough to include another attempt, which must not report a second error.
        RunFor(6);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Preferences::GetString("Record"), "new");
    RunFrames();
    // Space alone does not trigger a write: the next attempt comes only after its delay, within
    // the five seconds below.
    EXPECT_THAT(Stored(), testing::HasSubstr("old"));
    RunFor(5);
    EXPECT_THAT(Stored(), testing::HasSubstr("new"));
}

TEST_F(StorageTest, WithoutAUsableDirectoryValuesLiveInMemory) {
    // /dev/null is not a directory, so nothing can be created beneath it.
    options.dataDirectory = "/dev/null/data";
    Restart();
    Preferences::SetInt("Level", 3);
    RunFor(11);
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StorageTest, AKillInMidSaveLeavesTheOldOrTheNewRecord) {
    const std::string first(50000, 'a');
    const std::string second(50000, 'b');
    Save(first);
    // The delay before the kill grows from 0 to 199 * 40 = 7960 microseconds, to hit different
    // moments of a save. The long texts make each write take longer.
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            while (Save(second) && Save(first)) continue;
            // Leaves without running the exit handlers and destructors copied from the parent.
            _exit(1);
        }
        usleep(round * 40);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the parent reads.
        waitpid(child, nullptr, 0);
        Restart();
        const std::string record = Preferences::GetString("Record");
        ASSERT_TRUE(record == first || record == second);
    }
}

TEST_F(StorageTest, EachUnreadableTextIsKeptOnce) {
    std::vector<std::string> keys;
    for (const char* text : {"{bad", "{bad", "{worse"}) {
        Save(text);
        keys.push_back(Preferences::KeepUnreadable("Record"));
    }
    Restart();
    // The same text kept again returns the key it already has; a different text gets another key.
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(Preferences::GetString(keys[0]), "{bad");
    EXPECT_EQ(Preferences::GetString(keys[2]), "{worse");
}

TEST_F(StorageTest, DatesHaveOneFormatAndAnythingElseIsTheZeroDate) {
    EXPECT_EQ(Date::Now().ToText(), "2026-01-31T12:00:00Z");
    EXPECT_EQ(Date().ToText(), "0001-01-01T00:00:00Z");
    // A sum beyond the last date stops there instead of overflowing.
    EXPECT_EQ((Date::Now() + INT64_MAX).ToText(), "9999-12-31T23:59:59Z");
    const Date leapDay = Date::Parse("2024-02-29T23:59:59Z");
    EXPECT_EQ((leapDay + 1).ToText(), "2024-03-01T00:00:00Z");
    EXPECT_EQ((leapDay + 1).DayNumber() - leapDay.DayNumber(), 1);
    // One second short of a full day: 24 * 3600 - 1.
    EXPECT_EQ(leapDay - leapDay.Midnight(), 86399);
    // Some of these have the right length and fail only by a sign, a separator, hour 24 or a leap
    // day in a common year.
    for (const char* text : {"", "31.01.2026 12:00:00 ", "2026-02-29T12:00:00Z", "2026-01-31T24:00:00Z",
                             "2026-01-31T12:00:00Z!", "-026-01-31T12:00:00Z"}) {
        EXPECT_EQ(Date::Parse(text), Date()) << text;
    }
}

TEST_F(StorageTest, GuidsDifferWithinARunAndBetweenRunsOfOneSeed) {
    const std::string first = NewGuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), first);
    Restart();
    RunFor(2);
    EXPECT_NE(NewGuid(), first);
}

}  // namespace
}  // namespace sandlark
