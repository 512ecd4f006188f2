/*
 * Drives the main menu with its roulette, shop, tap game and ads by tapping scene objects and
 * letting game time pass, then checks both the screen and the record saved in the preferences.
 * OpenMenu writes that record before the menu loads, and Spin and PlayTapGame carry a round of the
 * roulette through. The last two tests run the roulette over the sandbox, where RouletteRoot
 * constructs it. The cooldown lives in the Roulette asset, which some tests write directly to set
 * or shorten it.
 */
#include <climits>

#include "core/save/GameDataFactory.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu_rewards/ads/MiniGameAdapters.h"
#include "menu_rewards/main_menu/MainMenuPresenter.h"
#include "menu_rewards/main_menu/ModeCard.h"
#include "menu_rewards/roulette/RouletteTimers.h"
#include "menu_rewards/roulette/SandboxRewardRoulette.h"
#include "menu_rewards/shop/ShopRoot.h"
#include "menu_rewards/tap_game/BombasticObject.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "sandbox_screen/CompositeRootSandbox.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"
#include "sandbox_screen/hud/TimeMenu.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "tests/support/SandboxTest.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

/// Constructs the roulette that the sandbox carries, and the locks that it opens.
class RouletteRoot final : public CompositeRootSandbox {
public:
    void Describe(Fields& fields) override {
        CompositeRootSandbox::Describe(fields);
        FIELDS(_roulette, _loadWindow, _calendar);
    }

private:
    void InitializeInfrastructure() override {
        CompositeRootSandbox::InitializeInfrastructure();
        GameData& record = ProgressService().GameData();
        const std::vector<Ref<CanvasGroup>> noGroups;
        _calendar->Construct(SaveLoadService(), ProgressService(), &noGroups);
        // The HUD's parts are looked up by the names under which it describes its fields, so a
        // field renamed there must be renamed here too.
        const Fields hud = Fields::Of(*_hudPresenter.As<Component>());
        auto* locks = hud.Find<UnlockableSandboxItems>("unlockableSandboxItems");
        locks->Construct(SaveLoadService(), ProgressService(), &*record.DailyRewardData,
                         hud.Find<HintUnlockNotationsWindow>("hintUnlockNotationsWindow"), this);
        // The shop has to exist before the roulette is constructed, which takes its purchase
        // object below.
        _shop.emplace(ProgressService(), SaveLoadService());
        const HUDSandboxComponents& scene = _hudComponents;
        _roulette->Construct(
            &record, SaveLoadService(), scene.RouletteRewardHandler, SceneLoader(), _loadWindow,
            scene.BombasticRagdollGame.As<BombasticRagdollGame>(), scene.RayCaster, locks, scene.ActionCamera,
            scene.IInputAdActive, hud.Find<TimeMenu>("timeMenu"), [] {}, _shop->ShopPurchase());
    }

    Ref<SandboxRewardRoulette> _roulette;
    Ref<CanvasGroup> _loadWindow;
    Ref<DailyRewardRoot> _calendar;
    // Empty until InitializeInfrastructure, because the shop needs services that are ready only
    // then.
    std::optional<ShopRoot> _shop;
};

namespace {

/// A part of a mode that an interstitial switches off.
struct Switchable final : Tracked, IDisablingSystem {
    void Activate() override { on = true; }
    void Deactivate() override { on = false; }

    bool on = true;
};

// In the patterns, a leading @ finds objects by component type, and the others are paths in the
// scene, with * as a wildcard.
class MenuTest : public SandboxTest {
protected:
    static std::shared_ptr<RouletteData> Roulette() { return Resources::LoadAsset<RouletteData>("Roulette"); }

    // Parses the saved text anew at each call, so that a check sees what was really written and
    // not what the running game holds in memory.
    static GameData Stored() {
        GameData record;
        Fields::Of(record).Read(Value::Parse(Preferences::GetString("GameData"), "GameData"), {.lenient = true});
        return record;
    }

    /// Opens the menu for a returning player, who owns all but `rewardsLeft` of the roulette's rewards.
    void OpenMenu(int points, size_t rewardsLeft = SIZE_MAX) {
        // An empty scene comes first, so that the record is in the preferences before the menu
        // loads and reads it.
        Start("Blank");
        GameData record = Resources::LoadAsset<ScriptableGameDataFactory>("DefaultGameData")->GameData();
        // A saving date marks a returning player; without one the menu scene would lead on to the
        // sandbox.
        record.SavedDateTime = "2026-01-01";
        record.RouletteScore = points;
        const std::vector<RouletteRewardType>& rewards = Roulette()->AllRouletteRewards();
        // Unblocks the rewards from index rewardsLeft on: with 1, the first reward alone is left
        // to win. The default lies past the end of the list, so the loop does not run and nothing
        // is unblocked.
        for (size_t index = rewardsLeft; index < rewards.size(); ++index) {
            record.SandboxData->Unblock(rewards[index].Name());
        }
        Preferences::SetString("GameData", Fields::Of(record).Write().ToJson());
        SceneManager::Load("MainMenu");
        game->Wait(0.5f);
        // The calendar opens over the menu and is closed before a test taps anything else.
        Tap("*/Calendar/Card/Close");
    }

    /// Spins, and gives the name of the reward that stops under the pointer.
    std::string Spin() {
        Tap("*/WheelButton");
        EXPECT_FALSE(Shows("*/Dialog/Card/Close"));
        // Waits in steps of a second, at most twelve, and stops as soon as the claim button tells
        // that the reel has come to rest.
        for (int second = 0; second < 12 && !Shows("*/ClaimButton"); ++second) game->Wait(1);
        for (const Ref<SceneObject>& picture : game->Find("*/Reel/*/Picture")) {
            // The picture under the pointer is the one whose centre lies within one unit of it
            // horizontally; the others on the reel are passed over.
            if (std::abs(picture->Position().x - Find("*/Cabinet/Pointer").Position().x) > 1) continue;
            for (const RouletteRewardType& reward : Roulette()->AllRouletteRewards()) {
                // The picture carries no name, so the reward is recognized by its sprite. The
                // first reward with that sprite is taken, which needs each reward to have a sprite
                // of its own.
                if (reward.Sprite() == picture->GetComponent<Image>()->CurrentSprite())
                    return std::string(reward.Name());
            }
        }
        // Throwing ends the test here, where an empty name would only confuse the later checks.
        throw std::runtime_error("no reward under the pointer");
    }

    /// Taps the ragdolls that come into view until the run is over, and gives the balance that it ends on.
    int PlayTapGame() {
        const Ref<BombasticRagdollGame> tapGame = Find<BombasticRagdollGame>("@BombasticRagdollGame");
        EXPECT_TRUE(tapGame->GameStarted());
        EXPECT_FALSE(Shows("*/Roulette/Dialog"));
        while (tapGame->GameStarted()) {
            for (const auto& part : tapGame->Object().GetComponentsInChildren<BombasticRagdollPart>()) {
                // Taps a living part only while its height is between -1 and 2, and leaves those
                // above or below for a later step.
                if (part->IsDead() || part->Object().Position().y < -1 || part->Object().Position().y > 2) continue;
                game->Down(OnScreen(part->Object().Position()));
                game->Up();
                // One tap at most in each step of 0.05 seconds, after which the parts are gathered
                // again, since a burst can change them.
                break;
            }
            game->Wait(0.05f);
        }
        game->Wait(0.4f);
        return std::stoi(TextOf("*/TapHud/Score/Value"));
    }

    void Reopen() {
        Tap("*/Dialog/Card/Close");
        Tap("*/OpenRoulette");
    }

    bool CanPress(std::string_view pattern) { return Find<Button>(pattern)->IsUsable(); }
};

TEST_F(MenuTest, AllThatIsWonFromTheFirstLaunchOnOutlastsARestart) {
    StartSandbox("Boot");
    // The first launch goes to the sandbox. The wait is long enough for the first entry of the
    // mode timers to be reached, which is checked in the saved data.
    game->Wait(16);
    ASSERT_EQ(SceneManager::CurrentName(), "Sandbox");
    EXPECT_TRUE(Stored().SandboxData->GameModeTimerDataList->TimerDataList.front().IsReached);
    Tap("*/Toolbar/Home", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), "MainMenu");

    Tap("*/Days/Day1");
    // Claiming the day may or may not leave the calendar open; either will do.
    if (Shows("Hud/Calendar")) Tap("*/Calendar/Card/Close");
    Tap("*/OpenRoulette");
    const std::string reward = Spin();
    Tap("*/ClaimButton");
    EXPECT_TRUE(Shows("Hud/Notices"));
    // The first tap brought up the notice, and this second one goes on to the tap game, which
    // covers the menu's buttons.
    Tap("*/ClaimButton");
    EXPECT_FALSE(Shows("*/SandboxGameButton"));
    const int points = PlayTapGame();
    // Grandpa costs ten points, so the purchase below makes sense only with at least that many.
    ASSERT_GE(points, 10);
    EXPECT_EQ(Stored().RouletteScore, points);
    EXPECT_GT(Audio::PlayCount("FlappyJump"), 0) << "the ragdolls burst without a sound";
    Tap("*/Dialog/Card/Close");

    Tap("*/OpenShop");
    EXPECT_FALSE(CanPress("*/TitanSound/Buy"));
    Tap("*/Grandpa/Buy");
    Tap("*/Shop/Card/Close");
    Tap("*/SandboxGameButton", 1);
    ASSERT_EQ(SceneManager::CurrentName(), "Sandbox");

    // Starts the game again on the saved data. The record now has a saving date, so this time the
    // menu opens instead of the sandbox.
    Start();
    game->Wait(1);
    ASSERT_EQ(SceneManager::CurrentName(), "MainMenu");
    // Only the one purchase was paid for: a run that ended on 25 leaves 15.
    EXPECT_EQ(TextOf("*/TopBar/Balance"), std::to_string(points - 10));
    EXPECT_TRUE(Stored().SandboxData->IsUnblocked(reward));
    EXPECT_FALSE(Shows("Hud/Calendar"));
    Tap("*/OpenShop");
    EXPECT_TRUE(Shows("*/Grandpa/Bought"));
}

TEST_F(MenuTest, OnlyARecordWithASavingDateOpensTheMenuAndItIsTakenWhateverItsVersion) {
    for (const auto& [stored, isNewPlayer] : {std::pair{"", true},
                                              {R"({"SavedDateTime": ""})", true},
                                              {R"({"SaveVersion": 1, "SavedDateTime": "2026-01-01"})", false}}) {
        Start("Blank");
        // The empty text stands for no record at all. It comes first, before this test has stored
        // one.
        if (*stored) Preferences::SetString("GameData", stored);
        Localization::SetCurrentLanguage(Localization::Turkish);
        SceneManager::Load("MainMenu");
        game->Wait(0.5f);
        EXPECT_EQ(SceneManager::CurrentName(), isNewPlayer ? "Sandbox" : "MainMenu") << stored;
        // A new player is put back to English, while a returning one keeps the Turkish chosen
        // above.
        EXPECT_EQ(Localization::CurrentLanguage(), isNewPlayer ? Localization::English : Localization::Turkish);
        // The old version number stays as it was, which shows that the record was neither replaced
        // nor raised to a newer version.
        if (!isNewPlayer) {
            EXPECT_EQ(Stored().SaveVersion, 1);
        }
    }
}

TEST_F(MenuTest, TheReelStopsOnWhatIsGrantedAndTheCooldownRunsOutOrIsSkipped) {
    // The points go from 54 to 44 for the first reward, to 19 for a skip at 25, and to 9 for the
    // second reward.
    OpenMenu(54);
    Tap("*/OpenRoulette");
    const std::string first = Spin();
    Tap("*/BuyButton");
    EXPECT_EQ(Stored().SandboxData->UnblockItems, std::vector{first});

    Reopen();
    EXPECT_FALSE(Shows("*/SwitchText"));
    EXPECT_EQ(TextOf("*/TimerText"), "02:58");
    // A skip shortens the cooldown but does not end it. Of the 178 seconds on show, the wheel is
    // still away after 4 + 110, and the skip button is gone after 8 more.
    Tap("*/SkipButton", 4);
    EXPECT_EQ(Stored().RouletteScore, 19);
    // The 19 points left are fewer than the 25 that a skip costs.
    EXPECT_FALSE(CanPress("*/SkipButton"));
    game->Wait(110);
    EXPECT_FALSE(Shows("*/WheelButton"));
    game->Wait(8);
    EXPECT_FALSE(Shows("*/SkipButton"));

    const std::string second = Spin();
    Tap("*/BuyButton");
    // The second spin adds to the list, after the first reward and without repeating it.
    EXPECT_EQ(Stored().SandboxData->UnblockItems, (std::vector{first, second}));
    EXPECT_EQ(Stored().RouletteScore, 9);
}

TEST_F(MenuTest, ARewardCostsTenPoints) {
    // Nine points buy nothing and ten leave zero. The two extremes guard the arithmetic: taking
    // ten from INT_MIN would overflow, so the balance must be compared before anything is
    // subtracted.
    for (const auto& [points, left] : {std::pair{9, 9}, {10, 0}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX - 10}}) {
        OpenMenu(points);
        EXPECT_EQ(Find<Button>("*/Grandpa/Buy")->Interactable(), points >= 10);
        Tap("*/OpenRoulette");
        const std::string reward = Spin();
        // The button is tapped even when the points fall short; the balance and the reward must
        // then both stay untouched.
        Tap("*/BuyButton");
        EXPECT_EQ(Stored().RouletteScore, left);
        EXPECT_EQ(Stored().SandboxData->IsUnblocked(reward), points >= 10);
    }
}

TEST_F(MenuTest, AfterTheLastRewardNothingIsOfferedEvenWhenTheCooldownEnds) {
    OpenMenu(100, 1);
    Tap("*/OpenRoulette");
    Spin();
    Tap("*/BuyButton");
    // Three seconds in place of the full cooldown, so that the four-second wait of the first visit
    // outlasts it. The second visit then sees the window after the cooldown has ended.
    Roulette()->RouletteTimer = 3;
    for (int visit = 0; visit < 2; ++visit) {
        Reopen();
        EXPECT_TRUE(Shows("*/AllRewardsClaimedText"));
        EXPECT_FALSE(Shows("*/WheelButton") || Shows("*/SkipButton") || Shows("*/TimerText"));
        game->Wait(4);
    }
    Tap("*/Dialog/Card/Close");
    EXPECT_FALSE(Shows("Hud/Roulette"));
}

TEST_F(MenuTest, OnlyModesWithASceneCanBeChosen) {
    OpenMenu(0);
    for (const Ref<SceneObject>& card : game->Find("@ModeCard")) {
        // The scene is read from the card's described fields, and the card must be usable exactly
        // when a scene of that name exists.
        const Scenes scene = *Fields::Of(*card->GetComponent<ModeCard>()).Find<Scenes>("scene");
        EXPECT_EQ(card->GetComponent<Button>()->IsUsable(), SceneManager::Exists(NameOf(scene))) << card->Name();
    }
}

TEST_F(MenuTest, AModeCountsTheSharedCooldownDownOnceASecondOfGameTime) {
    OpenMenu(0);
    const Ref<MainMenuPresenter> host = Find<MainMenuPresenter>("@MainMenuPresenter");
    MiniGameRouletteTimer timer;
    // The timer belongs to no scene, so its field is filled from JSON. It names the same asset
    // that Roulette gives, which lets the test watch the cooldown from outside.
    Fields::Of(timer).Read(Value::Parse(R"({"rouletteData": "Roulette"})", "timer"), {});
    float& cooldown = Roulette()->RouletteTimer;
    cooldown = 4.5f;
    timer.Construct(host);
    timer.CheckTimer();
    EXPECT_EQ(cooldown, 3.5f) << "at once, and once";
    // Slightly over a second, so that exactly one more tick falls within the wait.
    game->Wait(1.05f);
    EXPECT_EQ(cooldown, 2.5f);
    // With the time scale at zero the wait brings no tick, because the countdown follows game
    // time.
    Time::SetScale(0);
    game->Wait(3);
    EXPECT_EQ(cooldown, 2.5f);
    Time::SetScale(1);
    game->Wait(3);
    // Ticks of a whole second from 2.5 step past zero, to -0.5, hence no exact value.
    EXPECT_LE(cooldown, 0);

    game->Wait(1);
    // The countdown has stopped by itself, so a refilled cooldown stays at 2 until CheckTimer
    // starts it again and takes the first second off at once.
    cooldown = 2;
    game->Wait(2);
    EXPECT_EQ(cooldown, 2) << "it ended with the last cooldown";
    timer.CheckTimer();
    EXPECT_EQ(cooldown, 1);
}

TEST_F(MenuTest, AModesInterstitialHoldsItsSystemsOnlyWhileOpenAndItsRewardedAdGivesUpAfterTwentySeconds) {
    OpenMenu(0);
    const Ref<MiniGameNotationsWindow> notices = Find<MiniGameNotationsWindow>("Hud/Notices");
    // Two systems, so that switching only the first or the last one would be noticed.
    Switchable input;
    Switchable joystick;
    MiniGameInterstialPortal interstitial(notices);
    interstitial.AddDisablingSystem(input);
    interstitial.AddDisablingSystem(joystick);
    interstitial.OnInterOpen();
    EXPECT_FALSE(input.on || joystick.on);
    // Closing with false means that the ad was not shown: the systems come back on, but nothing is
    // logged. Closing with true does both.
    interstitial.OnInterClose(false);
    EXPECT_TRUE(input.on && joystick.on);
    EXPECT_EQ(CountLogged("Inter shown"), 0);
    interstitial.OnInterOpen();
    interstitial.OnInterClose(true);
    EXPECT_TRUE(input.on && joystick.on);
    EXPECT_EQ(CountLogged("Inter shown"), 1);
    EXPECT_FALSE(Shows("Hud/Notices"));
    interstitial.OnInterOpen();
    // An error must give the systems back as well, or the mode would stay without input; it also
    // tells the player through the notices.
    interstitial.OnInterError("no fill");
    EXPECT_TRUE(input.on && joystick.on);
    EXPECT_TRUE(Shows("Hud/Notices"));

    MiniGameRewardSocial reward(notices, *Find<MainMenuPresenter>("@MainMenuPresenter"));
    reward.StartRewardedAd({}, {});
    game->Wait(15);
    // The first ad would give up at 20 seconds. Now 34 have passed since it began, but only 19
    // since the second, so no error is due until the next wait makes it 21.
    reward.StartRewardedAd({}, {});
    game->Wait(19);
    EXPECT_EQ(CountLogged("Reward error"), 0) << "a second ad starts the time anew";
    game->Wait(2);
    EXPECT_EQ(CountLogged("Reward error"), 1);
    reward.StartRewardedAd({}, {});
    // Stopping the delay cancels the pending error, so the count stays at 1 even after 21 seconds.
    reward.StopDelay();
    game->Wait(21);
    EXPECT_EQ(CountLogged("Reward error"), 1);
}

TEST_F(MenuTest, TheSandboxRouletteRemindsEveryThreeMinutesForHalfAMinute) {
    // The scene names RouletteRoot, so the type must be registered before the game starts.
    options.registerTypes = [](TypeRegistry& types) { types.Add<RouletteRoot>(); };
    StartSandbox("RouletteOverSandbox");
    for (int round = 0; round < 2; ++round) {
        // A round takes 210 seconds: the reminder shows for 30 and stays away for 180. The checks
        // of the first fall at 0.5, 28.5, 30.5 and 208.5 seconds, and the 2 seconds here reach
        // 210.5, just inside the second.
        game->Wait(round == 0 ? 0.5f : 2);
        EXPECT_TRUE(Shows("*/RouletteReminder")) << round;
        game->Wait(28);
        EXPECT_TRUE(Shows("*/RouletteReminder"));
        game->Wait(2);
        EXPECT_FALSE(Shows("*/RouletteReminder"));
        game->Wait(178);
        EXPECT_FALSE(Shows("*/RouletteReminder"));
    }
    // The third reminder is up by now, and opening the roulette must take it down.
    game->Wait(3);
    Tap("*/OpenRoulette");
    game->Wait(0.5f);
    EXPECT_FALSE(Shows("*/RouletteReminder"));
    Tap("*/Dialog/Card/Close");
    game->Wait(178);
    // Counted from the closing, 178 seconds are too few and 181 are enough.
    EXPECT_FALSE(Shows("*/RouletteReminder"));
    game->Wait(3);
    EXPECT_TRUE(Shows("*/RouletteReminder")) << "closing the window starts the wait anew";
}

TEST_F(MenuTest, TheSandboxRouletteTakesTheScreenAndGivesItBack) {
    options.registerTypes = [](TypeRegistry& types) { types.Add<RouletteRoot>(); };
    StartSandbox("RouletteOverSandbox");
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/RouletteReminder"));
    Tap("*/OpenRoulette");
    EXPECT_FALSE(Shows("*/Toolbar"));
    const std::string reward = Spin();
    Tap("*/ClaimButton");
    EXPECT_GT(PlayTapGame(), 0);
    EXPECT_TRUE(Stored().SandboxData->IsUnblocked(reward));
    EXPECT_TRUE(Shows("*/ContinueText"));
    Tap("*/SandboxButton");
    EXPECT_TRUE(Shows("*/Toolbar"));
    EXPECT_FALSE(Shows("Hud/Roulette") || Shows("*/RouletteReminder"));

    // The tap game is started here without a spin. Once it is hidden, the sandbox must have its
    // input back, which the spawn at the end proves.
    const Ref<SandboxRewardRoulette> roulette = Find<SandboxRewardRoulette>("Hud/Roulette");
    roulette->ShowMiniGame(2);
    game->Wait(0.4f);
    PlayTapGame();
    roulette->HideMiniGame();
    game->Wait(1);
    EXPECT_TRUE(Spawn("Default", {0, -2}));
}

}  // namespace
}  // namespace sandlark::menu_rewards
