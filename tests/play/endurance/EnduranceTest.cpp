/*
 * Checks what shows only over time: that a seed repeats a run exactly, that clearing and switching
 * scenes give back what they took, and that odd stored records still let the game be played. The
 * leak tests compare a census of live things after one round with the same census after later
 * rounds. The first round is the baseline, and not the state before it, because shared resources
 * loaded on the way are meant to stay. The heap is compared with a margin, the census exactly.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>

#include "core/save/GameDataFactory.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SlotPool.h"
#include "engine/storage/Preferences.h"
#include "tests/support/SandboxTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count, from its allocator's interface.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sandlark {
namespace {

class EnduranceTest : public SandboxTest {
protected:
    /// How much of everything there is; what is tracked includes every object and component.
    static std::string Census() {
        Engine& engine = Engine::Current();
        // The counts are joined into one string so that a single comparison covers them all and a
        // failure prints every one.
        return fmt::format("{} tracked, {} bodies, {} routines, {} tweens", engine.Slots().LiveCount(),
                           Physics::BodyCount(), engine.Routines().Count(), Tweens::Count());
    }

    static std::string Poses() {
        std::string poses;
        SceneManager::Root().ForEach([&](SceneObject& object) {
            // `fmt` writes the shortest text that reads back as the same float, so equal text
            // means equal poses to the last bit, with no tolerance.
            poses += fmt::format("{} {} {} {}\n", object.Name(), object.Position().x, object.Position().y,
                                 object.Rotation());
        });
        return poses;
    }

    void LeaveMenuForSandbox() {
        game->Wait(0.5f);
        if (Shows("Hud/Calendar")) Tap("*/Calendar/Card/Close");
        Tap("*/SandboxGameButton", 1.5f);
    }

    /// Something of every kind, armed, dressed, shot at and blown up.
    void MakeAMess() {
        // The places are drawn at random, so the seed decides them. That is also how another seed
        // comes to a different state.
        for (const char* name : {"Cop", "Soldier", "Grandpa"}) Spawn(name, {Random::Range(-2.f, 2.f), -2.5f});
        for (const char* name : {"Katana", "CopHat", "Crossbow", "HealSyringe", "BigMachineGun", "Box", "Block5",
                                 "Motocycle", "FireworkBox", "Granade"}) {
            Spawn(name, {Random::Range(-2.f, 2.f), -1});
        }
        game->Wait(3);
    }
};

TEST_F(EnduranceTest, TheSameSeedAndInputGiveTheSameState) {
    const auto play = [&](uint64_t seed) {
        options.seed = seed;
        // Forgets the directory of the run before, so that nothing it saved can feed into this
        // one.
        options.game.dataDirectory.clear();
        StartSandbox();
        MakeAMess();
        return Poses();
    };
    const std::string first = play(7);
    // The strings are compared inside `EXPECT_TRUE` to keep a failure from printing every pose in
    // the scene twice.
    EXPECT_TRUE(play(7) == first);
    EXPECT_FALSE(play(8) == first);
}

TEST_F(EnduranceTest, ClearAllLeavesNothingBehind) {
    StartSandbox();
    const auto clearAndCount = [&] {
        Tap("*/CleanAll", 4);
        return Census();
    };
    SetSideBarOpen(true);
    // Counted with the side-bar already open, since its state would otherwise be part of the
    // difference.
    const size_t objects = game->Find("*").size();
    MakeAMess();
    // The first round also opens pages and loads what is shared, which stays.
    const std::string after = clearAndCount();
    EXPECT_EQ(game->Find("*").size(), objects);
    EXPECT_EQ(Physics::BodyCount(), 0);

    MakeAMess();
    EXPECT_EQ(clearAndCount(), after);
}

TEST_F(EnduranceTest, SwitchingScenesLeavesNothingBehind) {
    StartSandbox();
    const auto leaveAndReturn = [&] {
        Spawn("Soldier", {0, -2.5f});
        Tap("*/Home");
        EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
        LeaveMenuForSandbox();
        return Census();
    };
    game->Wait(16);  // The first save, without which the menu takes the player for a new one.
    const std::string first = leaveAndReturn();
    for (int round = 0; round < 3; ++round) EXPECT_EQ(leaveAndReturn(), first);
}

/// The bytes that the program has taken from the heap and not given back, as its allocator counts them.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // `mallinfo2` counts in `size_t`, so the figure does not wrap at 2 GB as the `int` fields of
    // `mallinfo` would.
    return mallinfo2().uordblks;
#endif
}

TEST_F(EnduranceTest, AHundredSwitchesBetweenAllScenesLeaveNothingBehind) {
    Start("Blank");
    core::GameData record = Resources::LoadAsset<core::ScriptableGameDataFactory>("DefaultGameData")->GameData();
    // The date and the finished tutorial make this the record of a returning player, and it is
    // written before the menu is first loaded.
    record.SavedDateTime = "2026-01-01T00:00:00Z";
    record.SandboxData->TutorialDone = true;
    Preferences::SetString("GameData", Fields::Of(record).Write().ToJson());
    const std::vector<std::string> scenes = {"MainMenu",       "Sandbox",       "ShootRagdoll",  "NinjaSandlark",
                                             "DestroyRagdoll", "ArcherRagdoll", "RescueRagdoll", "SpearThrow",
                                             "Halloween",      "StackAndFight", "AngryRagdoll",  "FlappyRagdoll"};
    const auto visit = [&](const std::string& scene) {
        SceneManager::Load(scene);
        game->Wait(1);
        // A failed assertion leaves only this lambda, and the visits after it go on.
        ASSERT_EQ(SceneManager::CurrentName(), scene);
    };
    // The first round loads what the scenes share, which stays.
    for (const std::string& scene : scenes) visit(scene);
    visit("Blank");
    const std::string before = Census();
    const size_t heap = HeapInUse();

    // With twelve scenes this is eight full rounds and four more. "Blank" is visited afterwards so
    // that both censuses are taken in the same scene.
    for (int switches = 0; switches < 100; ++switches) visit(scenes[switches % scenes.size()]);
    visit("Blank");
    EXPECT_EQ(Census(), before);
    // A fiftieth is 2 percent: from 200 MB the heap may grow by less than 4 MB over all the
    // switches.
    EXPECT_LT(HeapInUse(), heap + heap / 50) << "the heap grew from " << heap;
}

TEST_F(EnduranceTest, WhateverIsStoredTheGameCanBePlayed) {
    const auto saved = [](const std::string& members) {
        return R"({"SaveVersion": 2, "SavedDateTime": "2026-01-01T00:00:00Z", )" + members + '}';
    };
    // The flag says whether the record can be read. Broken JSON, a section of the wrong kind and a
    // number too large for its field make it unreadable; null sections, unknown members and
    // extreme values that still fit do not.
    const std::pair<std::string, bool> records[] = {
        {R"({"SaveVersion": 2, "SandboxDa)", false},
        {std::string(100'000, '['), false},
        {saved(R"("SandboxData": 5)"), false},
        {saved(R"("RouletteScore": 1e30)"), false},
        {saved(R"("SandboxData": null, "SoundData": null, "DailyRewardData": null, "Future": 1)"), true},
        {saved(R"("RouletteScore": -2147483648, "SoundData": {"SoundValue": -1e20})"), true},
        {saved(R"("DailyRewardData": {"LastClaimData": "soon", "DailyRewardItemDataList": []})"), true},
        {saved(R"("SandboxData": {"TutorialDone": true, "BalloonOpenDate": "", "UnblockItems": ["", "Moon"],
                  "GameModeTimerDataList": {"LastTimeSaved": 2147483647}})"),
         true},
    };
    for (const auto& [record, isReadable] : records) {
        // Cuts the trace short, as one record is 100,000 brackets long.
        SCOPED_TRACE(record.substr(0, 150));
        // The game is shut before its directory is wiped, so that it cannot write there
        // afterwards.
        Quit();
        std::filesystem::remove_all(options.game.dataDirectory);
        std::filesystem::create_directory(options.game.dataDirectory);
        std::ofstream(options.game.dataDirectory + "/preferences.json")
            << Value(Value::Members{{"GameData", record}, {"PlayTime", "long"}, {"Language", 3}}).ToJson();

        Start();
        if (isReadable) LeaveMenuForSandbox();
        game->Wait(1.5f);
        EXPECT_TRUE(Spawn("Cop", {0, -2.5f}, 1));
        EXPECT_EQ(TakeErrors().empty(), isReadable);
        // An unreadable record is kept word for word under a second key and logs an error. A
        // readable one does neither.
        EXPECT_TRUE(Preferences::GetString("GameData.unreadable") == (isReadable ? "" : record));
    }
}

}  // namespace
}  // namespace sandlark
