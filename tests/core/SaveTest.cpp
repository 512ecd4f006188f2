/*
 * Runs real scenes to check how a player's record is loaded, saved, replaced when it cannot be
 * used, and merged with another. Entering the Sandbox scene makes its root hand out the record;
 * saving writes that record as JSON to Preferences under "GameData", and a restart followed by a
 * new entry shows what a later run would read. Until something is stored, each entry returns the
 * same default record, so changes last without a save. Once a text is stored, entering reads that
 * text, so a record must be fetched anew after an entry that follows a save.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <set>

#include "core/analytics/GameModeTimer.h"
#include "core/bootstrap/CompositeRoot.h"
#include "core/save/GameDataFactory.h"
#include "core/save/RemoteSave.h"
#include "core/save/TutorText.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/core/CoreTest.h"

namespace sandlark::core {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Wires nothing but the play-time counter.
class BareRoot final : public CompositeRoot {
public:
    using CompositeRoot::ProgressService;
    using CompositeRoot::SaveLoadService;
    using CompositeRoot::SceneLoader;

private:
    // Runs after the record is in place, since the timer is handed the milestone list inside it
    // and counts straight into the record that Save writes.
    void InitializeInfrastructure() override {
        ApplyCommonSettings();
        // The list may be absent, as in a sparse stored record; the timer is still constructed
        // then and creates no list of its own.
        auto& milestones = ProgressService().GameData().SandboxData->GameModeTimerDataList;
        Object().AddComponent<GameModeTimer>()->Construct("sandbox", milestones, SaveLoadService());
    }
};

class SaveTest : public CoreTest<BareRoot> {
protected:
    // Both scenes are written before a test can load one. MainMenu is empty because only its name
    // is looked at.
    SaveTest() {
        WriteAsset("scenes/MainMenu.json", R"({"children": {}})");
        WriteAsset("scenes/Sandbox.json", R"({"children": {
            "Root": {"components": {"BareRoot": {"dataFactory": "DefaultGameData"}, "TimeTracker": {}}}}})");
    }

    /// Opens the scene anew and gives the record that it plays on.
    GameData& Enter() {
        SceneManager::Load("Sandbox");
        RunFrames();
        return Root().ProgressService().GameData();
    }
    // The text must be stored before the scene loads, because the record is read on the way into
    // the scene.
    GameData& EnterWith(const std::string& stored) {
        Preferences::SetString("GameData", stored);
        return Enter();
    }
    BareRoot& Root() { return *Find<BareRoot>("Root"); }
    void Save() { Root().SaveLoadService().Save(); }
    // Parses what is stored, not the record in memory, so a test can tell a change that was saved
    // from one that was only made.
    static Value Stored() { return Value::Parse(Preferences::GetString("GameData"), "stored"); }
    static std::string TextOf(GameData& record) { return Fields::Of(record).Write().ToJson(); }
};

// The scale of zero stops game time, so the second switch can only come about if the loader's wait
// runs on real time. The callback has already run when Load returns, while the scene changes
// between 0.25 and 0.35 seconds later.
TEST_F(SaveTest, BootGoesToTheMenuAndAPausedGameStillSwitchesScenes) {
    SceneManager::Load("Boot");
    RunFrames();
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");

    Enter();
    Time::SetScale(0);
    bool started = false;
    Root().SceneLoader().Load(Scenes::MainMenu, [&] { started = true; });
    EXPECT_TRUE(started);
    RunFor(0.25f);
    EXPECT_EQ(SceneManager::CurrentName(), "Sandbox");
    RunFor(0.1f);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
}

TEST_F(SaveTest, ANewPlayerPlaysOnTheDefaultRecordItself) {
    GameData& record = Enter();
    EXPECT_FALSE(Root().SaveLoadService().HasSaves());
    EXPECT_EQ(record.SavedDateTime, "");
    EXPECT_EQ(record.SandboxData->BalloonOpenDate, "2026-01-31T12:00:00Z");
    EXPECT_EQ(record.AngryData->MaxLevelNumber, 35);
    EXPECT_EQ(record.NinjaSandlarkData->CurrentLevelNumber(), 1);
    EXPECT_EQ(record.FlappyData->FlappyPointsList->FlappyPointDataList.front().PointsString, "reached_5_points");
    EXPECT_FALSE(record.DailyRewardData->IsClaimedByType(DailyRewardType::DaySevenReward));

    // No save lies between the two entries, so the 7 can only come back if both give out one and
    // the same record.
    record.RouletteScore = 7;
    EXPECT_EQ(Enter().RouletteScore, 7);
}

TEST_F(SaveTest, ASaveSurvivesARestartWithItsMembersInOrder) {
    GameData& record = Enter();
    record.SandboxData->UnblockItems = {"Box"};
    record.SandboxData->SetStepData(TutorText::SeventhStep);
    // GetData is handed the save service and saves by itself here, which accounts for the first of
    // the two success lines expected below; entering the scene alone logs none.
    record.SandboxData->TimerUnlockableDataList->GetData("AK47", Root().SaveLoadService()).TimeSpent = 9;
    // Read after the save within GetData and before the explicit one, so the comparison shows that
    // a single save renews the id.
    const std::string firstId = record.SaveGUI;
    // 0.1 has no exact binary form, so equal text after the restart also shows that a float comes
    // through writing and reading unchanged.
    record.SoundData->SoundValue = 0.1f;
    Save();
    EXPECT_NE(record.SaveGUI, firstId);
    EXPECT_EQ(record.SavedDateTime, "2026-01-31T12:00:00Z");
    EXPECT_THAT(log, ElementsAre("Local save success!", "Local save success!"));
    // Taken after Save, which itself changes SaveGUI and SavedDateTime; text taken earlier could
    // not match the stored record.
    const std::string saved = TextOf(record);

    Restart();
    EXPECT_EQ(TextOf(Enter()), saved);
    // Walks the members in stored order, so the joined string pins down their order as well as
    // their names. Adding, renaming or moving a field of the record changes it.
    const Value stored = Stored();
    std::string keys;
    for (const Value::Member& member : stored.AsObject()) keys += member.key + ' ';
    EXPECT_EQ(keys,
              "PlatformerData SandboxData FlappyData AngryData SoundData SavedDateTime UnlockingGameModeData "
              "DailyRewardData SaveVersion SaveGUI ShootData DestroyData ArcherData RouletteScore RescueRagdollData "
              "HalloweenData ThrowSpearData StackAndFightData NinjaSandlarkData ");
    EXPECT_TRUE(stored["SandboxData"]["SeventhStep"].AsBool());
    EXPECT_EQ(stored["DailyRewardData"]["DailyRewardItemDataList"].AsList()[0]["DailyRewardType"].AsInt(), 1);
}

TEST_F(SaveTest, AFailedWriteIsAnErrorAndNoSuccess) {
    Enter();
    std::filesystem::remove_all(options.dataDirectory);
    // With the directory replaced by a link to /dev/null, every path below it fails because the
    // parent is no directory. That holds for the root user too, whom missing write permission
    // would not stop.
    std::filesystem::create_symlink("/dev/null", options.dataDirectory);
    Save();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_THAT(log, testing::Not(Contains("Local save success!")));
    // Removes the link itself, not the device it points to.
    std::filesystem::remove(options.dataDirectory);
}

// A record with no version and one with version 1 are both replaced, while versions 2 and 3 are
// read in other tests. So the limit lies at 2, and a higher number is no reason to refuse a
// record.
TEST_F(SaveTest, AnOutdatedRecordIsReplacedAndKeptAsideWithAWarning) {
    for (const char* text : {R"({"RouletteScore": 50})", R"({"SaveVersion": 1, "RouletteScore": 50})"}) {
        SCOPED_TRACE(text);
        // Clears the text kept aside in the round before, as well as the stored record, so that
        // each round proves its own copy and its own warning.
        Preferences::DeleteAll();
        log.clear();
        const GameData& record = EnterWith(text);
        EXPECT_EQ(record.RouletteScore, 0);
        EXPECT_EQ(record.SaveVersion, 2);
        EXPECT_THAT(log, Contains(HasSubstr("replaced by a new one and kept as \"GameData.unreadable\"")));
        Save();
        // The second save guards the kept text: if every save moved the previous record aside, the
        // new record would now overwrite the old one there.
        Save();
        Restart();
        EXPECT_EQ(Preferences::GetString("GameData.unreadable"), text);
        EXPECT_EQ(Stored()["RouletteScore"].AsInt(), 0);
    }
}

// Unknown members are skipped, and a higher version is accepted. A part that is null or missing is
// filled in where scenes rely on it: sound gets 0.75 and the platformer 10 levels.
// DailyRewardData, in contrast, stays empty, so code that uses it has to allow for that.
TEST_F(SaveTest, ASparseRecordGetsWhatScenesCountOn) {
    GameData& record = EnterWith(R"({"SaveVersion": 3, "RouletteScore": 50, "FromALaterVersion": [1],
        "SoundData": null, "ShootData": {}, "SandboxData": {"TutorialDone": true, "Other": 1}})");
    EXPECT_EQ(record.RouletteScore, 50);
    EXPECT_TRUE(record.SandboxData->TutorialDone);
    EXPECT_EQ(record.SoundData.value().SoundValue, 0.75f);
    EXPECT_EQ(record.PlatformerData.value().MaxLevelNumber, 10);
    EXPECT_EQ(record.ShootData->CurrentLevelNumber(), 0);
    EXPECT_FALSE(record.DailyRewardData);
    // Long enough for the timer to be at work, which shows that it does not create the missing
    // list.
    RunFor(16);
    EXPECT_FALSE(record.SandboxData->GameModeTimerDataList);
}

TEST_F(SaveTest, AnUnreadableRecordIsKeptAndTheGameGoesOn) {
    // Nests 100,000 arrays, so a parser that calls itself for each level without a limit would run
    // out of stack instead of reporting an error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In turn: a text cut off within a key, a list in place of an object, a string for a number, a
    // number beyond the 32-bit range, a reward type that is not accepted, and the deep nesting.
    // The reward text has no version either, yet it counts as unreadable and not as outdated.
    const std::vector<std::string> texts = {
        R"({"SaveVersion": 2, "Roul)",
        "[]",
        R"({"SaveVersion": 2, "RouletteScore": "many"})",
        R"({"SaveVersion": 2, "RouletteScore": 99999999999})",
        R"({"DailyRewardData": {"DailyRewardItemDataList": [{"DailyRewardType": 8}]}})",
        R"({"SaveVersion": 2, "RouletteScore": )" + deep + "}"};
    for (const std::string& text : texts) {
        // Keeps the 200,000 brackets of the last text out of a failure message.
        SCOPED_TRACE(text.substr(0, 80));
        Preferences::DeleteAll();
        EXPECT_EQ(EnterWith(text).RouletteScore, 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
        // The next scene, before anything is saved, starts afresh as well without reading it again.
        EXPECT_EQ(Enter().RouletteScore, 0);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // Saving overwrites "GameData", so from here on the copy kept aside is the only place
        // where the player's old text survives.
        Save();
        EXPECT_EQ(Preferences::GetString("GameData.unreadable"), text);
    }
}

TEST_F(SaveTest, ARootWithoutTheDefaultRecordSaysSo) {
    Build(R"({"Root": {"components": {"BareRoot": {}}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dataFactory")));
}

// Counting starts from the stored 100. After 19.5 seconds the total is still below 120, so the
// stored value has not moved; one second more passes the two-minute mark. The test does not call
// Save after that, so the 120 read on the next entry was saved by the timer itself, and only the
// milestone passed in this run is marked.
TEST_F(SaveTest, PlayTimeGoesOnWhilePausedAndIsSavedAtTheNextMilestone) {
    Enter().SandboxData->GameModeTimerDataList->LastTimeSaved = 100;
    Save();
    Enter();
    Time::SetScale(0);
    RunFor(19.5f);
    EXPECT_EQ(Stored()["SandboxData"]["GameModeTimerDataList"]["LastTimeSaved"].AsInt(), 100);
    RunFor(1);

    const GameModeTimerDataList& counted = *Enter().SandboxData->GameModeTimerDataList;
    EXPECT_EQ(counted.LastTimeSaved, 120);
    std::vector<std::string> reached;
    for (const GameModeTimerData& milestone : counted.TimerDataList) {
        if (milestone.IsReached) reached.push_back(milestone.TimeString);
    }
    EXPECT_THAT(reached, ElementsAre("2_min"));
}

TEST_F(SaveTest, PlayTimeStopsAtTheLastMilestone) {
    GameModeTimerDataList& counted = *Enter().SandboxData->GameModeTimerDataList;
    // The second entry constructs a new timer after the value is set. Nothing has been saved yet,
    // so it works on the same default record, and the reference taken above stays good. One of the
    // five seconds reaches 3600, and the other four must not count.
    counted.LastTimeSaved = 3599;
    Enter();
    RunFor(5);
    EXPECT_EQ(counted.LastTimeSaved, 3600);
    EXPECT_TRUE(counted.TimerDataList.back().IsReached);
    EXPECT_EQ(counted.TimerDataList.back().TimeString, "1_hr");
}

// PlayTime holds whole minutes. The 90 seconds give one minute and leave 30 seconds over; the 130
// seconds without focus add nothing; the last 31 bring the remainder to 61, which makes the second
// minute. Dropping the remainder would leave 11, and counting the time away would give more than
// 12.
TEST_F(SaveTest, MinutesCountOnlyWithTheFocus) {
    Preferences::SetInt("PlayTime", 10);
    Enter();
    RunFor(90);
    engine->SetFocus(false);
    EXPECT_EQ(Preferences::GetInt("PlayTime"), 11);
    RunFor(130);
    engine->SetFocus(true);
    RunFor(31);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PlayTime"), 12);
}

TEST_F(SaveTest, LevelsRepeatAtRandomOnceAllAreDone) {
    EventLevelData levels(0, 4, 0);
    EXPECT_EQ(levels.GetLevelIndex(), 1);
    levels.CurrentLevelNumber = 4;
    EXPECT_EQ(levels.GetLevelIndex(), 4);

    std::set<int> drawn;
    // The first finished level brings the number to INT_MAX and the other 49 leave it there, since
    // adding to it would overflow, which is undefined for a signed int. Fifty rounds make it very
    // unlikely that one of the repeated levels is not drawn.
    levels.CurrentLevelNumber = INT_MAX - 1;
    for (int round = 0; round < 50; ++round) {
        levels.OnLevelDone();
        const int level = levels.GetLevelIndex();
        // Asking twice must give the same level: a new draw belongs to finishing a level, not to
        // each question.
        EXPECT_EQ(levels.GetLevelIndex(), level);
        drawn.insert(level);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    EXPECT_EQ(levels.CurrentLevelNumber, INT_MAX);
    EXPECT_EQ(ErrorOf<OutOfRangeError>([] { return EventLevelData(-1); }), "maxLevelNumber");
}

/// Each mode's level, or for the flight its best score, in a record.
std::vector<int> ProgressOf(const GameData& record) {
    std::vector<int> progress{record.AngryData->CurrentLevelNumber, record.FlappyData->BestScore};
    // The list holds addresses because a braced list of the members themselves would copy them.
    // This list and the one in SetProgress must name the same modes: one that is only read here
    // would keep its old level and look like a torn save.
    for (const auto* data :
         {&record.ShootData, &record.DestroyData, &record.ArcherData, &record.RescueRagdollData, &record.HalloweenData,
          &record.ThrowSpearData, &record.StackAndFightData, &record.NinjaSandlarkData}) {
        progress.push_back((*data)->CurrentLevelNumber());
    }
    return progress;
}

/// Sets every mode to that level, and the flight's best score to it.
void SetProgress(GameData& record, int step) {
    record.AngryData->CurrentLevelNumber = step;
    record.FlappyData->BestScore = step;
    for (auto* data :
         {&record.ShootData, &record.DestroyData, &record.ArcherData, &record.RescueRagdollData, &record.HalloweenData,
          &record.ThrowSpearData, &record.StackAndFightData, &record.NinjaSandlarkData}) {
        (*data)->EventLevelData->CurrentLevelNumber = step;
    }
}

// A child process saves without pause until it is killed, and the parent then reads what is on
// disk. Setting all modes to the same number in each save makes a mixture of two saves visible as
// unequal levels.
TEST_F(SaveTest, EachModesProgressSurvivesAKillInMidSave) {
    SetProgress(Enter(), 1);
    // The kills fall anywhere in the first few saves, however long a save takes in this build.
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < 10; ++save) Save();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // Four times the average duration of a save, in microseconds; the added 1 keeps the modulo
    // below from dividing by zero. Ten saves in 5000 microseconds give 500 each and a span of
    // 2001, so round 1 sleeps 7919 % 2001 = 1916 and round 2 sleeps 1831.
    const int span = static_cast<int>(micros.count() / 10) * 4 + 1;
    for (int round = 0; round < 200; ++round) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each save goes one level further in every mode, and says so once it is done.
            close(pipes[0]);
            GameData& record = Root().ProgressService().GameData();
            // Continues from the level found on disk by the round before, so the number grows over
            // all rounds and the final check can tell whether enough saves took place.
            for (int step = ProgressOf(record).front() + 1;; ++step) {
                SetProgress(record, step);
                Save();
                // Leaves by _exit, as a normal exit would run the cleanup of the test process that
                // the child is a copy of.
                if (write(pipes[1], &step, sizeof step) != sizeof step) _exit(1);
            }
        }
        // The reading loop ends only when no writing end is open, so keeping this one would make
        // the parent wait forever.
        close(pipes[1]);
        usleep(static_cast<useconds_t>(round * 7919 % span));
        kill(child, SIGKILL);
        // The signal does not take effect at once; waiting makes sure that the child has stopped
        // writing before the files are read.
        waitpid(child, nullptr, 0);
        int saved = 0;
        for (int step = 0; read(pipes[0], &step, sizeof step) == sizeof step;) saved = step;
        close(pipes[0]);

        Restart();
        const std::vector<int> progress = ProgressOf(Enter());
        // The record may be ahead of the last report, because a kill can fall between a finished
        // save and its message. It must never be behind.
        ASSERT_GE(progress.front(), saved) << "round " << round;
        ASSERT_EQ(progress, std::vector<int>(progress.size(), progress.front())) << "round " << round;
        ASSERT_EQ(Preferences::GetString("GameData.unreadable"), "") << "round " << round;
    }
    // If each kill came before the first save was done, every round would pass without having
    // tested anything.
    EXPECT_GT(ProgressOf(Root().ProgressService().GameData()).front(), 100) << "too few saves were made";
}

// An empty name, a step in the wrong case and a name that is no step all leave the record as it
// was; comparing the whole text also catches a change to some other field.
TEST_F(SaveTest, OnlyATutorialStepCanBeSetByName) {
    GameData& record = Enter();
    const std::string before = TextOf(record);
    for (const char* name : {"", "firststep", "IsBalloonTutorialShown"}) record.SandboxData->SetStepData(name);
    EXPECT_EQ(TextOf(record), before);
}

// The result is written into the first record. The higher score wins, 9 over 5, and modes found on
// one side only are taken from there. Unlocked items are united without duplicates, the first
// record's own in front, hence Box before Axe.
TEST_F(SaveTest, AMergeKeepsTheBestOfBothRecords) {
    GameData defaults = Enter();
    defaults.SandboxData->TimerUnlockableDataList->Add(TimerUnlockableData("Mine"));
    GameData device = EnterWith(R"({"SaveVersion": 2, "RouletteScore": 5, "FlappyData": {"BestScore": 30},
        "SandboxData": {"UnblockItems": ["Axe", "Box"], "FifthStep": true,
            "TimerUnlockableDataList": {"TimeUnlockableDataList": [{"Type": "Mine", "TimeSpent": 40}]}},
        "ShootData": {"EventLevelData": {"CurrentLevelNumber": 6}},
        "DailyRewardData": {"DailyRewardItemDataList": [{"DailyRewardType": 2, "IsClaimed": true}]}})");
    GameData remote = EnterWith(R"({"SaveVersion": 2, "RouletteScore": 9, "SandboxData": {"UnblockItems": ["Box"]},
        "ArcherData": {"EventLevelData": {"CurrentLevelNumber": 8}}})");

    RemoteSave::Merge(remote, device, defaults);
    EXPECT_EQ(remote.RouletteScore, 9);
    EXPECT_EQ(remote.FlappyData->BestScore, 30);
    EXPECT_EQ(remote.ShootData->CurrentLevelNumber(), 6);
    EXPECT_EQ(remote.ArcherData->CurrentLevelNumber(), 8);
    EXPECT_THAT(remote.SandboxData->UnblockItems, ElementsAre("Box", "Axe"));
    EXPECT_TRUE(remote.SandboxData->FifthStep);
    // Both the defaults and the device know "Mine", yet the merged list has it once, with the
    // device's 40 seconds.
    EXPECT_THAT(remote.SandboxData->TimerUnlockableDataList->TimeUnlockableDataList,
                ElementsAre(testing::Field(&TimerUnlockableData::TimeSpent, 40)));
    EXPECT_TRUE(remote.DailyRewardData->IsClaimedByType(DailyRewardType::DayTwoReward));
    EXPECT_FALSE(remote.DailyRewardData->IsClaimedByType(DailyRewardType::DayOneReward));
}

}  // namespace

}  // namespace sandlark::core
