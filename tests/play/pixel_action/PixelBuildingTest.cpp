/*
 * Plays the PixelAction scene through simulated keys, taps and waits, and checks how playing the
 * character and building hand over to each other. Most tests set the stage with Build, which
 * switches to building, lets things drop onto the turf and switches back, so that picking up,
 * fighting and shooting then run by the scene's own rules. Results are read from components and
 * from which objects are active. Both directions of the switch take time, so the wait after a Tab
 * decides which state the next line meets.
 */
#include <gmock/gmock.h>

#include <array>

#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/LevelSwitcher.h"
#include "arcade_modes/pixel_action/SwitcherFase.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "tests/support/SandboxTest.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::arcade_modes::pixel_action {
namespace {

constexpr char Scene[] = "PixelAction";
/// A little over the field's turf, on which the player stands at 0. Things are let go of a unit above it, clear of
/// the controls along the bottom of the screen.
constexpr float Floor = -2.6f;

class PixelBuildingTest : public SandboxTest {
protected:
    void SetUp() override { StartSandbox(Scene); }

    // The key is down for a single frame, so it counts as one press, and the wait then lets its
    // effect run. After Tab, pass about half a second or more if the next step needs the other
    // state in full; a shorter wait lands inside the fade.
    void PressKey(std::string_view key, float settleSeconds = 0.1f) {
        game->Key(key, true);
        game->RunFrame();
        game->Key(key, false);
        game->Wait(settleSeconds);
    }

    // The building controls are hidden only after their fade, so this stays true for a moment
    // after the switch back to the character.
    bool Building() { return Find("Hud").IsActive(); }

    // Projectiles that are switched off can still be found, so each adds its active flag, 0 or 1,
    // and not simply one.
    int Flying() {
        int flying = 0;
        for (const Ref<SceneObject>& shot : game->Find("@PixelProjectile")) flying += shot->IsActive();
        return flying;
    }

    /// Places each thing at its x on the turf and goes back to the character.
    std::vector<Ref<core::Entity>> Build(const std::vector<std::pair<std::string, float>>& things) {
        PressKey("Tab", 0.5f);
        std::vector<Ref<core::Entity>> placed;
        // The results keep the order of `things`, so placed[0] is its first entry. A refused spawn
        // leaves an empty Ref in its place, which must be tested before it is dereferenced.
        for (const auto& [name, x] : things) placed.push_back(Spawn(name, {x, Floor + 1}, 0.4f));
        SetSideBarOpen(false);
        PressKey("Tab", 0.6f);
        return placed;
    }
};

TEST_F(PixelBuildingTest, TheSwitchShowsTheBuildingControlsAndASwitchBackWithinTheirFadeKeepsThem) {
    ASSERT_FALSE(Building()) << "the phase opens on the character";
    EXPECT_TRUE(Find("PixelHud/BottomBar/Switch/Hand").IsActive());
    Tap("PixelHud/BottomBar/Switch", 0.2f);
    EXPECT_TRUE(Building());
    EXPECT_FALSE(Shows("Services/Wallet")) << "it would lie over the side-bar";
    EXPECT_FALSE(Find("PixelHud/BottomBar/Switch/Hand").IsActive()) << "the hand goes at the first press";
    EXPECT_EQ(Platform::Store().GetInt(SwitcherFase::TouchTutorKey, 0), 1);

    // The first Tab goes back to the character, and 0.2 s is less than the fade, so the second Tab
    // comes while the hiding is still pending. The full second after it gives a hiding that was
    // not called off the time to strike.
    PressKey("Tab", 0.2f);
    PressKey("Tab", 1);
    EXPECT_TRUE(Building()) << "the hiding that was pending when building came back is called off";
    PressKey("Tab", 1);
    EXPECT_FALSE(Building());
    EXPECT_TRUE(Shows("Services/Wallet"));
}

TEST_F(PixelBuildingTest, BuildingPlacesFightersThatCountTowardsTheRagdollLimitAndLevelButtonsClearThem) {
    const auto placed = Build({{"PixelGuard", -2}, {"PixelSword", -1}});
    ASSERT_TRUE(placed[0] && placed[1]);
    const Ref<world::IItemsContainer> items = Find<world::IItemsContainer>("@ItemsContainer");
    EXPECT_EQ(items->Entities().size(), 2u);
    // Let go at Floor + 1 = -1.6, it has dropped by about 1.4 to rest at -3.
    EXPECT_NEAR(placed[0]->Object().Position().y, -3, 0.1f) << "it stands on the turf";

    const Ref<CharacterState> player = Find<CharacterState>("Player");
    // The player is hurt first, so that full health after the level change proves a refill and not
    // just an untouched value.
    player->TakeDamage(3);
    Tap("PixelHud/LevelButtons/Level2", 0.5f);
    EXPECT_TRUE(items->Entities().empty());
    // The vector still holds both Refs, yet they test false: a Ref does not keep its entity alive
    // and turns empty when the entity goes.
    EXPECT_FALSE(placed[0] || placed[1]);
    EXPECT_TRUE(Find("Grounds/Ledges").IsActive());
    EXPECT_FALSE(Find("Grounds/Field").IsActive());
    EXPECT_EQ(player->CurrentHealth(), player->Health());
    EXPECT_NEAR(Find("Player").Position().x, Find("SpawnPoints/Ledges").Position().x, 0.2f);
}

TEST_F(PixelBuildingTest, AFighterPastTheRagdollLimitIsRefusedWithTheLimitsNotice) {
    PressKey("Tab", 0.5f);
    // The scene allows twelve.
    for (int index = 0; index < 12; ++index) {
        // Two rows of six: the remainder picks the column, 1.2 apart, and the whole division picks
        // the row, 2.5 apart. Index 7 gives column 1 and row 1, so x = -0.3 and y = -1.6 + 2.5 =
        // 0.9.
        ASSERT_TRUE(Spawn("PixelGuard", {-1.5f + 1.2f * (index % 6), Floor + 1 + 2.5f * (index / 6)}, 0.1f));
    }
    // The thirteenth is of another kind than the twelve guards, so the limit has to count fighters
    // of different kinds together.
    EXPECT_FALSE(Spawn("PixelRaider", {2, Floor + 5}));
    EXPECT_EQ(Placed().size(), 12u);
    // One notice in all also shows that none of the first twelve spawns raised it.
    EXPECT_EQ(CountLogged("Limit"), 1);
}

TEST_F(PixelBuildingTest, TwoFightersOfOppositeSidesFightUntilOneDropsItsGearAndFadesAway) {
    // Each lands beside the field's gear: the guard by the sword, the raider by the pistol.
    const auto placed = Build({{"PixelGuard", -2.9f}, {"PixelRaider", 4.3f}});
    const Ref<CharacterState> guard = placed[0]->Object().GetComponent<CharacterState>();
    const Ref<CharacterState> raider = placed[1]->Object().GetComponent<CharacterState>();
    EXPECT_TRUE(placed[0]->Object().GetComponent<CharacterEquper>()->Weapon()) << "each took the gear it touched";
    EXPECT_TRUE(placed[1]->Object().GetComponent<CharacterEquper>()->IsWeaponGun());

    // Looks once a second, for at most 20 s, and stops at the first death. The assertion after it
    // fails both when nobody fell and when both did.
    for (int second = 0; second < 20 && !guard->IsDead() && !raider->IsDead(); ++second) game->Wait(1);
    ASSERT_NE(guard->IsDead(), raider->IsDead()) << "one of them fell";
    const Ref<CharacterState> fallen = guard->IsDead() ? guard : raider;
    game->Wait(0.3f);
    EXPECT_FALSE(fallen->Object().GetComponent<CharacterEquper>()->CheckDrop()) << "it dropped all it wore";
    EXPECT_TRUE(fallen->Object().IsActive());
    // By now 3.8 s have passed since the fall was noticed. The body is switched off and not
    // destroyed, so `fallen` can still be read.
    game->Wait(3.5f);
    EXPECT_FALSE(fallen->Object().IsActive()) << "it faded away";
}

TEST_F(PixelBuildingTest, ASwingHurtsACharacterOnceAndNeverItsWielder) {
    // The sword lies within the player's reach at 0.3, and the guard stands at 1.2, where the
    // blade gets to it.
    const auto placed = Build({{"PixelSword", 0.3f}, {"PixelGuard", 1.2f}});
    PressKey("E", 0.1f);
    const Ref<CharacterEquper> gear = Find<CharacterEquper>("Player");
    ASSERT_TRUE(gear->Weapon());
    const Ref<CharacterState> guard = placed[1]->Object().GetComponent<CharacterState>();
    const Ref<CharacterState> player = Find<CharacterState>("Player");
    // The guard is on the player's side, so it stays calm; the player's blade spares nobody. The pointer makes the
    // player face it.
    game->Move(OnScreen(Find("Player").Position() + Vec2{3, 1}));
    game->Key("F", true);
    game->Wait(0.35f);
    game->Key("F", false);
    game->Wait(0.3f);
    // One hit takes 4. A blade that hurt again on further frames of the same swing would take 8 or
    // more.
    EXPECT_EQ(guard->CurrentHealth(), guard->Health() - 4);
    EXPECT_EQ(player->CurrentHealth(), player->Health());
}

TEST_F(PixelBuildingTest, AGunFallsSilentWhenBuildingBeginsThoughItsTriggerIsHeld) {
    Build({{"PixelPistol", 0.3f}});
    PressKey("E", 0.1f);
    ASSERT_TRUE(Find<CharacterEquper>("Player")->IsWeaponGun());
    game->Move(OnScreen(Find("Player").Position() + Vec2{4, 1}));
    game->Key("J", true);
    game->Wait(1);
    // Shows that the gun does fire while J is held; without this, finding no shots later would
    // prove nothing.
    EXPECT_GT(Flying(), 0);
    // J stays down through the switch. The 1.5 s also let the shots already in the air disappear,
    // so the count of 0 covers old shots and new ones.
    PressKey("Tab", 1.5f);
    EXPECT_EQ(Flying(), 0) << "no shot since building began, though J is still down";
    game->Key("J", false);
}

TEST_F(PixelBuildingTest, AFighterWithAGunStopsAtItsRangeAndShoots) {
    // The pistol lands 0.2 from the raider, which takes it by touch, with no key or order.
    const auto placed = Build({{"PixelRaider", 5.2f}, {"PixelPistol", 5}});
    const Ref<CharacterState> player = Find<CharacterState>("Player");
    game->Wait(1.5f);
    EXPECT_TRUE(placed[0]->Object().GetComponent<CharacterEquper>()->IsWeaponGun());
    // The player stands at 0, so a distance of 3 means x = 3: the raider has come about 2.2 nearer
    // from 5.2 and stopped there.
    EXPECT_NEAR(placed[0]->Object().Position().x, 3, 0.35f) << "it stands 3 from the player";
    EXPECT_LT(player->CurrentHealth(), player->Health());
    game->Wait(4);
    EXPECT_TRUE(player->IsDead() || player->CurrentHealth() < player->Health()) << "it goes on shooting";
}

TEST_F(PixelBuildingTest, BuildingChoosesTheBackdropAndMarksItsButton) {
    EXPECT_TRUE(Find("Maps/Desert").IsActive());
    EXPECT_FALSE(Find("Maps/Meadow").IsActive());
    PressKey("Tab", 0.5f);
    Tap("PixelHud/Backdrops/Dusk", 0.2f);
    for (const char* map : {"Desert", "Meadow", "Dusk"}) {
        // Of the three maps only the tapped one may be active. The buttons read the other way
        // round: the chosen one is tinted, the others are plain white.
        EXPECT_EQ(Find(std::string("Maps/") + map).IsActive(), std::string(map) == "Dusk") << map;
        EXPECT_EQ(Find<Image>(std::string("PixelHud/Backdrops/") + map)->Tint() == Color::White(),
                  std::string(map) != "Dusk")
            << map;
    }
    PressKey("Tab", 0.6f);
    EXPECT_FALSE(Find("PixelHud/Backdrops").IsActive()) << "the choice is building's";
}

TEST_F(PixelBuildingTest, ThePhasesBottomBarRisesAboveAnOpenDrawerAndSettlesBackWhenItClosesOrPlayResumes) {
    PressKey("Tab", 0.5f);
    // The lowest edges of the chain and the switch.
    const auto bottoms = [&] {
        return std::array{Ui::ScreenRect(Find("Services/BottomBar/Online")).min.y,
                          Ui::ScreenRect(Find("PixelHud/BottomBar/Switch")).min.y};
    };
    // Taken while building with both drawers closed; the later checks for settling back compare
    // with these two values.
    const auto resting = bottoms();
    const float rowTop = Ui::ScreenRect(Find("*/ToolMenu")).max.y;
    ASSERT_LT(resting[0], rowTop) << "closed, it stands in the drawers' row";
    const auto expectRisen = [&](const std::string& when) {
        for (const float bottom : bottoms()) EXPECT_GT(bottom, rowTop) << when;
    };
    const auto expectResting = [&](const std::string& when) {
        for (size_t i = 0; i < resting.size(); ++i) EXPECT_NEAR(bottoms()[i], resting[i], 0.5f) << when;
    };
    for (const char* drawer : {"*/ToolMenu/OpenButton", "*/TimeMenu/OpenButton"}) {
        Tap(drawer);
        expectRisen(std::string("open ") + drawer);
        Tap(drawer);
        expectResting(std::string("closed ") + drawer);
    }
    // Opens the first drawer, then the second, and closes the first. The last event is a closing,
    // yet the bar has to stay up, so it must go by whether any drawer is open.
    Tap("*/ToolMenu/OpenButton");
    Tap("*/TimeMenu/OpenButton");
    Tap("*/ToolMenu/OpenButton");
    expectRisen("one of two drawers still open");
    Tap("PixelHud/BottomBar/Switch", 1);
    ASSERT_FALSE(Building());
    expectResting("at play, with a drawer left open");
    // The time drawer was never closed, so merely coming back to building has to lift the bar
    // again.
    PressKey("Tab", 0.5f);
    expectRisen("back at building, where the drawer is still open");
}

TEST_F(PixelBuildingTest, TheWalkActionSendsAnIdleFighterOnPatrol) {
    const auto placed = Build({{"PixelGuard", -1}});
    const float start = placed[0]->Object().Position().x;
    // Longer than the 3 s a patrol stands before it sets off, so a fighter that walked without
    // being told to would be caught here.
    game->Wait(4);
    EXPECT_NEAR(placed[0]->Object().Position().x, start, 0.05f) << "without a target it stands";

    PressKey("Tab", 0.5f);
    Select(placed[0]);
    PressAction("Walk");
    EXPECT_TRUE(placed[0]->IsMove());
    PressKey("Tab", 0.6f);
    float farthest = 0;
    for (int step = 0; step < 40; ++step) {
        game->Wait(0.25f);
        // Keeps the greatest distance over 40 steps of 0.25 s, 10 s in all, because a patrol may
        // be back near its start when the loop ends.
        farthest = std::max(farthest, std::abs(placed[0]->Object().Position().x - start));
    }
    EXPECT_GT(farthest, 0.5f) << "it walked after its 3 s of standing";
}

TEST_F(PixelBuildingTest, GearThatIsClearedAwayWhileWornLeavesItsSlotEmpty) {
    Build({{"PixelPistol", 0.5f}});
    PressKey("E", 0.1f);
    const Ref<CharacterEquper> gear = Find<CharacterEquper>("Player");
    ASSERT_TRUE(gear->IsWeaponGun());
    // The level button clears what was placed, and that includes the pistol in the player's hand.
    Tap("PixelHud/LevelButtons/Level1", 0.3f);
    EXPECT_FALSE(gear->CheckDrop());
    EXPECT_FALSE(gear->IsWeaponGun());
    EXPECT_FALSE(Find("Player/*/Hand/Models/Pistol").IsActive()) << "its model went with it";
    // Holds the trigger as long as the test of the held trigger does, where shots do fly, so 0
    // here means that no gun is left.
    game->Key("J", true);
    game->Wait(1);
    game->Key("J", false);
    EXPECT_EQ(Flying(), 0);
}

}  // namespace
}  // namespace sandlark::arcade_modes::pixel_action
