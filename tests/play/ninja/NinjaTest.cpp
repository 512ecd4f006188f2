/*
 * Plays the ninja run in a live game and judges it by what the screen, the scene, the sounds and
 * the stored record show. A test opens a level through the fixture, lets time pass in plain frames
 * or in the careful player's steps, then reads the hearts, the timer's text and the stored level
 * numbers. Open also makes the player for the scene, so it must come before anything that lets the
 * player step. The later tests open the mode on unusual records and check the level list, and the
 * last one writes input scripts.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/save/GameDataFactory.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "event_modes/ninja/BombasticHUD.h"
#include "event_modes/ninja/NinjaEventLevel.h"
#include "event_modes/ninja/NinjaSandlarkGameRoot.h"
#include "menu_rewards/tap_game/BombasticLevelConfig.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "tests/play/ninja/NinjaPlayer.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::event_modes::ninja {
namespace {

using menu_rewards::BombasticObject;
using menu_rewards::BombasticRagdollPart;
using menu_rewards::BombasticType;

constexpr char Scene[] = "NinjaSandlark";

class NinjaTest : public EventModeTest {
protected:
    // The player takes its ray caster from the main camera when it is made. The old one is
    // therefore dropped before the scene changes, and the new one is made once the level is open.
    void Open(int level = 1) {
        player.reset();
        OpenLevel(Scene, level);
        player.emplace(*game);
    }

    /// Plays as the careful player for that long: every ragdoll tapped, no bomb.
    void TapEveryRagdoll(float seconds) {
        // This counts steps, not frames: a step that taps runs two frames, so 0.2 s means 12 steps
        // and lasts 12 frames or longer.
        for (int frame = 0; frame < seconds * 60; ++frame) player->Step();
    }

    /// Waits until one of that kind is in view and a tap would hit it, as the careful player meanwhile if asked.
    Ref<BombasticObject> Await(BombasticType type, bool playing = false) {
        const core::RayCaster rayCaster(Camera::Main());
        // The look comes before the frame, so a thing that can already be tapped is returned with
        // no time passing. 900 passes are 15 s of plain frames, or longer when the player's own
        // taps take two each.
        for (int frame = 0; frame < 900; ++frame, playing ? player->Step() : game->RunFrame()) {
            for (const Ref<SceneObject>& object :
                 game->Find(type == BombasticType::Bomb ? "@BombasticBomb" : "@BombasticRagdollPart")) {
                const auto target = object->GetComponent<BombasticObject>();
                const auto part = target.As<BombasticRagdollPart>();
                if (!object->IsActive() || target->Type() != type || (part && part->IsDead())) continue;
                const Vec2 point = OnScreen(object->Position());
                // The ray must return this very object, as a tap where another lies in front would
                // hit that one instead.
                if (object->Position().y > -3 && rayCaster.TryGetAny<BombasticObject>(point) == target &&
                    rayCaster.IsNotUIObject(point))
                    return target;
            }
        }
        throw std::runtime_error("nothing of that kind to tap");
    }

    // The point is where the target is at the call, so call this right after Await, before a frame
    // moves the target on.
    void Hit(Ref<BombasticObject> target) { TapAt(OnScreen(target->Object().Position())); }

    /// As the row of hearts shows them.
    std::string Hearts() {
        std::string shown;
        // One character for each heart, starting with Heart1: when only the third is empty, the
        // result is "oo.".
        for (const char* heart : {"Heart1", "Heart2", "Heart3"})
            shown += Find(std::string("*/Hearts/") + heart + "/Full").IsActive() ? 'o' : '.';
        return shown;
    }

    static core::EventLevelData StoredLevels() {
        core::GameData record = Stored();
        return *ModeRecord(record, Scene)->EventLevelData;
    }

    std::string TimeLeft() { return TextOf("*/Run/Timer/Value"); }
    size_t Tossed() { return Find("Game/Tossed").Children().size(); }
    std::string LevelPlayed() { return Find("@NinjaEventLevel").Name(); }
    Ref<NinjaSandlarkGameRoot> GameRoot() { return Find<NinjaSandlarkGameRoot>("GameRoot"); }
    menu_rewards::BombasticRagdollsTimer& Timer() { return Find<BombasticHUD>("Hud")->Timer(); }

    /// Lets ragdolls fall onto the spikes until that many hearts are gone.
    void MissUntil(const std::string& hearts) {
        // Twenty waits of a quarter second make 5 s the limit. Hearts are read between waits, so a
        // target with hearts left could be stepped over if two went within one wait; "..." is the
        // end and cannot be. The assertion below leaves this helper alone, and the calling test
        // goes on after it fails.
        for (int second = 0; second < 20 && Hearts() != hearts; ++second) game->Wait(0.25f);
        ASSERT_EQ(Hearts(), hearts);
    }

    std::optional<NinjaPlayer> player;
};

TEST_F(NinjaTest, LevelOneTossesRagdollsAndBombsUpFromBelowAndDownOntoTheSpikes) {
    Open();
    EXPECT_EQ(LevelPlayed(), "Level01");
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "1");
    EXPECT_EQ(TimeLeft(), "14") << "15 s, less the second since the scene opened";
    std::set<const SceneObject*> ragdolls;
    std::set<const SceneObject*> bombs;
    for (int frame = 0; frame < 13 * 60; ++frame, game->RunFrame()) {
        for (const auto& tossed : Find("Game/Tossed").Children()) {
            auto& seen = tossed->GetComponent<menu_rewards::BombasticBombPresenter>() ? bombs : ragdolls;
            const Ref<SceneObject> body = tossed->Find("Chest") ? tossed->Find("Chest") : tossed.get();
            // insert reports true the first time an object is met, so the height is checked on the
            // frame it is first seen and not later, when it has risen into view.
            if (seen.insert(tossed.get()).second) {
                EXPECT_LT(body->Position().y, -5.5f) << "born in view";
            }
        }
    }
    EXPECT_GE(ragdolls.size(), 4u);
    EXPECT_GE(bombs.size(), 1u);
    EXPECT_EQ(Hearts(), "...") << "the ragdolls that nobody tapped fell onto the spikes";
}

TEST_F(NinjaTest, ATappedRagdollIsBlownApartByAProjectile) {
    Open();
    const Ref<BombasticObject> part = Await(BombasticType::RagdollPart);
    Hit(part);
    EXPECT_FALSE(part.As<BombasticRagdollPart>()->IsDead()) << "the projectile is on its way";
    EXPECT_EQ(game->Find("@Projectile").size(), 1u);
    // 0.2 s is 12 frames, twice a projectile's flight as NinjaPlayer counts it, so the hit has
    // landed by then.
    game->Wait(0.2f);
    EXPECT_TRUE(part.As<BombasticRagdollPart>()->IsDead());
    EXPECT_EQ(Audio::PlayCount("FlappyJump"), 1) << "it bursts without a sound";
    EXPECT_EQ(Audio::PlayCount("Hit"), 0) << "it sounds like a lost heart";
}

TEST_F(NinjaTest, TappingEveryRagdollAndNoBombOutlastsTheTimerAndWins) {
    Open();
    bool bombOnTheSpikes = false;
    for (int frame = 0; frame < 20 * 60 && !ShowsWon(); ++frame) {
        player->Step();
        for (const Ref<SceneObject>& bomb : game->Find("@BombasticBomb")) {
            // The flag is kept once set, since a bomb may be down there for just a few frames.
            // Without one, full hearts would not prove that fallen bombs cost nothing.
            bombOnTheSpikes |= bomb->IsActive() && std::abs(bomb->Position().x) < 4.5f && bomb->Position().y < -4.3f;
        }
        ASSERT_EQ(Hearts(), "ooo") << "at " << frame / 60.f << " s";
    }
    EXPECT_TRUE(bombOnTheSpikes) << "bombs and blown-up ragdolls fall onto the spikes for nothing";
    ASSERT_TRUE(ShowsWon());
    EXPECT_FALSE(Shows("*/Run/Timer")) << "the run's view is gone";

    game->Wait(3);
    EXPECT_EQ(Hearts(), "ooo") << "what falls after the win costs nothing";
    Tap("*/GameOver/Card/Content/Continue", 0);
    // The number is read before the next wait, which shows that it is stored by the tap and not by
    // the later opening of level 2.
    EXPECT_EQ(StoredLevels().CurrentLevelNumber, 2);
    game->Wait(1.5f);
    EXPECT_EQ(LevelPlayed(), "Level02");
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "2");
}

TEST_F(NinjaTest, TwoTappedBombsAndAFallenRagdollFailTheLevelAndFreezeTheRun) {
    Open(5);
    // Playing on during the wait keeps ragdolls off the spikes, so the next heart lost is the
    // bomb's doing.
    Hit(Await(BombasticType::Bomb, true));
    TapEveryRagdoll(0.2f);
    EXPECT_EQ(Hearts(), "oo.") << "the last heart goes first";
    EXPECT_EQ(Audio::PlayCount("Hit"), 1) << "the lost heart is not heard";
    Hit(Await(BombasticType::Bomb, true));
    TapEveryRagdoll(0.2f);
    EXPECT_EQ(Hearts(), "o..");
    EXPECT_FALSE(ShowsFailed());
    MissUntil("...");
    game->Wait(0.5f);
    ASSERT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));

    const std::string frozen = TimeLeft();
    const size_t tossed = Tossed();
    game->Wait(3);
    EXPECT_EQ(TimeLeft(), frozen);
    EXPECT_LE(Tossed(), tossed) << "nothing more is tossed";
    EXPECT_EQ(Hearts(), "...") << "what was in the air fell onto the spikes, and there were no more hearts to lose";
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(NinjaTest, TheReviveGivesThreeHeartsAndTheRunGoesOnWhereItStopped) {
    Open(20);
    MissUntil("...");
    game->Wait(0.3f);
    const int frozen = std::stoi(TimeLeft());
    // The rest of the test needs time on the clock: 2 s after the revive, then up to 5 s for the
    // second failure.
    ASSERT_GE(frozen, 20);
    std::vector<Ref<BombasticRagdollPart>> inTheAir;
    for (const Ref<SceneObject>& part : game->Find("@BombasticRagdollPart"))
        if (part->IsActive()) inTheAir.push_back(part->GetComponent<BombasticRagdollPart>());
    ASSERT_FALSE(inTheAir.empty());

    Tap("*/GameOver/Card/Content/Revive", 0);
    EXPECT_EQ(Hearts(), "ooo");
    for (const auto& part : inTheAir) EXPECT_TRUE(part->DontCount);
    game->Wait(2);
    EXPECT_FALSE(ShowsFailed());
    EXPECT_EQ(Hearts(), "ooo") << "what was in the air at the revive costs nothing";
    // The countdown takes up from the frozen number: stopped at 25, it shows 23 after these 2 s.
    EXPECT_EQ(std::stoi(TimeLeft()), frozen - 2);

    MissUntil("...");
    game->Wait(0.5f);
    EXPECT_TRUE(ShowsFailed()) << "what was tossed after the revive counts";
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip")) << "the second failure offers the skip";
}

TEST_F(NinjaTest, ARunThatEndsWhileTheLevelStandsFailedIsWonByTheRevive) {
    Open();
    // These steps use up most of the 15 s with the hearts kept. The loop below then goes frame by
    // frame, so that it stops on the first frame at which the timer has ended and the failures
    // fall exactly there.
    TapEveryRagdoll(12);
    while (!Timer().TimerEnded()) game->RunFrame();
    // The misses land in the moment between the countdown's end and the run's next look at it.
    for (int miss = 0; miss < 3; ++miss) GameRoot()->LevelEnd->OnFail();
    game->Wait(0.5f);
    ASSERT_TRUE(ShowsFailed());
    game->Wait(2);
    EXPECT_FALSE(Shows("*/Run/Timer")) << "the run is over";
    EXPECT_FALSE(ShowsWon());

    Tap("*/GameOver/Card/Content/Revive", 2);
    EXPECT_TRUE(ShowsWon());
    Tap("*/GameOver/Card/Content/Continue", 0);
    EXPECT_EQ(StoredLevels().CurrentLevelNumber, 2);
}

TEST_F(NinjaTest, HidingTheHudStopsTimeOnlyWhileTheLevelIsPlayed) {
    Open(3);
    Tap("*/Switcher/HideButton");
    EXPECT_EQ(Time::Scale(), 0);
    const std::string frozen = TimeLeft();
    game->Wait(2);
    EXPECT_EQ(TimeLeft(), frozen);
    Tap("*/Switcher/ShowButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("*/Run/Timer"));

    // The HUD is called back 0.1 s after it was hidden, in the middle of its fade. The wait of 1 s
    // then gives that fade time to end, in case its end would still stop time.
    game->Tap("*/Switcher/HideButton");
    game->Wait(0.1f);
    game->Tap("*/Switcher/ShowButton");
    game->Wait(1);
    EXPECT_EQ(Time::Scale(), 1) << "showing the HUD before it has faded out keeps time going";

    MissUntil("...");
    game->Wait(0.5f);
    ASSERT_TRUE(ShowsFailed());
    Tap("*/GameOver/Card/Content/Revive");
    Tap("*/Switcher/HideButton", 1);
    EXPECT_EQ(Time::Scale(), 1) << "once the level has ended, time goes on, after a revive too";
}

TEST_F(NinjaTest, HomeRestartAndContinueLeaveBehindTheLoadingFade) {
    // Number 21 with a maximum of 20 lies past the last level, so a drawn level is played in its
    // place while the label still says 21.
    OpenWith(Scene, [](core::GameData& record) {
        record.NinjaSandlarkData->EventLevelData = core::EventLevelData(21, 20, 0);
    });
    const std::string replayed = LevelPlayed();
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "21");
    const int drawn = StoredLevels().RandomizedLevelNumber;
    EXPECT_EQ(replayed, fmt::format("Level{:02d}", drawn));

    game->Tap("*/BottomBar/Restart");
    // At 0.15 s the loading window is partly in and the old scene still stands, so both the fade
    // and the delay of the load are caught. Home is checked at the same moment below.
    game->Wait(0.15f);
    EXPECT_GT(Find<CanvasGroup>("*/LoadingWindow")->Alpha(), 0.2f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    game->Wait(1);
    EXPECT_EQ(LevelPlayed(), replayed) << "a restart plays the same level";
    EXPECT_EQ(TextOf("*/LevelLabel/Number"), "21");
    EXPECT_FALSE(Shows("*/LoadingWindow"));

    game->Tap("*/BottomBar/Home");
    game->Wait(0.15f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    game->Wait(1);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
    EXPECT_EQ(StoredLevels().CurrentLevelNumber, 21);
    EXPECT_FALSE(Shows("*/EventsView/NinjaSandlark/ComingSoon"));
    if (Shows("Hud/Calendar")) Tap("*/Calendar/Card/Close");

    Tap("*/EventsView/NinjaSandlark", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_EQ(LevelPlayed(), replayed);
}

/// All levels done, and that one drawn for the replay.
core::EventLevelData AllDoneReplaying(int drawn) {
    // 25 lies past the maximum of 20, the state in which the replay number decides what is played.
    core::EventLevelData levels(25, 20, 0);
    levels.RandomizedLevelNumber = drawn;
    return levels;
}

TEST_F(NinjaTest, ABadRecordStartsOnASoundLevel) {
    struct Case {
        const char* record;
        std::function<void(std::optional<core::DefaultData>&)> change;
    };
    const Case cases[] = {
        {"current level 0", [](auto& mode) { mode->EventLevelData->CurrentLevelNumber = 0; }},
        {"current level below 0", [](auto& mode) { mode->EventLevelData->CurrentLevelNumber = -7; }},
        {"maximum 0", [](auto& mode) { mode->EventLevelData->MaxLevelNumber = 0; }},
        {"maximum past the levels", [](auto& mode) { mode->EventLevelData->MaxLevelNumber = 999; }},
        {"replay number past the levels", [](auto& mode) { *mode->EventLevelData = AllDoneReplaying(99); }},
        {"replay number below 0", [](auto& mode) { *mode->EventLevelData = AllDoneReplaying(-4); }},
        {"no level numbers", [](auto& mode) { mode->EventLevelData.reset(); }},
        {"no record of the mode", [](auto& mode) { mode.reset(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.record);
        OpenWith(Scene, [&](core::GameData& record) { test.change(record.NinjaSandlarkData); });
        core::GameData record = Stored();
        // A record without the mode's part gets the default one, which is sound and needs no saving.
        if (const core::EventLevelData* stored = LevelDataOf(record.NinjaSandlarkData)) {
            // No upper limit is checked for the current number, since one past the maximum is a
            // sound record of all levels done.
            EXPECT_GE(stored->CurrentLevelNumber, 1);
            EXPECT_GE(stored->MaxLevelNumber, 1);
            EXPECT_LE(stored->MaxLevelNumber, 20);
        }
        const std::string played = LevelPlayed();
        EXPECT_EQ(played.rfind("Level", 0), 0u) << played;
        const std::string before = TimeLeft();
        // 1.5 s is longer than the whole seconds the timer shows, so a running timer must have
        // changed its text.
        game->Wait(1.5f);
        EXPECT_NE(TimeLeft(), before) << "the run goes on";
    }
}

TEST_F(NinjaTest, TheDefaultRecordHasALevelForEveryNumberAndTheListNamesOnlyLevels) {
    Start("Blank");
    const auto levels = Resources::LoadAsset<EventLevelConfiguration>("NinjaLevels");
    const auto defaults = Resources::LoadAsset<core::ScriptableGameDataFactory>("DefaultGameData");
    EXPECT_EQ(defaults->GameData().NinjaSandlarkData->EventLevelData->MaxLevelNumber, levels->Count());
    EXPECT_EQ(levels->Count(), 20);
    float previous = 0;
    for (int index = 0; index < levels->Count(); ++index) {
        const auto& config = levels->GetLevelByIndex(index).Cast<NinjaEventLevel>()->LevelConfig();
        // The mean number of tosses a second. With a ratio of 2, a count of 2 and a delay of 0.8 s
        // it is (2 + 2) / 2 / 0.8 = 2.5, which makes 37.5 over a level of 15 s.
        const float perSecond =
            (config.DoubleSpawnRatio + config.SpawnedCount) / config.DoubleSpawnRatio / config.SpawnDelay;
        EXPECT_LT(perSecond, 4) << "level " << index + 1 << " tosses more than a player can tap";
        // Each level is held against the one just before it, with 5% of slack: after 40 tosses the
        // next must ask for 38 or more. The starting 0 lets the first level pass.
        EXPECT_GE(config.LevelDuration * perSecond, previous * 0.95f) << "level " << index + 1 << " asks less";
        previous = config.LevelDuration * perSecond;
    }

    try {
        // This load has to throw; the line after it is reached only if the missing level went
        // unnoticed.
        Resources::LoadAsset<EventLevelConfiguration>(
            Value::Parse(R"({"eventLevelList": ["@Ninja/Level01", "@Ninja/Level99"]})", "NinjaLevels"));
        ADD_FAILURE() << "a level list that names a missing level loads";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Ninja/Level99"));
    }
}

/// Not run with the others: plays every level with the careful player and writes its winning input where the level
/// replay test finds it. Run it with --gtest_also_run_disabled_tests after a change to the levels.
TEST_F(NinjaTest, DISABLED_RecordAWinningInputForEveryLevel) {
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        for (int frame = 0; frame < 60 * 60 && !ShowsWon() && !ShowsFailed(); ++frame) player->Step();
        // A level that is not won ends the recording here. The files of the levels before it are
        // already written, and its own is left untouched.
        ASSERT_TRUE(ShowsWon());
        // Lines adds the wait since the last tap, without which a script would stop before the
        // timer has run out.
        const std::vector<std::string> lines = player->Lines();
        const auto directory = ReplayDirectory() / Scene;
        std::filesystem::create_directories(directory);
        std::ofstream script(directory / fmt::format("{:02d}.txt", level));
        script << "# Level " << level << " of the ninja run, won by tapping each ragdoll once and no bomb.\n";
        for (const std::string& line : lines) script << line << '\n';
    }
}

}  // namespace
}  // namespace sandlark::event_modes::ninja
