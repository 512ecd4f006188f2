/*
 * Starts the game over damaged or extreme saved records and lets a Monkey play the modes that keep
 * their progress in the record. RecordWith splices one mode's text into an otherwise ordinary
 * record, and StartWith puts that record in a fresh data directory and restarts. The test then
 * checks whether the record was reported as unreadable, and that the mode can be played either
 * way.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Value.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/support/PlayTest.h"
#include "tools/monkey/Monkey.h"

namespace sandlark::monkey {
namespace {

using testing::HasSubstr;

class RecordTest : public PlayTest {
protected:
    /// Starts the game over a data directory that holds only that record.
    void StartWith(const std::string& record) {
        // The running game has to end before its directory is emptied, or it could still write
        // into it.
        Quit();
        std::filesystem::remove_all(options.game.dataDirectory);
        std::filesystem::create_directory(options.game.dataDirectory);
        // The record is stored as a string inside the JSON, so a broken record still leaves a
        // well-formed preferences file. The stream is a temporary: it is closed at the end of this
        // statement, before the game starts.
        std::ofstream(options.game.dataDirectory + "/preferences.json")
            << Value(Value::Members{{"GameData", record}}).ToJson();
        Start("Blank");
    }
};

/// A returning player's record in which one member stands as given.
std::string RecordWith(const std::string& member, const std::string& text) {
    // The literal ends in an opening quote which the next line closes after the member's name. The
    // text goes in unescaped, so a cut-off text makes the whole record malformed.
    return R"({"SaveVersion": 2, "SavedDateTime": "2026-01-01T00:00:00Z", "SandboxData": {"TutorialDone": true}, ")" +
           member + "\": " + text + '}';
}

TEST_F(RecordTest, WhateverAModesPartOfTheRecordSaysItsLevelCanBePlayed) {
    struct Case {
        const char* what;
        const char* text;
        bool isReadable;
    };
    // Readable means well formed and of the right types, not sensible: level -5 or 500 loads
    // without an error, while 1e30, which no int can hold, does not.
    const std::vector<Case> levels = {
        {"cut short", R"({"CurrentLevelNumber": 3, "MaxLev)", false},
        {"empty", "{}", true},
        {"of another type", R"("seven")", false},
        {"with a mistyped number", R"({"CurrentLevelNumber": "seven", "MaxLevelNumber": []})", false},
        {"huge",
         R"({"CurrentLevelNumber": 2147483647, "MaxLevelNumber": 2147483647, "RandomizedLevelNumber": 2147483647})",
         true},
        {"too huge to hold", R"({"CurrentLevelNumber": 1e30})", false},
        {"negative", R"({"CurrentLevelNumber": -5, "MaxLevelNumber": -3, "RandomizedLevelNumber": -1})", true},
        {"past the last level", R"({"CurrentLevelNumber": 500, "MaxLevelNumber": 3, "RandomizedLevelNumber": 99})",
         true},
    };
    const std::vector<Case> flight = {
        {"cut short", R"({"BestScore": 3, "LastCho)", false},
        {"of another type", "[]", false},
        {"huge", R"({"BestScore": 2147483647, "LastChoosePlayer": 2147483647})", true},
        {"negative", R"({"BestScore": -5, "LastChoosePlayer": -1})", true},
    };
    // Each mode's part of the record; the event modes keep their levels one member further in.
    const std::map<std::string_view, std::pair<std::string, bool>> parts = {
        {"ShootRagdoll", {"ShootData", true}},          {"NinjaSandlark", {"NinjaSandlarkData", true}},
        {"DestroyRagdoll", {"DestroyData", true}},      {"ArcherRagdoll", {"ArcherData", true}},
        {"RescueRagdoll", {"RescueRagdollData", true}}, {"SpearThrow", {"ThrowSpearData", true}},
        {"Halloween", {"HalloweenData", true}},         {"StackAndFight", {"StackAndFightData", true}},
        {"AngryRagdoll", {"AngryData", false}},         {"RagdollPlatformer", {"PlatformerData", false}},
        {"FlappyRagdoll", {"FlappyData", false}},
    };
    for (const Mode& mode : Modes()) {
        // The pixel phase keeps what it has in the publishing service's store, not in the record.
        if (mode.scene == "Sandbox" || mode.scene == "MainMenu" || mode.scene == "PixelAction") continue;
        // A mode added without an entry in the table stops the test here, before the lookup with
        // at() could throw.
        ASSERT_TRUE(parts.contains(mode.scene)) << "which part of the record is " << mode.name << "'s?";
        const auto& [key, isEvent] = parts.at(mode.scene);
        for (const Case& broken : mode.scene == "FlappyRagdoll" ? flight : levels) {
            SCOPED_TRACE(std::string(mode.name) + ", " + broken.what);
            const std::string text =
                isEvent ? std::string(R"({"EventLevelData": )") + broken.text + '}' : std::string(broken.text);
            const std::string record = RecordWith(key, text);
            StartWith(record);
            SceneManager::Load(std::string(mode.scene));
            game->Wait(2);
            const auto errors = TakeErrors();
            EXPECT_EQ(errors.size(), broken.isReadable ? 0u : 1u) << testing::PrintToString(errors);
            // An unreadable record has to be kept word for word under this second key, so that the
            // player's data is not lost.
            EXPECT_EQ(Preferences::GetString("GameData.unreadable"), broken.isReadable ? "" : record);

            Monkey monkey(
                *game, 1, [](const std::string&) {}, &mode);
            monkey.WatchProgress(false);
            EXPECT_TRUE(monkey.IsAtPlay()) << "a panel or window stands in the way";
            try {
                // PlayUntil takes a moment on the RealNow clock, not a length, hence the sum.
                monkey.PlayUntil(Time::RealNow() + 12);
            } catch (const Finding& finding) {
                ADD_FAILURE() << finding.what();
            }
        }
    }
}

}  // namespace
}  // namespace sandlark::monkey
