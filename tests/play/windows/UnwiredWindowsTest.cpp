/*
 * Brings to life windows that the sandbox's own root leaves unconstructed, so that they can be
 * played like the others. WindowsRoot wires them in a scene laid over the sandbox and itself
 * answers for the roulette, the running level and the mode's hint. Tests set or read its plain
 * flags to steer a window or to see what it asked for. The fixture's constructor starts the scene,
 * so a test body begins with the game running, and Start within a test restarts it on the same
 * stored record.
 */
#include <gmock/gmock.h>

#include "engine/art/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Date.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "menu_rewards/ads/AdsPresenter.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "sandbox_screen/CompositeRootSandbox.h"
#include "sandbox_screen/ads/RouletteHooks.h"
#include "sandbox_screen/hud/SandboxDailyPresenter.h"
#include "sandbox_screen/windows/Achievement.h"
#include "sandbox_screen/windows/ContentSwitch.h"
#include "sandbox_screen/windows/EventButtonsObserver.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "sandbox_screen/windows/SandboxFlappyUnlocker.h"
#include "sandbox_screen/windows/SettingWindow.h"
#include "sandbox_screen/windows/ShopHUDPresenter.h"
#include "sandbox_screen/windows/ShopServices.h"
#include "tests/play/windows/WindowsTest.h"

namespace sandlark {

using namespace core;
using namespace menu_rewards;
using namespace sandbox_screen;

namespace {

// Finds a component by its type anywhere in the current scene, interfaces included. It searches at
// each call, so it stays right after a restart, while a reference kept from before does not.
template <class T>
Ref<T> The() {
    return SceneManager::Root().GetComponentInChildren<T>();
}

/// A wallet and nothing to buy.
class EmptyShop final : public Tracked, public IShopRoot, public IShopWallet {
public:
    Ref<IShopPurchase> ShopPurchase() override { return {}; }
    Ref<IShopWallet> Wallet() override { return this; }
    void Dispose() override {}
    std::unique_ptr<IProductData> GetProductData(IShopProductView&, Ref<IProgressService>) override { return {}; }

    int CurrencyAmount() const override { return _amount; }
    // Stores the callback and calls it at once, so whoever subscribes shows the present balance
    // without waiting for a change. AddCurrency calls it too, and so needs it to have been set.
    void SetUpdateCallback(std::function<void(int)> callback) override { (_callback = callback)(_amount); }
    void AddCurrency(int amount) override { _callback(_amount += amount); }
    // Goes through AddCurrency, so the balance on screen follows. The amount is not checked here;
    // that is what IsAbleToWithdraw is for.
    void WithdrawCurrency(int amount) override { AddCurrency(-amount); }
    bool IsAbleToWithdraw(int amount) const override { return amount <= _amount; }

private:
    int _amount = 0;
    std::function<void(int)> _callback;
};

/// Wires what the sandbox leaves alone, and plays the parts of a roulette, a level and a mode's hint.
class WindowsRoot final : public CompositeRootSandbox,
                          public IRouletteADRetarder,
                          public ISandboxRewardRoulette,
                          public ITimeStopLimiter,
                          public IMiniGameTutorial {
public:
    void Describe(Fields& fields) override {
        CompositeRootSandbox::Describe(fields);
        FIELDS(_eventButtons, _pager);
    }

    // One flag plays the whole roulette: while it is set no ad may show and the calendar waits,
    // and a call to HideMiniGame clears it.
    bool CantShowAD() const override { return rouletteIsOpen; }
    void HideMiniGame() override { rouletteIsOpen = false; }
    // Tells the switcher whether hiding the interface may stop time at all.
    bool CanStopTime() const override { return levelIsRunning; }
    bool IsHided() const override { return false; }
    void Activate() override { hintShows = true; }
    void Deactivate() override { hintShows = false; }

    GameData& Record() { return ProgressService().GameData(); }
    const AdsSettings& Ads() const { return _adsSettings; }

    EmptyShop shop;
    bool rouletteIsOpen = false;
    bool levelIsRunning = true;
    bool hintShows = true;
    std::vector<std::pair<GameMode, Scenes>> choices;

private:
    void InitializeInfrastructure() override {
        // The base comes first, because the windows below are given parts that it sets up, such as
        // the presenter of the hud.
        CompositeRootSandbox::InitializeInfrastructure();
        The<NotationsWindow>()->Construct(_hudPresenter->TimeMenu(), The<SettingWindow>(), this,
                                          The<LeaderboardHandler>(), &*Record().SandboxData, this);
        // Constructed before the ads presenter in the next line, which is handed this window.
        The<MiniGameNotationsWindow>()->Construct(this);
        The<MiniGameAdsPresenter>()->Construct(The<MiniGameNotationsWindow>());
        The<MiniGameSettingWindow>()->Construct(_hudComponents.Sound, &*Record().SoundData, SaveLoadService());
        The<Achievement>()->Construct(SceneLoader());
        const auto switcher = The<InterfaceWindowSwitchTimeStopper>();
        switcher->Construct();
        // The root is both the limiter and the tutorial of the switcher, so levelIsRunning steers
        // it and hintShows records what it did.
        switcher->SetTimeStopLimiter(this);
        switcher->SetTutorial({this});
        The<SandboxDailyPresenter>()->Construct(SaveLoadService(), ProgressService(), this, this);
        The<SandboxFlappyUnlocker>()->Construct(this, Record(), SceneLoader(), ScriptableUnlockConditions(),
                                                SaveLoadService());
        The<ShopHUDPresenter>()->Construct(shop, ProgressService());
        _pager.Construct();
        // A choice is written down and no scene is loaded, so a test can tap several buttons and
        // compare them in order.
        _eventButtons.Construct(ProgressService(),
                                [this](GameMode mode, Scenes scene) { choices.emplace_back(mode, scene); });
    }

    SandboxEventButtonsObserver _eventButtons;
    ContentSwitch _pager;
};

class UnwiredWindowsTest : public WindowsTest {
protected:
    static constexpr const char* SceneName = "WindowsOverSandbox";

    UnwiredWindowsTest() {
        // The type has to be registered before the start in the next line, as the scene's root is
        // of it.
        options.registerTypes = [](TypeRegistry& types) { types.Add<WindowsRoot>(); };
        StartReturning(SceneName);
    }

    WindowsRoot& Root() { return *The<WindowsRoot>(); }
};

TEST_F(UnwiredWindowsTest, TheSwitcherStopsTimeOnlyOnceHiddenAndOnlyWhileTheLevelRuns) {
    // After 0.1 seconds the interface is still fading out, and time has not been stopped yet.
    Tap("*/HideButton", 0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    Tap("*/Switcher/ShowButton");
    EXPECT_EQ(Time::Scale(), 1) << "showing cancels the fade";
    EXPECT_TRUE(Ui::IsInteractable(Find("*/OpenSettings")));
    EXPECT_TRUE(Ui::IsInteractable(Find("*/TimeMenu/OpenButton")));

    // The usual wait of a tap lets the fade finish this time, and now time stands still.
    Tap("*/HideButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("*/OpenSettings") || Root().hintShows);
    Tap("*/Switcher/ShowButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("*/OpenSettings") && Root().hintShows);

    Root().levelIsRunning = false;
    // The interface may still be hidden, but as CanStopTime now answers no, time runs on.
    Tap("*/HideButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(UnwiredWindowsTest, AModesSettingsReopenedDuringTheirFadeStayUsable) {
    Tap("*/OpenModeSettings");
    Tap("*/ModeSettings/*/Well/Sound");
    Tap("*/ModeSettings/*/Continue", 0.1f);
    // Opens the window again while it is still fading out. The click goes to the button itself and
    // not through a point on the screen.
    Find<Button>("*/OpenModeSettings")->Click();
    game->Wait(1);
    // A second later the first fade would be long over; had it not been called off, it would have
    // left the window dead.
    EXPECT_TRUE(Ui::IsInteractable(Find("*/ModeSettings/*/Continue")));
    Start(SceneName);
    // The sound was switched off before the restart, so this reads the stored value.
    EXPECT_FALSE(Root().Record().SoundData->SoundEnabled);
}

TEST_F(UnwiredWindowsTest, AnAchievementGoesByItselfOrLeadsToTheSandbox) {
    const Ref<Achievement> popup = The<Achievement>();
    popup->ShowAchievement(Sprite::Load("items/Box"), "Box");
    game->Wait(2.9f);
    EXPECT_TRUE(Shows("*/Unlockedtext") && popup->IsShowed());
    // The name passed in is a key, and the popup shows its translation.
    EXPECT_EQ(TextOf("*/Unlockedtext"), "Crate");
    // At 2.9 seconds the popup still shows and at 3.4 it is gone, so it lasts for about three.
    game->Wait(0.5f);
    EXPECT_FALSE(Shows("*/Unlockedtext") || popup->IsShowed());

    popup->ShowAchievement(Sprite::Load("items/Box"), "Box");
    // Closing by hand takes effect at once, well before the popup would have left by itself.
    Tap("*/Achievement/Close", 0.1f);
    EXPECT_FALSE(Shows("*/Unlockedtext") || popup->IsShowed());

    popup->ShowAchievement(Sprite::Load("items/Box"), "Box");
    Tap("*/SandboxModeButton");
    EXPECT_EQ(SceneManager::CurrentName(), "Sandbox");
}

TEST_F(UnwiredWindowsTest, TheShopSwitchesTabsFollowsTheWalletAndBringsBackOnlyWhatShowed) {
    // Hidden before the shop opens, so that closing the shop has something it must not bring back.
    Find<CanvasGroup>("Hud/TimeMenu")->Hide();
    Tap("*/OpenShop");
    Root().shop.AddCurrency(1250);
    EXPECT_EQ(TextOf("*/Balance"), "1250");
    EXPECT_FALSE(Shows("*/OpenShop"));
    // By the turn of Ragdolls the Items tab has just been opened, so its check also shows that
    // switching closes the other page.
    for (const std::string tab : {"Items", "Ragdolls"}) {
        EXPECT_FALSE(Shows("*/Shop/*/" + tab + "/Page"));
        Tap("*/Shop/*/" + tab + "/SectionButton", 0);
        EXPECT_TRUE(Shows("*/Shop/*/" + tab + "/Page"));
    }

    // The shop is open and has hidden the hud. If a second showing noted afresh what was visible,
    // OpenShop would be noted as hidden and stay so.
    The<IShopView>()->Show();
    Tap("*/Shop/*/Close");
    EXPECT_TRUE(Shows("*/OpenShop")) << "a second showing must not forget it";
    EXPECT_FALSE(Shows("Hud/TimeMenu"));
}

TEST_F(UnwiredWindowsTest, PagesTurnAndTheirArrowsGoAtTheEnds) {
    EXPECT_FALSE(Shows("*/Pager/Left"));
    // Two taps lead from the first of three pages to the last, and one back to the middle, where
    // both arrows have a use.
    Tap("*/Pager/Right");
    Tap("*/Pager/Right");
    EXPECT_FALSE(Shows("*/Pager/Right"));
    Tap("*/Pager/Left");
    EXPECT_TRUE(Shows("*/Page2") && Shows("*/Pager/Right"));
    EXPECT_FALSE(Shows("*/Page1") || Shows("*/Page3"));
}

TEST_F(UnwiredWindowsTest, AdCountdownsCloseTheBalloonsAndTheRouletteInTurn) {
    const Ref<NotationsWindow> notices = The<NotationsWindow>();
    Root().rouletteIsOpen = true;
    Tap("*/StartBalloons");
    notices->ShowNotation(NotationType::Ads, 3);
    game->Wait(1.5f);
    // Asks for another countdown while one is running. Of the first 3 seconds 1.5 are left, shown
    // as 2, so the new length of 9 was ignored.
    notices->ShowNotation(NotationType::Ads, 9);
    EXPECT_EQ(TextOf("*/AdsText"), "Ad break in 2...");
    game->Wait(2);
    // The end of one countdown closes one game: the balloons have gone, and the roulette is left
    // for the next.
    EXPECT_TRUE(Shows("*/StartBalloons") && Root().rouletteIsOpen);
    EXPECT_FALSE(Shows("*/AdsText"));

    // Without a length there is nothing to wait for, and the roulette is closed within the call.
    notices->ShowNotation(NotationType::Ads);
    EXPECT_FALSE(Root().rouletteIsOpen);
    notices->ShowNotation(NotationType::Ads, 1);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("*/AdsText")) << "a countdown of no length must not block the next";
}

TEST_F(UnwiredWindowsTest, RewardsAreGrantedAtOnceAndEveryOtherCheckShowsTheFailure) {
    const Ref<MiniGameAdsPresenter> ads = The<MiniGameAdsPresenter>();
    for (const Ref<IRewardHandler> handler : {Ref<IRewardHandler>(ads), Ref<IRewardHandler>(The<AdsPresenter>())}) {
        int granted = 0;
        // No ad is waited for: the reward comes within the call, and the callback for failure
        // would fail the test.
        handler->ShowRewarded([&] { ++granted; }, [] { ADD_FAILURE(); });
        // Empty callbacks have to be accepted, and must not grant the first reward again.
        handler->ShowRewarded({}, {});
        EXPECT_EQ(granted, 1);
    }

    EXPECT_TRUE(ads->CheckADBlock());
    game->Wait(1.5f);
    EXPECT_FALSE(ads->CheckADBlock());
    // The answers alternate, so this third check is true again and renews the notice. After 1.5
    // seconds it still shows, though 3 have passed since the first one, and after 2.1 it has gone.
    EXPECT_TRUE(ads->CheckADBlock());
    game->Wait(1.5f);
    EXPECT_TRUE(Shows("Hud/Attention")) << "a repeat starts its time anew";
    game->Wait(0.6f);
    EXPECT_FALSE(Shows("Hud/Attention"));
}

TEST_F(UnwiredWindowsTest, AnOpenAdHoldsTheSandboxUntilItFailsOrTimesOut) {
    AdsLoopTimer timer(Root());
    // A copy, so that the timer and the coroutine's owner set below do not reach the root's own
    // settings.
    AdsSettings settings = Root().Ads();
    settings.AdsLoopTimer = timer;
    settings.Coroutine = Root();

    // Opened to give the ad a window that it has to close.
    Find<CanvasGroup>("*/Leaderboard/Window")->Show();
    InterstialPortal interstitial(settings);
    interstitial.OnInterOpen();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("*/Leaderboard/Window"));
    // The ad failed, so time runs again, while the message stays for about two seconds: it shows
    // after 1.8 and is gone after 2.2.
    interstitial.OnInterOffline();
    game->Wait(1.8f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("*/TextAdFailure"));
    game->Wait(0.4f);
    EXPECT_FALSE(Shows("*/TextAdFailure"));

    RewardSocial reward(settings);
    // Nothing ever answers this ad. The sandbox is still held after 19 seconds and free after 21,
    // with a single error in the log.
    reward.StartRewardedAd({}, {});
    game->Wait(19);
    EXPECT_EQ(Time::Scale(), 0);
    game->Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CountLogged("Reward error"), 1);
}

TEST_F(UnwiredWindowsTest, EventButtonsOfBothListsChooseTheirMode) {
    Tap("*/Extras/Archer");
    Tap("*/Extras/Halloween");
    // The order matters here: the choices have to arrive as they were tapped.
    EXPECT_THAT(Root().choices, testing::ElementsAre(std::pair(GameMode::ArcherRagdoll_mode, Scenes::ArcherRagdoll),
                                                     std::pair(GameMode::Halloween_mode, Scenes::Halloween)));
    EXPECT_TRUE(Shows("*/Halloween/PlayInfo"));
    EXPECT_FALSE(Shows("*/Halloween/Timer"));
}

TEST_F(UnwiredWindowsTest, TheFlappyModeUnlocksAfterItsTimeAndStaysSo) {
    The<SandboxFlappyUnlocker>()->StartCountdown("");
    game->Wait(29);
    EXPECT_FALSE(Shows("*/ReturnButton"));
    // 29 seconds were too few, and these four bring it to 33, by when the mode is open.
    game->Wait(4);
    Tap("*/ReturnButton");
    EXPECT_FALSE(Shows("*/ReturnButton"));
    // Restarts on the stored record, so the flag below must have been saved.
    Start(SceneName);
    EXPECT_TRUE(Root().Record().UnlockingGameModeData->FlappyModeUnlocked);
}

TEST_F(UnwiredWindowsTest, TheFlappyCountdownRunsFromAStoredStartAndFromNowWhenItCannotBeRead) {
    // Read as the zero date, a start that is not in the engine's format would unlock the mode at once.
    for (const char* start : {"31.01.2026 11:00:00", "2026-02-30T11:00:00Z", "soon"}) {
        SCOPED_TRACE(start);
        // Begins with a fresh record each time; the case before this one has left the mode
        // unlocked.
        StartReturning(SceneName);
        The<SandboxFlappyUnlocker>()->StartCountdown(start);
        game->Wait(29);
        EXPECT_FALSE(Root().Record().UnlockingGameModeData->FlappyModeUnlocked);
        game->Wait(4);
        EXPECT_TRUE(Root().Record().UnlockingGameModeData->FlappyModeUnlocked);
    }
    StartReturning(SceneName);
    // Twenty seconds are already behind it: 9 more make 29, still locked, and 4 more make 33.
    // Counted from now it would be only 13.
    The<SandboxFlappyUnlocker>()->StartCountdown((Date::Now() - 20).ToText());
    game->Wait(9);
    EXPECT_FALSE(Root().Record().UnlockingGameModeData->FlappyModeUnlocked);
    game->Wait(4);
    EXPECT_TRUE(Root().Record().UnlockingGameModeData->FlappyModeUnlocked) << "it did not count from the stored start";
}

TEST_F(UnwiredWindowsTest, TheCalendarWaitsForTheRouletteAndIsOfferedUntilItsFirstDayIsClaimed) {
    Root().rouletteIsOpen = true;
    game->Wait(95);
    Root().rouletteIsOpen = false;
    // Asked in the same moment as the roulette closes, so this tells what happened during the 95
    // seconds and not after them.
    EXPECT_FALSE(The<SandboxDailyPresenter>()->IsShowed());
    // The calendar has not given up its turn; it comes by itself within these 16 seconds.
    game->Wait(16);
    EXPECT_TRUE(Shows("*/Calendar/*/Close"));
    Tap("*/Calendar/*/Day1");
    Tap("*/Calendar/*/Close");
    EXPECT_FALSE(Shows("*/Calendar/*/Close") || The<SandboxDailyPresenter>()->IsShowed());

    Start(SceneName);
    // The roulette is closed in the new root, so what keeps the calendar away now is the claim
    // from before the restart.
    game->Wait(92);
    EXPECT_FALSE(The<SandboxDailyPresenter>()->IsShowed());
}

}  // namespace
}  // namespace sandlark
