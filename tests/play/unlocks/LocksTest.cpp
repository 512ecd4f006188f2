/*
 * Tries the kinds of lock on the sandbox's tiles: timers, ads, calendar days, roulette prizes and
 * levels reached in other modes. A lock is judged twice, by its picture and by whether the object
 * can really be spawned, since the two could disagree. Once opened, it is usually checked again
 * after a restart, which proves that the unlock was saved, and saved once. The last test compares
 * the scene's tiles with the threshold asset and with the calendar's captions.
 */
#include <algorithm>

#include "core/unlocks/UnlockConditions.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/buttons/BlockedButtonKinds.h"
#include "tests/play/unlocks/UnlocksFixture.h"

namespace sandlark::sandbox_screen {
namespace {

using namespace core;

class LocksTest : public UnlocksTest {
protected:
    static constexpr Vec2 FreeSpot{1, -2.5f};

    static std::string Tile(const std::string& name) { return "*/Pages/*/Content/" + name; }

    // Asks for the tile's own flag, so a tile on a page that is not open still counts as listed.
    bool IsListed(const std::string& name) { return Find(Tile(name)).IsActiveSelf(); }
    bool ShowsLock(const std::string& name) { return Find<Image>(Tile(name) + "/BlockedImage")->Enabled(); }
    long TimesStored(const std::string& name) {
        // A count rather than a yes or no, because a name that is stored twice is a failure too.
        return std::ranges::count(Root().Record().SandboxData->UnblockItems, name);
    }

    void TapTile(const std::string& name) {
        TapAt(ReachTile(name));
        game->Wait(0.4f);
    }

    // This really tries to spawn the object, and the attempt has an effect: it brings up the
    // prompt or the hint of that lock. Some tests go on from there.
    void ExpectLocked(const std::string& name) {
        EXPECT_TRUE(ShowsLock(name)) << name;
        EXPECT_FALSE(Spawn(name, FreeSpot, 0.4f)) << name;
    }

    void ExpectOpen(const std::string& name) {
        EXPECT_FALSE(ShowsLock(name)) << name;
        EXPECT_TRUE(Spawn(name, FreeSpot)) << name;
    }

    // Play restarts the game, so an unlock that was made in memory and not saved fails here.
    void ExpectOpenAfterRestart(const std::string& name) {
        Play();
        ExpectOpen(name);
        EXPECT_EQ(TimesStored(name), 1) << name;
    }
};

TEST_F(LocksTest, TheSandboxItselfLocksNothing) {
    StartSandbox();
    for (const char* name : {"Mine", "OneTon", "Katana", "Trident", "Shovel"}) ExpectOpen(name);
    EXPECT_FALSE(Find(Tile("Mine") + "/TimerText").IsActiveSelf());
}

TEST_F(LocksTest, ATimerCountsRealSecondsOverSeveralVisits) {
    Play();
    EXPECT_EQ(TextOf(Tile("Mine") + "/TimerText"), "00:58");
    // Its page is never opened, and the game stands still.
    Time::SetScale(0);
    game->Wait(39.5f);
    Play();
    // From 58 seconds 39.5 are gone, which leaves 18.5, and starting again takes the rest down to
    // 17. The timer thus goes on from where the last visit left it, and a time scale of 0 did not
    // hold it.
    EXPECT_EQ(TextOf(Tile("Mine") + "/TimerText"), "00:17");
    game->Wait(15);
    // About two seconds are left, so it must still be locked; the wait below uses them up.
    ExpectLocked("Mine");
    EXPECT_TRUE(Shows(Tile("Mine") + "/TimerText"));
    game->Wait(2);
    ExpectOpen("Mine");
    EXPECT_FALSE(Shows(Tile("Mine") + "/TimerText"));
    ExpectOpenAfterRestart("Mine");
}

// The record contradicts itself here: the name is in the list of opened items, yet its timer has
// run for 50 seconds only. The timer decides, for the picture and the button alike, and when it
// ends the name must not be added a second time.
TEST_F(LocksTest, ATimerWhoseNameIsAlreadyStoredLooksAsItActsAndStoresItOnce) {
    Play();
    Root().Record().SandboxData->Unblock("Mine");
    Root().Record().SandboxData->TimerUnlockableDataList->Find("Mine")->TimeSpent = 50;
    Root().Save();
    Launch();
    EXPECT_TRUE(Find<IBlockedButtonPresenter>(Tile("Mine"))->IsBlocked());
    EXPECT_TRUE(ShowsLock("Mine"));
    game->Wait(11);
    EXPECT_FALSE(ShowsLock("Mine"));
    EXPECT_EQ(TimesStored("Mine"), 1);
}

TEST_F(LocksTest, AnAdUnlocksOnlyWhatThePromptWasLastOpenedFor) {
    Play();
    // The failed spawn opens the prompt for this item. It is closed without watching, and must not
    // be what the later ad pays for.
    ExpectLocked("OneTon");
    ASSERT_TRUE(Shows("Hud/RewardPrompt"));
    Tap("Hud/RewardPrompt/Card/Close");

    TapTile("Shovel");
    // This tile opens the prompt again, now for itself, and the hint that the tile before it
    // raised has to give way.
    TapTile("Grandpa");
    EXPECT_FALSE(Shows("Hud/UnlockHint"));
    Tap("*/WatchButton");
    EXPECT_FALSE(Shows("Hud/RewardPrompt"));
    EXPECT_TRUE(ShowsLock("OneTon"));
    ExpectOpen("Grandpa");
    ExpectOpenAfterRestart("Grandpa");
}

TEST_F(LocksTest, ADayOfTheCalendarUnlocksItsReward) {
    Play();
    ExpectLocked("Katana");
    Tap("*/OpenCalendar");
    Tap("Hud/Calendar/*/Day1");
    // The fixture refreshes the tiles when the calendar is closed, so the claim is not looked for
    // on them before this tap.
    Tap("Hud/Calendar/Card/Close");
    ExpectOpen("Katana");
    EXPECT_TRUE(ShowsLock("OfficeGuy"));
    ExpectOpenAfterRestart("Katana");
}

TEST_F(LocksTest, ARoulettePrizeIsOutOfSightUntilItIsWon) {
    Play();
    // Such a tile is taken off its page rather than marked with a lock, so IsListed is asked here
    // and not ShowsLock.
    EXPECT_FALSE(IsListed("Trident"));
    Tap("*/OpenRoulette");
    ExpectOpen("Trident");
    EXPECT_FALSE(IsListed("Mjolnir"));
    ExpectOpenAfterRestart("Trident");
}

TEST_F(LocksTest, ReachingALevelUnlocksAllThatItHasEarned) {
    Play();
    ExpectLocked("Shovel");
    EXPECT_EQ(TextOf("Hud/UnlockHint"), "Pass 10 levels in RA. VODEDOZA");

    UnlockConditionsSystem& unlocker = Root().unlocker;
    // Level 5 earns nothing. Level 11 earns two rewards at once, and the repeated call must not
    // store them again, as the comparison with the whole list shows.
    unlocker.TryUnlock(5, true);
    EXPECT_FALSE(unlocker.AchievementCompleted());
    unlocker.TryUnlock(11, true);
    unlocker.TryUnlock(11, true);
    game->Wait(0.4f);
    EXPECT_TRUE(unlocker.AchievementCompleted());
    EXPECT_TRUE(Shows("Hud/Achievement"));
    EXPECT_EQ(Root().Record().SandboxData->UnblockItems, (std::vector<std::string>{"Quillatoss", "Shovel"}));

    ExpectOpenAfterRestart("Shovel");
    // The restart has built a new root, so the unlocker is fetched again and not used through the
    // reference taken above.
    EXPECT_EQ(Root().unlocker.NextRewardLevel(), 16);
    int previous = 0;
    int next = 0;
    // 12 lies between two thresholds: 11, which was just reached, and 16, the next.
    Root().unlocker.GetUnlockValues(12, previous, next);
    EXPECT_EQ(std::pair(previous, next), std::pair(11, 16));
}

TEST_F(LocksTest, AHintSpeaksTheLanguageAndStaysForItsGameTime) {
    Play();
    // Dutch stands for a language without a text of its own here, and gets the Russian one.
    for (const auto& [language, text] : {std::pair{"Turkish", "Rudiro Zovodar'da 10 Puan"},
                                         {"Russian", "Наберите 10 очков в Рудиро Зоводар"},
                                         {"Dutch", "Наберите 10 очков в Рудиро Зоводар"}}) {
        Localization::SetCurrentLanguage(language);
        TapTile("Brown");
        EXPECT_EQ(TextOf("Hud/UnlockHint"), text);
    }
    // With the 0.4 seconds of the last TapTile the hint has now been up for about 3.2. The five
    // seconds at scale 0 do not count, and 0.8 more bring it to 4, by when it is gone.
    game->Wait(2.8f);
    Time::SetScale(0);
    game->Wait(5);
    EXPECT_TRUE(Shows("Hud/UnlockHint"));
    Time::SetScale(1);
    game->Wait(0.8f);
    EXPECT_FALSE(Shows("Hud/UnlockHint"));
}

TEST_F(LocksTest, AHintOffersOnlyAModeThatIsThere) {
    for (const auto& [name, scene] : {std::pair{"Cop", "RagdollPlatformer"}, {"Shovel", "MainMenu"}}) {
        Play();
        TapTile(name);
        // Whether the mode's scene exists depends on what the game was built with, so the button
        // is expected to match that; without the scene there is nothing to tap.
        ASSERT_EQ(Shows("*/SwitchModeButton"), SceneManager::Exists(scene)) << name;
        if (!SceneManager::Exists(scene)) continue;
        Tap("*/SwitchModeButton");
        EXPECT_EQ(SceneManager::CurrentName(), scene);
    }
}

TEST_F(LocksTest, ANewPlayerSeesNoLocksAtFirstAndThenOneRagdollForEachMode) {
    Play("UnlocksForNewPlayer");
    // Together with the start this stays just short of three minutes, and the two seconds below go
    // past them.
    game->Wait(178);
    for (const char* name : {"Grandpa", "OneTon", "Shovel", "Katana"}) EXPECT_FALSE(IsListed(name)) << name;
    game->Wait(2);
    for (const char* name : {"Grandpa", "OneTon", "Shovel", "Katana", "Mine", "Brown", "Cop", "Green"}) {
        EXPECT_TRUE(IsListed(name)) << name;
    }
    // These stay out of sight even then, among them the roulette's Trident.
    for (const char* name : {"Trident", "Yeti", "Girl", "Soldier"}) EXPECT_FALSE(IsListed(name)) << name;
}

TEST_F(LocksTest, TheLocksAgreeWithTheThresholdsAndTheCalendar) {
    Play();
    const auto conditions = Resources::LoadAsset<ScriptableUnlockConditions>("UnlockConditions");
    // Works for ragdolls and items alike: the type of the first argument selects which kind of
    // button is looked for on the tile.
    const auto check = [&]<class T>(T type, const BlockedContent& entry) {
        const std::string name(NameOf(type));
        const auto button = Find<AchievementBlockedButtonPresenter<T>>(Tile(name));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->UnlockGameMode(), entry.UnlockingGameMode()) << name;
        EXPECT_GE(entry.ValueToUnlock(), 2) << name;
    };
    for (const auto& entry : conditions->BlockedCharacters()) check(entry.RagdollType(), entry);
    for (const auto& entry : conditions->BlockedItems()) check(entry.ItemType(), entry);

    int rewards = 0;
    // The argument is passed for its type alone; its value is not used.
    const auto checkDays = [&]<class T>(T) {
        for (const auto& button : Find("*/Pages").GetComponentsInChildren<DailyBlockedButtonPresenter<T>>()) {
            // The number behind the enum value is used as the number of the day, so the values
            // have to keep matching the names Day1 to Day7.
            const std::string day = std::to_string(static_cast<int>(button->DailyRewardType()));
            EXPECT_EQ(TextOf("Hud/Calendar/*/Day" + day + "/Caption"), Localization::Translate(button->ContentName()));
            ++rewards;
        }
    };
    checkDays(RagdollType{});
    checkDays(ItemsType{});
    // Ragdolls and items are counted together, so a day whose reward has no locked tile would
    // leave the sum short.
    EXPECT_EQ(rewards, 7);
}

}  // namespace
}  // namespace sandlark::sandbox_screen
