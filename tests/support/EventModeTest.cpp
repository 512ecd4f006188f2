/*
 * Prepares a saved record for an event mode, opens its scene and follows the play to its end.
 * OpenLevel goes through OpenWith, which writes the record to the preferences before the scene
 * loads; Stored reads the same entry back. Replay instead feeds a script to the running driver,
 * line by line.
 */
#include "tests/support/EventModeTest.h"

#include <fstream>

#include "core/save/GameDataFactory.h"
#include "engine/assets/Value.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "tools/driver/Commands.h"

namespace sandlark {

// Gives a reference into the record, so the caller can fill or clear the mode's part, and it lasts
// only as long as the record. Scenes match by prefix, except NinjaSandlark, which needs its exact
// name.
std::optional<core::DefaultData>& EventModeTest::ModeRecord(core::GameData& record, std::string_view scene) {
    if (scene.starts_with("Shoot")) return record.ShootData;
    if (scene.starts_with("Destroy")) return record.DestroyData;
    if (scene == "NinjaSandlark") return record.NinjaSandlarkData;
    if (scene.starts_with("Archer")) return record.ArcherData;
    if (scene.starts_with("Rescue")) return record.RescueRagdollData;
    if (scene.starts_with("StackAndFight")) return record.StackAndFightData;
    if (scene.starts_with("Spear")) return record.ThrowSpearData;
    if (scene.starts_with("Halloween")) return record.HalloweenData;
    throw std::invalid_argument("no event mode record for the scene " + std::string(scene));
}

// The slingshot and platformer are picked out first because ModeRecord throws for their scenes.
// The record must already hold the mode's data, as the value is dereferenced here.
core::LevelProgress& EventModeTest::LevelsOf(core::GameData& record, std::string_view scene) {
    if (scene.starts_with("Angry")) return *record.AngryData;
    if (scene.starts_with("RagdollPlatformer")) return *record.PlatformerData;
    return *ModeRecord(record, scene)->EventLevelData;
}

void EventModeTest::OpenLevel(const std::string& scene, int level, int maxLevel) {
    OpenWith(scene, [&](core::GameData& record) {
        core::LevelProgress& levels = LevelsOf(record, scene);
        levels.CurrentLevelNumber = level;
        if (maxLevel > 0) levels.MaxLevelNumber = maxLevel;
    });
}

void EventModeTest::OpenWith(const std::string& scene, const std::function<void(core::GameData&)>& change,
                             float settleSeconds) {
    // The blank scene gets the engine running, which the asset and the preferences need, before
    // the scene under test can read the record.
    Start("Blank");
    core::GameData record = Resources::LoadAsset<core::ScriptableGameDataFactory>("DefaultGameData")->GameData();
    record.SavedDateTime = "2026-01-01";
    record.SandboxData->TutorialDone = true;
    // The change comes after the preset date and tutorial flag, so a test can override both.
    change(record);
    Preferences::SetString("GameData", Fields::Of(record).Write().ToJson());
    SceneManager::Load(scene);
    game->Wait(settleSeconds);
}

core::GameData EventModeTest::Stored() {
    core::GameData record;
    Fields::Of(record).Read(Value::Parse(Preferences::GetString("GameData"), "GameData"), {.lenient = true});
    return record;
}

// A failed ASSERT leaves only this function, so the caller's next lines still run. A logged error
// is an EXPECT, and the script goes on after it.
void EventModeTest::Replay(const std::filesystem::path& script) {
    std::ifstream in(script);
    ASSERT_TRUE(in) << "cannot read " << script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped blank and comment lines count too, so the number in a message is the line in the
        // script.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const Value answer = Value::Parse(driver::Answer(*game, line), "answer");
        ASSERT_TRUE(answer["ok"].AsBool())
            << script.filename() << ':' << number << ' ' << line << ": " << answer["error"].AsText();
        for (const Value& entry : answer["log"].AsList()) {
            EXPECT_NE(entry["level"].AsText(), "error")
                << script.filename() << ':' << number << ' ' << entry["text"].AsText();
        }
    }
}

bool EventModeTest::AwaitEnd(float seconds) {
    // The wait goes in whole seconds, rounded up: 2.5 waits at most 3. A panel that is already up
    // ends it at once.
    for (float waited = 0; waited < seconds && !ShowsWon() && !ShowsFailed(); ++waited) game->Wait(1);
    return ShowsWon() || ShowsFailed();
}

std::filesystem::path ReplayDirectory() {
    return SANDLARK_SOURCE_DIR "/tests/assets/replays";
}

}  // namespace sandlark
