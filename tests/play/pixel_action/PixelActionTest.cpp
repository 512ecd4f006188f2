/*
 * Drives the pixel phase by keys, taps and waits, and checks the player's place, pose, gear,
 * health and looks. Three fixtures prepare it in different ways: one opens the phase on an
 * unchanged record, one makes ads come early, and one starts from given preferences. The last two
 * write their file between quitting the game and starting it, so that the new session reads it.
 * Many checks come in pairs just before and just after a moment, so the lengths of the waits are
 * part of what is tested.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/CharacterSkinSwitcher.h"
#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/LevelSwitcher.h"
#include "arcade_modes/pixel_action/WeaponCheker.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "arcade_modes/pixel_action/kit/PixelProjectile.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EventModeTest.h"
#include "tests/support/PlayTest.h"

namespace sandlark::arcade_modes::pixel_action {
namespace {

constexpr char Scene[] = "PixelAction";

class PixelActionTest : public EventModeTest {
protected:
    void Open() {
        OpenWith(
            Scene, [](core::GameData&) {}, 1);
    }

    /// The menu offers the day's gift each time it opens.
    void CloseCalendar() {
        game->Wait(1);
        if (Shows("Hud/Calendar")) Tap("*/Calendar/Card/Close");
    }

    // The player is looked up anew at each call, so no reference is kept from one scene to the
    // next.
    SceneObject& Player() { return Find("Player"); }
    Vec2 PlayerAt() { return Player().Position(); }

    void Press(std::string_view key, float seconds) {
        game->Key(key, true);
        game->Wait(seconds);
        game->Key(key, false);
    }

    /// Walks the player until it stands within 0.3 of x.
    void WalkTo(float x) {
        // The side is chosen anew each frame, so a step too far is walked back, and the key is up
        // again when this returns. From 0, a walk to 3.5 ends once x reaches 3.2. After 600
        // frames, 10 s, it gives up without a word, and the checks that follow have to notice.
        for (int frame = 0; frame < 600 && std::abs(PlayerAt().x - x) > 0.3f; ++frame) {
            const std::string key = PlayerAt().x < x ? "D" : "A";
            game->Key(key, true);
            game->RunFrame();
            game->Key(key, false);
        }
    }

    int FlyingShots() {
        int flying = 0;
        for (const Ref<SceneObject>& shot : game->Find("@PixelProjectile")) flying += shot->IsActive();
        return flying;
    }
};

TEST_F(PixelActionTest, TheMenuCardOpensThePhaseAndHomeOrEscapeLeadsBack) {
    OpenWith("MainMenu", [](core::GameData&) {});
    CloseCalendar();
    Tap("*/PixelActionGameButton", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_FALSE(Shows("PixelHud/LoadingWindow"));

    Press("Escape", 0.1f);
    game->Wait(1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");

    CloseCalendar();
    Tap("*/PixelActionGameButton", 1.5f);
    Tap("PixelHud/Controls/Home", 1.5f);
    EXPECT_EQ(SceneManager::CurrentName(), "MainMenu");
}

TEST_F(PixelActionTest, TheKeyboardMovesJumpsAndCrouchesThePlayer) {
    Open();
    const Vec2 start = PlayerAt();
    Press("D", 0.5f);
    // More than 0.8 in half a second for walking, against more than 1.6 in the same time for
    // running below: the run must be at least twice this lower bound.
    EXPECT_GT(PlayerAt().x, start.x + 0.8f);
    const float walked = PlayerAt().x;
    game->Key("Left Shift", true);
    Press("A", 0.5f);
    game->Key("Left Shift", false);
    EXPECT_LT(PlayerAt().x, walked - 1.6f) << "running is faster than walking";

    game->Key("Space", true);
    game->Wait(0.25f);
    EXPECT_GT(PlayerAt().y, start.y + 0.5f);
    game->Key("Space", false);
    game->Wait(1);
    EXPECT_NEAR(PlayerAt().y, start.y, 0.1f);

    game->Key("S", true);
    game->Wait(0.3f);
    EXPECT_TRUE(Find<PixelCharacterController>("Player")->IsCrouching());
    game->Key("S", false);
    game->Key("C", true);
    game->Wait(0.3f);
    EXPECT_TRUE(Find<PixelCharacterController>("Player")->IsCrawling());
    EXPECT_EQ(Find<PixelCharacterController>("Player")->Pose(), "Crawl");
    game->Key("C", false);
}

TEST_F(PixelActionTest, APlayerWhoRunsOrDashesToEitherEndStaysOnEveryGroundAndTheViewStopsAtItsEnd) {
    Open();
    for (const std::string_view level : {"Level1", "Level2", "Level3"}) {
        Tap(std::string("PixelHud/LevelButtons/") + std::string(level), 0.5f);
        for (const std::string_view way : {"D", "A"}) {
            SCOPED_TRACE(testing::Message() << level << ", " << way);
            game->Key("Left Shift", true);
            game->Key(way, true);
            // Eight rounds of dash, jump and 1 s of plain running take 13.6 s each way, with the
            // direction and Shift held throughout. The way back begins at the far end, so it
            // crosses the ground.
            for (int dash = 0; dash < 8; ++dash) {
                Press("R", 0.1f);
                Press("Space", 0.6f);
                game->Wait(1);
            }
            game->Key(way, false);
            game->Key("Left Shift", false);
            game->Wait(1);
            EXPECT_LT(std::abs(PlayerAt().x), 22.f);
            EXPECT_GT(PlayerAt().y, -3.5f);
            const Rect seen = Camera::Main()->VisibleRect();
            // The extra 0.01 allows for rounding when the view stands exactly at the edge.
            EXPECT_GE(seen.min.x, -22.01f) << "nothing past the ground shows";
            EXPECT_LE(seen.max.x, 22.01f);
        }
    }
}

TEST_F(PixelActionTest, AHeldTriggerFiresAfterTheWindUpAtTheIntervalAndStopsAtRelease) {
    Open();
    WalkTo(3.5f);
    game->Wait(0.2f);
    Press("E", 0.05f);
    const Ref<CharacterEquper> gear = Find<CharacterEquper>("Player");
    ASSERT_TRUE(gear->IsWeaponGun());
    EXPECT_FALSE(Find("Player/*/Hand/Pistol").IsActive()) << "a worn pickup is hidden, and carried";

    // The pistol winds up for 0.3 s and then fires every 0.35 s.
    const Vec2 aim = OnScreen(PlayerAt() + Vec2{4, 0.6f});
    game->Move(aim);
    game->Down(aim);
    // The shots are due at 0.3, 0.65 and 1.0 s after the press, and the looks come at 0.25, 0.4,
    // 0.7 and 1.05 s, so each count is read shortly before or after a shot. A change to the
    // wind-up or the interval needs new waits here.
    game->Wait(0.25f);
    EXPECT_EQ(FlyingShots(), 0);
    game->Wait(0.15f);
    EXPECT_EQ(FlyingShots(), 1);
    game->Wait(0.3f);
    EXPECT_EQ(FlyingShots(), 2);
    game->Wait(0.35f);
    EXPECT_EQ(FlyingShots(), 3) << "one more each interval while held, the first still in flight";
    game->Up();
    // Long enough for the shots in flight to be gone. Had the gun gone on, the shots due at 1.35 s
    // and after would still be seen.
    game->Wait(1.3f);
    EXPECT_EQ(FlyingShots(), 0) << "releasing stops at once";

    // Lying down the gun stays quiet, held trigger or not.
    game->Key("C", true);
    game->Key("J", true);
    // Five times the wind-up, so a gun that could fire lying down would have done so. C goes down
    // before J, so that the player is no longer standing when the trigger is pulled.
    game->Wait(1.5f);
    EXPECT_EQ(FlyingShots(), 0);
    game->Key("J", false);
    game->Key("C", false);

    // Dropped, it lies in the world again and cannot go on firing.
    Press("E", 0.05f);
    EXPECT_FALSE(gear->IsWeaponGun());
    EXPECT_TRUE(Find("Pistol").IsActive());
}

TEST_F(PixelActionTest, GearIsWornWhereItBelongsAndTheWeaponsKindChoosesTheStrike) {
    Open();
    const Ref<CharacterEquper> gear = Find<CharacterEquper>("Player");
    const Ref<PixelCharacterController> controller = Find<PixelCharacterController>("Player");
    WalkTo(-6);
    Press("E", 0.05f);
    ASSERT_TRUE(gear->Hat());
    EXPECT_TRUE(Find("Player/*/HatPoint/Models/Cap").IsActive());

    WalkTo(-3);
    Press("E", 0.05f);
    ASSERT_TRUE(gear->Weapon());
    EXPECT_TRUE(Find("Player/*/Hand/Models/Sword").IsActive());
    Press("F", 0.1f);
    EXPECT_EQ(controller->Pose(), "Swipe");

    WalkTo(7);
    Press("E", 0.05f);
    ASSERT_TRUE(gear->Jacket());
    EXPECT_TRUE(Find("Player/*/Torso/Jackets/Vest").IsActive());
    EXPECT_TRUE(Find("Player/*/ArmFront/Sleeves/Vest").IsActive());

    // E with nothing in reach takes off the weapon, then the hat, then the jacket, each left behind.
    float x = 7.5f;
    for (const char* worn : {"Sword", "Cap", "Vest"}) {
        // The stops are at 9, 10.5 and 12, so that E finds nothing in reach and drops a piece
        // instead of picking up the last one left behind. The list must keep the order in which
        // the gear comes off.
        WalkTo(x += 1.5f);
        Press("E", 0.3f);
        EXPECT_TRUE(Find(std::string(worn)).IsActive()) << worn << " lies in the world again";
    }
    EXPECT_FALSE(gear->CheckDrop());

    Tap("*/LevelButtons/Level3", 0.5f);
    WalkTo(-6);
    Press("E", 0.05f);
    ASSERT_TRUE(gear->Weapon());
    Press("F", 0.1f);
    EXPECT_EQ(controller->Pose(), "Stab") << "a knife stabs";
}

TEST_F(PixelActionTest, ThePlayerComesBackAtTheSpawnPoint2sAfterItsDeathAndALevelSwitchRevivesAtOnce) {
    Open();
    const Ref<CharacterState> state = Find<CharacterState>("Player");
    WalkTo(-3);
    game->Wait(0.2f);
    Press("E", 0.05f);
    ASSERT_TRUE(Find<CharacterEquper>("Player")->Weapon());
    WalkTo(4);

    // The extra 1 covers what a division in whole numbers drops: with a health of 100, three hits
    // of 33 would leave 1, while three of 34 kill.
    for (int hit = 0; hit < 3; ++hit) state->TakeDamage(state->Health() / 3 + 1);
    ASSERT_TRUE(state->IsDead());
    game->Wait(0.3f);
    EXPECT_FALSE(Find<CharacterEquper>("Player")->Weapon()) << "death drops the gear";
    EXPECT_TRUE(Find("Sword").IsActive());
    const Ref<PixelCharacterController> controller = Find<PixelCharacterController>("Player");
    EXPECT_EQ(controller->Pose(), "Dead") << "it lies where it fell";
    // This makes 1.5 s since the death, still short of the 2 s; the 0.7 s below brings it to 2.2
    // s, just past the come-back.
    game->Wait(1.2f);
    EXPECT_TRUE(state->IsDead());
    game->Wait(0.7f);
    EXPECT_FALSE(state->IsDead());
    EXPECT_EQ(state->CurrentHealth(), state->Health());
    EXPECT_NEAR(PlayerAt().x, Find("SpawnPoints/Field").Position().x, 0.2f);
    game->Wait(0.2f);
    EXPECT_EQ(controller->Pose(), "Idle") << "and stands up again";

    // Killed again, a level switch before the come-back revives it at once, and the wait that was pending does
    // not move it a second time.
    WalkTo(2);
    // The player came back with full health, so one hit of that size kills it.
    state->TakeDamage(state->Health());
    Tap("*/LevelButtons/Level3", 0.1f);
    EXPECT_FALSE(state->IsDead());
    EXPECT_TRUE(Find("Grounds/Valley").IsActive());
    EXPECT_FALSE(Find("Grounds/Field").IsActive());
    WalkTo(-10);
    const Vec2 walked = PlayerAt();
    // Longer than the whole 2 s of a come-back, and the player stands still, so a wait left
    // pending would show as a jump away from this spot.
    game->Wait(2.5f);
    EXPECT_NEAR(PlayerAt().x, walked.x, 0.1f);
}

}  // namespace
}  // namespace sandlark::arcade_modes::pixel_action

namespace sandlark::arcade_modes::pixel_action {
namespace {

/// The phase with ads paced to come early.
class PixelAdTest : public PlayTest {
protected:
    void SetUp() override {
        Quit();
        // The stream is a temporary that closes at the end of this statement, so the settings are
        // complete on disk before Start runs.
        std::ofstream(options.game.dataDirectory + "/PlatformSettings.json")
            << R"({"remoteValues": {"interFirstDelay": 5, "interCooldown": 5}})";
        Start(Scene);
    }
};

TEST_F(PixelAdTest, WhileAnAdCoversTheScreenTheKeysNeitherMoveThePlayerNorLeave) {
    for (float waited = 0; waited < 12 && !Shows("AdScreen"); waited += 0.5f) game->Wait(0.5f);
    ASSERT_TRUE(Shows("AdScreen"));
    const Vec2 before = Find("Player").Position();
    game->Key("D", true);
    game->Key("Escape", true);
    game->Wait(1);
    // Escape is let go while the ad still covers the screen, so that it cannot leave the phase
    // afterwards. D stays down on purpose, for the check after the ad is closed.
    game->Key("Escape", false);
    EXPECT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_NEAR(Find("Player").Position().x, before.x, 0.01f);

    game->Wait(2.2f);
    Tap("AdScreen/Card/Close", 0.5f);
    EXPECT_GT(Find("Player").Position().x, before.x + 0.5f) << "the key that is still held counts again";
    game->Key("D", false);
}

}  // namespace
}  // namespace sandlark::arcade_modes::pixel_action

namespace sandlark::arcade_modes::pixel_action {
namespace {

// A plain character array, so a skin's name has to be a std::string before it can be added to it.
constexpr char Skins[] = "PixelHud/SkinWindow/Card/Grid/";

/// The phase opened on stored preferences of the publishing store.
class PixelSkinTest : public PlayTest {
protected:
    // It can be called again within a test: the running game is quit first, and the new file
    // replaces the old preferences as a whole. It ends with the skin window open, which the taps
    // on skins need.
    void Open(const std::string& preferences) {
        Quit();
        std::ofstream(options.game.dataDirectory + "/preferences.json") << preferences;
        Start(Scene);
        game->Wait(1);
        Tap("PixelHud/Controls/Skins", 0.5f);
    }

    std::string HeadSprite() { return Find<SpriteRenderer>("Player/Body/Head")->GetSprite().Name(); }
    bool Locked(const std::string& skin) { return Shows(Skins + skin + "/Lock"); }
};

TEST_F(PixelSkinTest, ACoinSkinOneCoinShortStaysLockedAndFreeAndWithEnoughIsBoughtWornAndKept) {
    Open(R"({"CoinWallet": 49})");
    Tap(Skins + std::string("Knight"), 0.3f);
    EXPECT_TRUE(Locked("Knight"));
    // The default of -1 tells a missing entry from a stored amount, above all from the 0 that is
    // expected after the purchase.
    EXPECT_EQ(Preferences::GetInt("CoinWallet", -1), 49);
    EXPECT_EQ(HeadSprite(), "pixel/Scout#Head");

    Open(R"({"CoinWallet": 50})");
    Tap(Skins + std::string("Knight"), 0.3f);
    EXPECT_FALSE(Locked("Knight"));
    EXPECT_EQ(Preferences::GetInt("CoinWallet", -1), 0);
    EXPECT_EQ(HeadSprite(), "pixel/Knight#Head");
    EXPECT_EQ(Find<SpriteRenderer>("Player/Body/LegBack")->GetSprite().Name(), "pixel/Knight#Leg");

    SceneManager::Load(Scene);
    game->Wait(0.5f);
    EXPECT_EQ(HeadSprite(), "pixel/Knight#Head") << "the worn skin comes back at the next visit";
    EXPECT_FALSE(Shows(Skins + std::string("Knight/Lock")));
}

TEST_F(PixelSkinTest, AnAdSkinIsGrantedWhenTheAdIsWatchedAndNotWhenItIsSkipped) {
    Open("{}");
    Tap(Skins + std::string("Ranger"), 0.5f);
    ASSERT_TRUE(Shows("AdScreen"));
    // Skipping half a second into the ad must grant nothing; the second try below stays 5 s and
    // then closes it.
    Tap("AdScreen/Card/Skip", 0.5f);
    EXPECT_TRUE(Locked("Ranger"));
    EXPECT_EQ(HeadSprite(), "pixel/Scout#Head");

    game->Wait(1);
    Tap(Skins + std::string("Ranger"), 0.5f);
    ASSERT_TRUE(Shows("AdScreen"));
    game->Wait(5);
    Tap("AdScreen/Card/Close", 0.5f);
    EXPECT_FALSE(Locked("Ranger"));
    EXPECT_EQ(HeadSprite(), "pixel/Ranger#Head");
    EXPECT_EQ(Preferences::GetInt(ButtonSkin::OwnedKey(1), 0), 1);
}

TEST_F(PixelSkinTest, AStoredSkinNumberThatNamesNoSkinWearsTheFirst) {
    // 99 is a number without a skin, and the look expected is the one a player without stored
    // skins has.
    Open(R"({"CurrentGeneralskin": 99})");
    EXPECT_EQ(HeadSprite(), "pixel/Scout#Head");
}

}  // namespace
}  // namespace sandlark::arcade_modes::pixel_action
