#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "event_modes/destroy/DestroyRagdollEnemy.h"
#include "event_modes/destroy/DestroyRagdollItemsDestructor.h"
#include "tests/support/SandboxTest.h"
#include "world/explosives/Explosion.h"

namespace sandlark::event_modes::destroy {
namespace {

/// The levels of the test scene.
enum Arena { Open = 1, Pair, Armed, Frail };

class DestroyTest : public SandboxTest {
protected:
    void OpenArena(Arena level) { OpenLevel("DestroyArena", level); }

    Ref<DestroyRagdollEnemy> Figure(std::string_view name = "Dummy") {
        return Find<DestroyRagdollEnemy>("Root/*/" + std::string(name));
    }
    float HealthOf(std::string_view name = "Dummy") { return Figure(name)->Health()->Value(); }
    float BarOf(std::string_view name = "Dummy") {
        return Find<HealthView>("Root/*/" + std::string(name) + "/Body/Bar")->Value();
    }
    /// How far below the place where it shows.
    float DepthOf(std::string_view name = "Dummy") {
        return -Find("Root/*/" + std::string(name) + "/Body").LocalPosition().y;
    }

    /// Takes the thing by its grip, draws it back to `from` and swings it fast through to `to`.
    void Swing(Ref<core::Entity> thing, Vec2 from, Vec2 to) {
        const Vec2 grip = GripOf(thing);
        game->Down(grip);
        Glide(grip, OnScreen(from), 0.2f);
        Glide(OnScreen(from), OnScreen(to), 0.06f);
        game->Up();
    }
    /// A machete, dragged out of the side-bar to the left of the figure, and the side-bar shut.
    Ref<core::Entity> Machete() {
        const Ref<core::Entity> machete = Spawn("Machete", {-1, -2}, 1);
        SetSideBarOpen(false);
        return machete;
    }
};

TEST_F(DestroyTest, TheMenusCardOpensTheFirstLevelWithTheSideBarsLocksAndTheirHints) {
    OpenWith("MainMenu", [](core::GameData&) {});
    if (Shows("*/Calendar/Card/Close")) Tap("*/Calendar/Card/Close");
    Tap("*/EventsView/DestroyRagdoll", 1.5f);
    ASSERT_EQ(SceneManager::CurrentName(), "DestroyRagdoll");
    EXPECT_EQ(Find("@DestroyRagdollLevel").Name(), "Level01");

    SetSideBarOpen(true);
    EXPECT_TRUE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled());
    EXPECT_FALSE(Spawn("Mine", {0, -2.5f}));
    Drag(ReachTile("TitanToilet"), OnScreen({0, -2}), 0.1f);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("Hud/UnlockHint"));
    EXPECT_EQ(TextOf("Hud/UnlockHint"), "Pass 10 levels in TITAN FLUSHMOB");
}

TEST_F(DestroyTest, ABladeSwungIntoTheFigureEasesItsBarDown) {
    OpenArena(Open);
    Swing(Machete(), {-0.2f, -2.4f}, {3, -2.5f});
    game->Wait(0.1f);
    const float health = HealthOf();
    EXPECT_LT(health, 100);
    EXPECT_GT(BarOf(), health / 100 + 0.01f) << "the bar is still on its way down";
    game->Wait(0.5f);
    EXPECT_FLOAT_EQ(BarOf(), health / 100);
}

TEST_F(DestroyTest, AHitOfAQuarterOfItsHealthHidesTheFigureForThreeSecondsInWhichHitsDoNothing) {
    OpenArena(Frail);
    const Ref<core::Entity> machete = Machete();
    Swing(machete, {-0.2f, -2.4f}, {3, -2.5f});
    game->Wait(0.6f);
    const float health = HealthOf();
    ASSERT_LT(health, 40);
    ASSERT_GT(health, 0);
    EXPECT_NEAR(DepthOf(), 2.2f, 0.01f) << "hidden";

    // A bomb dropped on its hole blows up within reach of every limb.
    const Ref<world::Explosion> bomb = Spawn("Bomb", {1.5f, -1})->Object().GetComponent<world::Explosion>();
    game->Wait(0.8f);
    ASSERT_TRUE(bomb->Exploded());
    EXPECT_EQ(HealthOf(), health);
    game->Wait(1.5f);
    EXPECT_LT(DepthOf(), 0.05f) << "shown again";
}

}  // namespace
}  // namespace sandlark::event_modes::destroy
