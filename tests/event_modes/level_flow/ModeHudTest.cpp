/*
 * Drives the HUDs of the event modes through real scenes: buttons are clicked, seconds are run,
 * and the tests read back opacity, slider values and the time scale. The spear tests open a level
 * by scene name and follow the drag hint. The health tests add a fighter to such a level and tie
 * its health to the bar of the HUD already there, so a hit travels from a collider to the shared
 * health and on to the bar. The archer test writes a scene of its own with a root that also plays
 * the tutorial, because what hiding the HUD pauses depends on the mode.
 */
#include <gmock/gmock.h>

#include "core/save/GameDataFactory.h"
#include "core/sound/SoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "event_modes/level_flow/HUDArcherRagdollPresenter.h"
#include "event_modes/level_flow/HUDSpearModesPresenter.h"
#include "event_modes/level_flow/LevelCompleteActions.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "tests/event_modes/level_flow/FrameTest.h"

namespace sandlark::event_modes {
namespace {

using namespace core;

/// The spear throw and its seasonal twin.
class SpearHudTest : public FrameTest, public testing::WithParamInterface<std::string> {
protected:
    // Judged by opacity at the halfway mark, so a fade has to be given time to pass the middle
    // before the answer changes.
    bool HintShows() { return Find<CanvasGroup>("Hud/DragHint")->Alpha() > 0.5f; }
    /// Without a press of the pointer, so that only the button's own listeners see it.
    void Click(std::string_view button) { Find<Button>(button)->Click(); }
};

// The early press comes at 0.4 s and the check at 1.6 s, with the hint due at 1 s in between. The
// early press must neither cancel the hint nor be remembered as its dismissal.
TEST_P(SpearHudTest, APressBeforeTheHintShowsLeavesItToTheNextPress) {
    OpenAt(GetParam(), 1);
    RunFor(0.4f);
    PressAnywhere();
    RunFor(1.2f);
    ASSERT_TRUE(HintShows()) << "it shows a second after the level starts";
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_FALSE(HintShows());
}

// The throw is clicked directly, with no pointer press, so the hint can only go if the button
// itself dismisses it. An early press must not use up that listener.
TEST_P(SpearHudTest, ItsButtonsStillDismissTheHintAfterAnEarlyPress) {
    OpenAt(GetParam(), 1);
    RunFor(0.4f);
    PressAnywhere();
    RunFor(1.2f);
    ASSERT_TRUE(HintShows());
    Click("Hud/PlayHud/Throw");
    RunFor(0.5f);
    EXPECT_FALSE(HintShows());
}

// The hint has to survive both the hiding and the showing, and the press at the end proves that it
// still listens after time stood still.
TEST_P(SpearHudTest, HidingTheHudStopsTimeButLeavesTheHintAsItIs) {
    OpenAt(GetParam(), 1);
    RunFor(1.5f);
    Click("Hud/Corner/Switcher/HideButton");
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(HintShows());
    Click("Hud/Corner/Switcher/ShowButton");
    RunFor(0.5f);
    EXPECT_TRUE(HintShows());
    PressAnywhere();
    RunFor(0.5f);
    EXPECT_FALSE(HintShows());
}

// Hiding and showing the HUD is tried as well, since bringing the HUD back must not bring up a
// hint that the level never had.
TEST_P(SpearHudTest, ALaterLevelNeverShowsTheHint) {
    OpenAt(GetParam(), 2);
    RunFor(1.5f);
    EXPECT_FALSE(HintShows());
    Click("Hud/Corner/Switcher/HideButton");
    RunFor(0.5f);
    Click("Hud/Corner/Switcher/ShowButton");
    RunFor(0.5f);
    EXPECT_FALSE(HintShows());
}

// The parameter is the name of the scene that OpenAt loads.
INSTANTIATE_TEST_SUITE_P(Modes, SpearHudTest, testing::Values("SpearThrow", "Halloween"));

class HealthTest : public FrameTest {
protected:
    // Two colliders of different component types are listed as users of one health of 10. The bar
    // is the one in the loaded HUD, so the level has to be open before the bar is fetched, and the
    // bar is constructed before the health gets a callback that writes to it.
    HealthTest() {
        OpenAt("SpearThrow", 2);
        const Ref<SceneObject> fighter = Build(R"({"Fighter": {
            "components": {"Fighter": {"health": {"health": 10, "healthUserList": ["Head:EventHealthUser", "Body:ParticleEventHealthUser"]}}},
            "children": {
                "Head": {"components": {"EventHealthUser": {}}},
                "Body": {"components": {"ParticleEventHealthUser": {"hitParticle": "."}, "ParticleEffect": {}}}
            }}})");
        _fighter = fighter->GetComponent<Fighter>();
        bar = Hud<HUDSpearModesPresenter>()->EventHealthView();
        bar->Construct(10, Hud<HUDSpearModesPresenter>());
        _fighter->health.Construct([this](float value) { bar->UpdateHealthView(value); }, [this] { ++deaths; });
    }

    // Looks the component up by its interface, so the same call reaches the head's and the body's
    // different classes.
    void Hit(std::string_view collider, float damage) {
        Find(std::string("Fighter/") + std::string(collider)).GetComponent<IEventHealthUser>()->TakeDamage(damage);
    }
    float BarValue() { return Find<Slider>("Hud/PlayHud/Health/Bar")->Value(); }
    bool BarShows() { return Find<CanvasGroup>("Hud/PlayHud/Health")->Alpha() > 0.5f; }
    EventHealth& Health() { return _fighter->health; }

    Ref<EventHealthView> bar;
    int deaths = 0;

private:
    Ref<Fighter> _fighter;
};

// The first hit takes 4 of 10, so the bar heads for 0.6 and is still above it after half of its
// easing. The second leaves 2, and the bar settles at 0.2.
TEST_F(HealthTest, EveryColliderTakesFromOnePoolWhichTheBarFollowsOverHalfASecond) {
    Hit("Head", 4);
    RunFor(0.25f);
    const float midway = BarValue();
    EXPECT_GT(midway, 0.6f);
    EXPECT_LT(midway, 1);
    Hit("Body", 4);
    // The health itself changes at once; only the bar lags behind.
    EXPECT_FLOAT_EQ(Health().CurrentHealth, 2);
    RunFor(0.1f);
    EXPECT_LT(BarValue(), midway) << "a hit during the easing goes on from where the bar is";
    RunFor(0.5f);
    EXPECT_NEAR(BarValue(), 0.2f, 1e-3f);
    EXPECT_TRUE(BarShows());
    EXPECT_EQ(deaths, 0);
}

// A hit of 0 must not count as a death. The hit of 10 empties the health exactly, and the 3 after
// it must neither push it below 0 nor report a second death.
TEST_F(HealthTest, DeathIsReportedOnceAndTheEmptyBarGoes) {
    Hit("Head", 0);
    EXPECT_TRUE(Health().IsAlive());
    Hit("Body", 10);
    Hit("Head", 3);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(Health().CurrentHealth, 0);
    RunFor(1);
    EXPECT_EQ(BarValue(), 0);
    EXPECT_FALSE(BarShows());

    // Restoring the health and refilling the bar are two separate steps: Restore makes the fighter
    // alive again, and Reset brings the bar back.
    Health().Restore();
    EXPECT_TRUE(Health().IsAlive());
    EXPECT_EQ(BarValue(), 0) << "the bar waits for the revive";
    bar->Reset();
    RunFor(0.5f);
    EXPECT_EQ(BarValue(), 1);
    EXPECT_TRUE(BarShows());
}

// At 0.2 s the drain is still under way. Reset has to end it, or it would run on to 0 and hide the
// bar of a living fighter within the second that follows.
TEST_F(HealthTest, AReviveDuringTheDrainKeepsTheBarFull) {
    Hit("Body", 10);
    RunFor(0.2f);
    Health().Restore();
    bar->Reset();
    RunFor(1);
    EXPECT_EQ(BarValue(), 1);
    EXPECT_TRUE(BarShows());
}

/// Builds the archer's HUD as the archer's root does, and stands in for the mode's tutorial.
class ArcherRoot final : public CompositeRoot, public sandbox_screen::IMiniGameTutorial {
public:
    // The base goes first because the scene also sets fields that this class does not list, such
    // as dataFactory.
    void Describe(Fields& fields) override {
        CompositeRoot::Describe(fields);
        FIELDS(_ads, _sound, _camera, _hud);
    }

    bool IsHided() const override { return false; }
    void Activate() override { isPaused = false; }
    void Deactivate() override { isPaused = true; }

    bool isPaused = false;

private:
    // The order matters: the level data must be prepared before the actions take a pointer to it,
    // and the actions must exist before the HUD's Construct dereferences them.
    void InitializeInfrastructure() override {
        GameData& record = ProgressService().GameData();
        _sound->Construct(*record.SoundData);
        EventLevelData& levels =
            PrepareLevelData(record.ArcherData, _dataFactory->GameData().ArcherData, 3, SaveLoadService());
        _actions.emplace(Scenes::ArcherRagdoll, GameMode::ArcherRagdoll_mode, SceneLoader(), &levels,
                         "added_reward_bullets", SaveLoadService(), [] {});
        _ads->Construct(_hud->MiniGameNotations());
        // The last argument is this root in its role as the tutorial, which is how the switcher's
        // buttons reach Activate and Deactivate.
        _hud->Construct(GameMode::ArcherRagdoll_mode, _camera, _ads, SceneLoader(), ProgressService(),
                        ScriptableUnlockConditions(), SaveLoadService(), *_actions, levels.CurrentLevelNumber,
                        levels.MaxLevelNumber, _sound, this);
    }

    Ref<menu_rewards::MiniGameAdsPresenter> _ads;
    Ref<SoundMaster> _sound;
    Ref<Camera> _camera;
    Ref<HUDArcherRagdollPresenter> _hud;
    // Empty until InitializeInfrastructure fills it, since its arguments come from services that
    // are at hand only then.
    std::optional<LevelCompleteActions> _actions;
};

class ArcherHudTest : public CoreTest<ArcherRoot> {
protected:
    // The scene file has to be written before it is loaded by name, and the frames afterwards let
    // the root set up the HUD.
    ArcherHudTest() {
        WriteAsset("scenes/ArcherRagdoll.json", R"({"children": {
            "Camera": {"components": {"Camera": {"size": 5}}},
            "Sound": {"extends": "Scene/Sound"},
            "Ads": {"components": {"MiniGameAdsPresenter": {}}},
            "Hud": {
                "extends": "Events/Hud", "$hud": "HUDArcherRagdollPresenter", "$mode": "ArcherRagdoll_mode"
            },
            "Root": {"components": {"ArcherRoot": {
                "dataFactory": "DefaultGameData", "scriptableUnlockConditions": "UnlockConditions",
                "ads": "Ads", "sound": "Sound", "camera": "Camera", "hud": "Hud"}}}}})");
        SceneManager::Load("ArcherRagdoll");
        RunFrames();
    }
};

// Unlike in the spear modes, the time scale stays 1 here: the tutorial is told to pause instead,
// and told to go on when the HUD returns.
TEST_F(ArcherHudTest, HidingTheHudPausesTheModesTutorialButNotTime) {
    ArcherRoot& root = *Find<ArcherRoot>("Root");
    Find<Button>("Hud/Corner/Switcher/HideButton")->Click();
    RunFor(0.5f);
    EXPECT_TRUE(root.isPaused);
    EXPECT_EQ(Find<CanvasGroup>("Hud/PlayHud")->Alpha(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    Find<Button>("Hud/Corner/Switcher/ShowButton")->Click();
    RunFor(0.5f);
    EXPECT_FALSE(root.isPaused);
}

}  // namespace
}  // namespace sandlark::event_modes
