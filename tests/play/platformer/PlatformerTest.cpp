/*
 * Plays the platformer with simulated keys and touches, mostly in an arena scene whose levels each
 * set up one situation, and checks movement, fights, deaths, the revive, saved progress and the
 * end panels. A test usually opens a level, holds keys or runs frames until something happens, and
 * then waits for the panel that ends the level. The helpers look the hero and the level up in the
 * scene at each call, so they stay right after a level is opened again. Keys pressed through
 * game->Key stay down until they are released.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "arcade_modes/platformer/PlatformerEnemies.h"
#include "arcade_modes/platformer/PlatformerExplosives.h"
#include "arcade_modes/platformer/PlatformerLevel.h"
#include "arcade_modes/platformer/PlatformerPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EventModeTest.h"

namespace sandlark::arcade_modes::platformer {
namespace {

constexpr const char* Scene = "RagdollPlatformer";
constexpr const char* Arena = "RagdollPlatformerArena";
/// The levels of the test scene.
enum ArenaLevel { Range = 1, Kick, Back, Pipe, Mine, Exit, Wall };

class PlatformerTest : public EventModeTest {
protected:
    SceneObject& Hero() { return Find("Hero"); }
    Vec2 HeroAt() { return Hero().Position(); }
    Ref<PlatformerPlayerPresenter> Presenter() { return Find<PlatformerPlayerPresenter>("Hero"); }
    std::string_view HeroClip() { return Find<Animator>("Hero/Model")->State(); }
    Ref<PlatformerLevelPresenter> Level() { return Find<PlatformerLevelPresenter>("@PlatformerLevelPresenter"); }
    // While the hero is animated, its hip body is kinematic. Once it collapses, physics takes the
    // body over and the flag goes off; a revive sets it again.
    bool Collapsed() { return !Find<RigidBody>("Hero/Model/Body/Hip")->IsKinematic(); }

    void Hold(const char* key, float seconds) {
        game->Key(key, true);
        game->Wait(seconds);
        game->Key(key, false);
    }
    void Press(const char* key) { Hold(key, 0.05f); }
    /// Runs frames until `done`, at most that long; whether it came.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (float waited = 0; waited < seconds; waited += 1.f / 60) {
            if (done()) return true;
            game->RunFrame();
        }
        return done();
    }
    /// The highest the hero's feet come within that long.
    float Highest(float seconds) {
        float highest = HeroAt().y;
        for (float waited = 0; waited < seconds; waited += 1.f / 60) {
            game->RunFrame();
            highest = std::max(highest, HeroAt().y);
        }
        return highest;
    }
};

TEST_F(PlatformerTest, TheMenusCardOpensTheFirstLevelWithItsStrip) {
    OpenWith("MainMenu", [](core::GameData&) {});
    // The calendar may come up over the menu and cover the card, so it is closed if it is there.
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/RagdollPlatformerGameButton", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), Scene);
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level1);
    EXPECT_TRUE(Shows("*/PlayHud/Strip"));
    EXPECT_TRUE(Shows("*/PlayHud/Controls/Joystick"));
    EXPECT_EQ(Stored().PlatformerData->CurrentLevelNumber, 1);
}

TEST_F(PlatformerTest, TheHeroWalksUpARampStopsAtAWallAndJumpsOnlyFromTheGround) {
    OpenLevel(Arena, Exit);
    Hold("D", 3.5f);
    EXPECT_NEAR(HeroAt().y, 0.8f, 0.03f) << "it did not walk up the ramp";
    EXPECT_GT(HeroAt().x, 3);

    OpenLevel(Arena, Wall);
    Hold("D", 4);
    // The hero's middle stops 0.17 short of the wall at 2, so it stands at x = 1.83.
    EXPECT_NEAR(HeroAt().x, 2 - 0.17f, 0.05f) << "it did not stop at the wall";
    EXPECT_NEAR(HeroAt().y, 0, 0.03f);

    // A second press in the air adds nothing: one jump is about 1.27 high.
    Press("Space");
    game->Wait(0.25f);
    // About 0.3 s after the first press, with the hero in the air. A jump from there would carry
    // it well above 1.27.
    Press("Space");
    const float once = Highest(1.5f);
    EXPECT_NEAR(once, 1.27f, 0.08f);
    game->Resize({1440, 1080});
    // Held on the ground, it jumps again at each landing.
    game->Key("Space", true);
    int landings = 0;
    bool up = false;
    for (int frame = 0; frame < 180; ++frame) {
        game->RunFrame();
        // Two heights keep the count honest: the hero has to rise above 0.3 before dropping below
        // 0.02 counts, so standing on the ground for several frames is one landing. The loop
        // covers 180 frames, 3 s.
        if (HeroAt().y > 0.3f) up = true;
        if (up && HeroAt().y < 0.02f) ++landings, up = false;
    }
    game->Key("Space", false);
    EXPECT_GE(landings, 2);
    EXPECT_LT(Highest(1.5f), 1.35f);
    EXPECT_NEAR(HeroAt().y, 0, 0.03f) << "it fell out of the level";
}

TEST_F(PlatformerTest, TheAttackPlaysWholeWhileMovingAndWhileFIsHeld) {
    OpenLevel(Arena, Exit);
    const int coldWeapon = Layers::Index("ColdWeapon");
    SceneObject& sword = Find("Hero/**/Sword");
    game->Key("D", true);
    // Gives the hero time to be walking already, so that the attack has to hold its own against
    // the Move clip.
    game->Wait(0.3f);
    Press("F");
    game->Wait(0.1f);
    EXPECT_EQ(HeroClip(), "Attack") << "the steps' Move took over";
    // The blade is on the weapon layer only for the length of the attack; with the clip back at
    // Move it has left it again.
    EXPECT_EQ(sword.Layer(), coldWeapon);
    game->Wait(0.4f);
    EXPECT_EQ(HeroClip(), "Move");
    EXPECT_NE(sword.Layer(), coldWeapon);

    game->Key("F", true);
    // Checked on each frame, because with F held one attack has to follow another without a single
    // frame of another clip between them.
    for (int frame = 0; frame < 60; ++frame) {
        game->RunFrame();
        EXPECT_EQ(HeroClip(), "Attack") << "at frame " << frame;
    }
    game->Key("F", false);
    game->Key("D", false);
}

TEST_F(PlatformerTest, AGunmanFiresOnlyWithNoWallBetweenAndItsBulletKills) {
    OpenLevel(Arena, Range);
    game->Wait(3);
    EXPECT_FALSE(Collapsed()) << "it fired through the wall";
    // The first 3 s behind the wall brought no shot. With the wall gone, the same span has to be
    // enough for one, which shows that the wall alone held the gunman back.
    Find("*/Range/Wall").SetActive(false);
    ASSERT_TRUE(Until([&] { return Collapsed(); }, 3)) << "it never fired";
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(PlatformerTest, AKickKillsWithAPushAndAHeroWhoStepsOutBeforeItLives) {
    // Looks the gunman up at each call, because the loop opens the level a second time and an
    // object kept from the first round would be out of date.
    const auto kicking = [&] { return Find<Animator>("*/Gunman/Walker/Figure")->State() == "KickTarget"; };
    for (const bool stepsOut : {false, true}) {
        OpenLevel(Arena, Kick);
        game->Key("D", true);
        ASSERT_TRUE(Until(kicking, 3)) << "it never kicked";
        game->Key("D", false);
        const float hip = Find("Hero/Model/Body/Hip").Position().x;
        // The clip has only just begun and the kick lands later, which leaves the hero time to
        // walk back out of reach.
        if (stepsOut) Hold("A", 0.5f);
        game->Wait(1);
        EXPECT_EQ(Collapsed(), !stepsOut);
        if (!stepsOut) {
            // The hero came from the left, so a push away from the gunman moves its hip towards
            // lower x.
            EXPECT_LT(Find("Hero/Model/Body/Hip").Position().x, hip - 0.2f) << "the kick gave no push";
        }
        game->Wait(2);
        EXPECT_EQ(ShowsFailed(), !stepsOut);
    }
}

TEST_F(PlatformerTest, TheSwordFellsAGunmanWhoseGunDropsAndASecondSlashOnlySounds) {
    OpenLevel(Arena, Back);
    const Ref<PlatformerEnemyRagdollPresenter> gunman = Find<PlatformerEnemyRagdollPresenter>("*/Gunman");
    game->Key("D", true);
    ASSERT_TRUE(Until([&] { return HeroAt().x > 1.3f; }, 3));
    game->Key("D", false);
    Press("F");
    game->Wait(1);
    ASSERT_TRUE(gunman->IsDead());
    // In the gunman's hand the gun is kinematic; once released, it falls by physics and comes to
    // lie low, under 0.4.
    EXPECT_FALSE(Find<RigidBody>("*/Gunman/**/Gun")->IsKinematic()) << "the gun did not drop";
    EXPECT_LT(Find("*/Gunman/**/Gun").Position().y, 0.4f);
    EXPECT_EQ(Find("*/Gunman/Walker/Figure/Body/Torso").Layer(), Layers::Index("Debris"));
    // Strikes the body that is already down: it has to stay dead, and the hero must come to no
    // harm from it.
    Press("F");
    game->Wait(1);
    EXPECT_TRUE(gunman->IsDead());
    EXPECT_FALSE(Collapsed());
}

TEST_F(PlatformerTest, APipesSwordsmanRisesAndKillsAtATouch) {
    OpenLevel(Arena, Pipe);
    Hold("D", 1);
    const float rest = Find("*/Pipe/Head").Position().y;
    float highest = rest;
    ASSERT_TRUE(Until(
        [&] {
            // Until runs this once per frame, so it also records the head's path. The height is
            // taken before the check, so the frame of the strike is included.
            highest = std::max(highest, Find("*/Pipe/Head").Position().y);
            return Collapsed();
        },
        10))
        << "the swordsman never struck";
    EXPECT_GT(highest, rest + 0.6f);
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(PlatformerTest, AMineUnderAFallingCrateGoesOffOnceAndFellsTheHeroNearIt) {
    OpenLevel(Arena, Mine, 10);
    const Ref<PlatformerMine> mine = Find<PlatformerMine>("*/Mine/Body");
    ASSERT_TRUE(Until([&] { return mine->Exploded(); }, 3)) << "the crate did not set it off";
    game->Wait(0.2f);
    EXPECT_TRUE(Collapsed());
    game->Wait(3);
    // The mine is switched off and not removed, so it can still be found.
    EXPECT_FALSE(Find("*/Mine/Body").IsActive()) << "it is still there after its blast";
    ASSERT_TRUE(AwaitEnd(2));
    EXPECT_TRUE(ShowsFailed());
}

TEST_F(PlatformerTest, TheExitSavesAtOnceHoldsTheCameraAndTheWonPanelCountsTheCoinsTaken) {
    OpenLevel(Arena, Exit);
    game->Key("D", true);
    // The saved number changes from Exit to Wall, 6 to 7, as the hero reaches the exit, before any
    // panel shows. Leaving the game at that moment would not lose the win.
    ASSERT_TRUE(Until([&] { return Stored().PlatformerData->CurrentLevelNumber == Wall; }, 12))
        << "the exit did not save the next level";
    game->Key("D", false);
    // Taken at the moment of the save; the camera has to stay there while the hero walks on and
    // sinks below -1.
    const Vec2 view = Camera::Main()->Position();
    game->Wait(2);
    EXPECT_LT(Distance(Camera::Main()->Position(), view), 0.05f) << "the camera followed the hero out";
    EXPECT_LT(HeroAt().y, -1) << "the hero did not sink out of sight";
    ASSERT_TRUE(AwaitEnd(3));
    EXPECT_TRUE(ShowsWon());
    EXPECT_EQ(TextOf("*/GameOver/Card/Won/Coins/Number"), "1/2");
    Tap("*/GameOver/Card/Content/Continue", 1.5f);
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level7);
}

TEST_F(PlatformerTest, TheReviveStandsTheHeroWhereItFellAndASecondDeathOffersOnlyTheSkip) {
    OpenLevel(Arena, Range);
    Find("*/Range/Wall").SetActive(false);
    ASSERT_TRUE(AwaitEnd(6));
    ASSERT_TRUE(ShowsFailed());
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Revive"));
    EXPECT_TRUE(Shows("*/GameOver/Card/Content/Skip"));
    const Vec2 fell = HeroAt();
    // The wall goes back up before the revive, so that the gunman does not fire at the hero while
    // the checks on its standing are made.
    Find("*/Range/Wall").SetActive(true);
    game->Wait(1);
    Tap("*/GameOver/Card/Content/Revive");
    EXPECT_FALSE(Shows("*/GameOver"));
    EXPECT_FALSE(Collapsed());
    EXPECT_LT(Distance(HeroAt(), fell), 0.01f);
    // 0.64 * 0.7 = 0.448 above the feet is where the hip sits when the hero stands; a body still
    // lying down would have it far lower.
    EXPECT_NEAR(Find("Hero/Model/Body/Hip").Position().y, fell.y + 0.64f * 0.7f, 0.05f) << "it did not stand up";
    Find("*/Range/Wall").SetActive(false);

    ASSERT_TRUE(AwaitEnd(6)) << "the gunman did not fire again";
    ASSERT_TRUE(ShowsFailed());
    // A level offers one revive. After the second death only the skip is left, and it saves the
    // next level and opens it.
    EXPECT_FALSE(Shows("*/GameOver/Card/Content/Revive"));
    Tap("*/GameOver/Card/Content/Skip", 1.5f);
    EXPECT_EQ(Stored().PlatformerData->CurrentLevelNumber, Kick);
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level2);
}

TEST_F(PlatformerTest, AHeroRevivedAfterFallingOntoSpikesStandsClearOfThemAndLives) {
    OpenLevel(Scene, 2);
    const float spikes = Find("*/Spikes1").Position().x;
    Hold("D", 1);
    // Sets the hero 1.5 up, right over the spikes, so that it falls onto them and does not have to
    // jump there.
    Hero().SetPosition({spikes, 1.5f});
    ASSERT_TRUE(Until([&] { return Collapsed(); }, 4)) << "the hero did not fall onto the spikes";
    ASSERT_TRUE(AwaitEnd(4));
    ASSERT_TRUE(ShowsFailed());

    Tap("*/GameOver/Card/Content/Revive");
    game->Wait(2);
    EXPECT_FALSE(Collapsed());
    EXPECT_FALSE(Shows("*/GameOver"));
    // Standing up where it fell would kill the hero again, so here the revive moves it back by the
    // clear radius; 0.1 is allowed for settling.
    EXPECT_LT(HeroAt().x, spikes - PlatformerPlayerMovement::ClearRadius + 0.1f);
}

TEST_F(PlatformerTest, AReviveThenAWinShowsTheWonPanelAlone) {
    OpenLevel(Arena, Range);
    Find("*/Range/Wall").SetActive(false);
    ASSERT_TRUE(AwaitEnd(6));
    // The wall stays open for the walk to the exit, so the gunman is taken away, or it would fell
    // the revived hero a second time.
    Find("*/Range/Gunman").SetActive(false);
    game->Wait(1);
    Tap("*/GameOver/Card/Content/Revive");
    Hold("D", 9);
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsWon());
    EXPECT_FALSE(Shows("*/GameOver/Card/Failed"));
}

TEST_F(PlatformerTest, ACorpseInTheExitWinsNothingAndAFinishingHeroCannotDie) {
    OpenLevel(Arena, Range);
    Find("*/Range/Gunman").SetActive(false);
    Find("*/Range/Wall").SetActive(false);
    Presenter()->Die({}, 0);
    // The hero is dead before it is put into the exit. In the other order it would be a living
    // hero arriving, which wins.
    Hero().SetPosition(Find("*/Range/Exit/Walk").Position());
    game->Wait(4);
    EXPECT_FALSE(Shows("*/GameOver/Card/Won"));
    EXPECT_TRUE(ShowsFailed());
    EXPECT_EQ(Stored().PlatformerData->CurrentLevelNumber, Range);

    OpenLevel(Arena, Range);
    Find("*/Range/Gunman").SetActive(false);
    Find("*/Range/Wall").SetActive(false);
    game->Key("D", true);
    // The new saved number marks the point from which the hero is finishing. Both deaths that
    // follow, one with empty arguments and one with a place and a 3, must then change nothing.
    ASSERT_TRUE(Until([&] { return Stored().PlatformerData->CurrentLevelNumber == Kick; }, 10));
    game->Key("D", false);
    Presenter()->Die({}, 0);
    Presenter()->Die(HeroAt(), 3);
    ASSERT_TRUE(AwaitEnd(4));
    EXPECT_TRUE(ShowsWon());
    EXPECT_FALSE(Shows("*/GameOver/Card/Failed"));
    EXPECT_FALSE(Collapsed());
}

TEST_F(PlatformerTest, AStoredLevelOutOfRangeOrWithoutATemplateStillPlaysOne) {
    OpenWith(Scene, [](core::GameData& record) {
        // There is no level 11, so the mode plays a replay. The stored 5 has to be kept and not
        // drawn anew, or the level would change between visits.
        record.PlatformerData->CurrentLevelNumber = 11;
        record.PlatformerData->RandomizedLevelNumber = 5;
    });
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level5) << "the stored replay was not kept";

    OpenWith(Scene, [](core::GameData& record) {
        // Far past the levels and with no replay stored, one of levels 4 to 6 is drawn, and the
        // saved number is brought down to 499.
        record.PlatformerData->CurrentLevelNumber = 500;
        record.PlatformerData->MaxLevelNumber = 900;
    });
    const int drawn = static_cast<int>(Level()->Type());
    EXPECT_TRUE(drawn >= 4 && drawn <= 6) << drawn;
    EXPECT_EQ(Stored().PlatformerData->CurrentLevelNumber, 499);

    // Below the first level, the mode starts at the first, and so does its strip.
    OpenWith(Scene, [](core::GameData& record) {
        record.PlatformerData->CurrentLevelNumber = -5;
        record.PlatformerData->MaxLevelNumber = -3;
    });
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level1);
    EXPECT_EQ(Find<Image>("*/Strip/Markers/Level1")->CurrentSprite().Name(), "ui/event/level_current");

    // At the very end of the numbers, the strip counts no further.
    OpenWith(Scene, [](core::GameData& record) {
        record.PlatformerData->CurrentLevelNumber = INT_MAX;
        record.PlatformerData->MaxLevelNumber = INT_MAX;
    });
    ASSERT_TRUE(Level());
    for (const Ref<Text>& number : Find("*/Strip/Markers").GetComponentsInChildren<Text>()) {
        // Counting on past the greatest int would wrap to a negative number, and its minus sign
        // would show in a marker.
        EXPECT_EQ(number->Content().find('-'), std::string::npos) << number->Content();
    }

    // With neither that level nor the fallbacks there, the lowest level that there is stands in.
    OpenWith("RagdollPlatformerFew", [](core::GameData& record) { record.PlatformerData->CurrentLevelNumber = 7; });
    EXPECT_EQ(Level()->Type(), core::PlatformerLevelNumber::Level2);
}

class PlatformerTouchTest : public PlatformerTest {
protected:
    // Set in the constructor, because it has to be in place before a test opens its level and the
    // game starts.
    PlatformerTouchTest() { options.game.touch = true; }
};

TEST_F(PlatformerTouchTest, TheStickSteersWhileAnotherFingerJumpsAndSlashes) {
    OpenLevel(Arena, Wall);
    const Vec2 stick = *driver::Driver::ScreenPoint(Find("*/Controls/Joystick"));
    // Finger 1 stays on the stick until near the end, so the jump and the slash have to work with
    // other fingers while it is down.
    game->Down(stick, 1);
    // Dragged far off its base, it steers at full speed and no more.
    Glide(stick, stick + Vec2(600, 40), 0.2f, 1);
    game->Key("A", true);
    const float from = HeroAt().x;
    game->Wait(1);
    // One unit in one second to the right is the full walking speed. The A key pulls to the left
    // all this time and must not count while the stick is held.
    EXPECT_NEAR(HeroAt().x - from, 1, 0.1f) << "the keys overrode the stick";
    game->Key("A", false);

    const Vec2 jump = *driver::Driver::ScreenPoint(Find("*/Controls/Jump"));
    game->Down(jump, 2);
    // A third finger presses the same button before the second lifts, so the button has to cope
    // with two at once.
    game->Down(jump, 3);
    game->Up(2);
    game->Up(3);
    EXPECT_GT(Highest(0.5f), 0.5f) << "the jump button did nothing";
    game->Wait(1);
    const Vec2 attack = *driver::Driver::ScreenPoint(Find("*/Controls/Attack"));
    game->Down(attack, 2);
    game->Wait(0.1f);
    EXPECT_EQ(HeroClip(), "Attack");
    game->Up(2);
    // Only now is the stick let go, and the hero has to stop within 0.02 of where it is.
    game->Up(1);
    const float stopped = HeroAt().x;
    game->Wait(0.5f);
    EXPECT_NEAR(HeroAt().x, stopped, 0.02f) << "it walks on without the stick";
}

}  // namespace
}  // namespace sandlark::arcade_modes::platformer
