/*
 * Runs the destroy HUD in a sandbox scene whose root is defined here, and checks its side bar,
 * action menus and toolbar. The root receives scene objects through its described fields, makes
 * the remaining services itself and passes both to the HUD in one structure. The fixture registers
 * that root and starts the scene; the tests then place entities, select them and look at the menu
 * that opens.
 */
#include "core/bootstrap/CompositeRoot.h"
#include "core/camera/CameraFollow.h"
#include "core/input/InputRoot.h"
#include "core/raycast/RayCaster.h"
#include "core/save/GameDataFactory.h"
#include "core/sound/SoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "event_modes/level_flow/HUDDestroyPresenter.h"
#include "event_modes/level_flow/LevelCompleteActions.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "sandbox_screen/hud/ReseizePresenter.h"
#include "tests/support/SandboxTest.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/placement/ItemsContainer.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::event_modes {
namespace {

using namespace core;

/// Makes the scene's services and hands them to the destroy HUD, as the destroy mode's root does.
class DestroyToolsRoot final : public CompositeRoot {
public:
    // Lists the references that come from the scene. The optionals further down are left out
    // because InitializeInfrastructure makes them.
    void Describe(Fields& fields) override {
        CompositeRoot::Describe(fields);
        FIELDS(_camera, _actionCamera, _followCamera, _miniGameCamera, _ads, _sound, _inputRoot, _reseizer,
               _itemsContainer, _hud);
    }

private:
    // The order follows the dependencies: the ray caster comes before the input root that takes
    // it, the input root before the users of its Input(), and the assets provider before the items
    // factory. The optionals are passed on by reference, so making one anew later would pull the
    // object from under those that hold it.
    void InitializeInfrastructure() override {
        // A reference and not a copy: the sound, the levels and the HUD all work on the one record
        // of the progress service.
        GameData& record = ProgressService().GameData();
        _sound->Construct(*record.SoundData);
        _cameraFollow.emplace(_actionCamera, _followCamera, _miniGameCamera);
        _assetsProvider.emplace();
        _rayCaster.emplace(_camera);
        _inputRoot->Construct(_camera, _actionCamera, _followCamera, *_rayCaster);
        _reseizer->Construct(_inputRoot->Input(), *_rayCaster);
        _itemsFatory.emplace(*_assetsProvider, _itemsContainer);
        _dragAndDrop.emplace(_camera, _inputRoot->Input(), *_rayCaster);

        EventLevelData& levels =
            PrepareLevelData(record.DestroyData, _dataFactory->GameData().DestroyData, 3, SaveLoadService());
        _actions.emplace(Scenes::DestroyRagdoll, GameMode::DestroyRagdoll_mode, SceneLoader(), &levels,
                         "destroy_level_restarted_with_reward", SaveLoadService(), [] {});
        // Asks the HUD for its notations before Contsruct has run, so MiniGameNotations must not
        // rely on anything set there. The order can't simply be turned round, as the HUD takes the
        // ads presenter as its AdsHandler and RewardHandler.
        _ads->Construct(_hud->MiniGameNotations());
        _hud->Contsruct({
            .SceneLoader = SceneLoader(),
            .Camera = _camera,
            .ActionCamera = *_cameraFollow,
            .Reseizer = _reseizer,
            .Input = _inputRoot->Input(),
            .Factory = *_itemsFatory,
            .RayCaster = *_rayCaster,
            .ItemsContainer = _itemsContainer,
            .AdsHandler = _ads,
            .RewardHandler = _ads,
            .SaveLoadService = SaveLoadService(),
            .GameData = &record,
            .ScriptableUnlockConditions = ScriptableUnlockConditions(),
            .ProgressService = ProgressService(),
            .LevelCompleteActions = *_actions,
            .Sound = _sound,
        });
    }

    // The checks cover a root destroyed before its infrastructure was made, when the optionals are
    // still empty. Dragging is disposed of before the provider of assets.
    void OnDestroy() override {
        if (_dragAndDrop) _dragAndDrop->Dispose();
        if (_assetsProvider) _assetsProvider->Dispose();
    }

    Ref<Camera> _camera;
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    Ref<VirtualCamera> _miniGameCamera;
    Ref<menu_rewards::MiniGameAdsPresenter> _ads;
    Ref<SoundMaster> _sound;
    Ref<InputRoot> _inputRoot;
    Ref<sandbox_screen::ReseizePresenter> _reseizer;
    Ref<world::ItemsContainer> _itemsContainer;
    Ref<HUDDestroyPresenter> _hud;

    // Members are destroyed in reverse order, so the factory and the dragging go before the ray
    // caster and the assets provider they were given.
    std::optional<CameraFollow> _cameraFollow;
    std::optional<world::AssetsProvider> _assetsProvider;
    std::optional<RayCaster> _rayCaster;
    std::optional<world::ItemsFatory> _itemsFatory;
    std::optional<world::DragAndDropEntity> _dragAndDrop;
    std::optional<LevelCompleteActions> _actions;
};

class DestroyHudTest : public SandboxTest {
protected:
    DestroyHudTest() {
        // Has to be set before StartSandbox, which loads a scene that uses this root.
        options.registerTypes = [](TypeRegistry& types) { types.Add<DestroyToolsRoot>(); };
        StartSandbox("DestroyTools");
    }
};

TEST_F(DestroyHudTest, ItsSideBarPlacesWhatIsUnlockedAndATapOpensTheActionMenuOfItsKind) {
    EXPECT_TRUE(Find<Image>("*/Pages/*/Content/Mine/BlockedImage")->Enabled()) << "the locks work here";
    // A locked item yields no entity, which is why only the ragdoll and the box are counted below.
    EXPECT_FALSE(Spawn("Mine", {1, -2.5f}, 0.4f));
    const Ref<Entity> ragdoll = Spawn("Default", {-1, -2}, 1);
    ASSERT_TRUE(ragdoll);
    SetSideBarOpen(false);
    Select(ragdoll);
    ASSERT_TRUE(OpenActionMenu());
    EXPECT_EQ(OpenActionMenu()->Name(), "RagdollActions");

    Spawn("Box", {1, 0}, 1);
    SetSideBarOpen(false);
    EXPECT_EQ(Placed().size(), 2u);
    Tap("*/CleanAll");
    EXPECT_TRUE(Placed().empty());
}

TEST_F(DestroyHudTest, AnActionMenuLeavesTheToolbarBesideItAndItsEntityUncovered) {
    // Where nothing of one may lie under the other, whichever is drawn over.
    const auto clear = [](const SceneObject& a, const SceneObject& b) {
        return !Ui::ScreenRect(a).Overlaps(Ui::ScreenRect(b));
    };
    // A wide and a narrower window, each with three spots, make six rounds; the trace names the
    // one that failed.
    for (const Vec2 shape : {Vec2{1920, 1080}, Vec2{1440, 1080}}) {
        game->Resize(shape);
        for (const Vec2 spot : {Vec2{1.8f, -2}, Vec2{-1, -2}, Vec2{1, 0.5f}}) {
            SCOPED_TRACE(std::to_string(shape.x) + " at " + std::to_string(spot.x) + ", " + std::to_string(spot.y));
            const Ref<Entity> ragdoll = Spawn("Default", spot, 0.2f);
            ASSERT_TRUE(ragdoll);
            Select(ragdoll);
            const Ref<SceneObject> menu = OpenActionMenu();
            ASSERT_TRUE(menu);
            for (const auto& button : Find("*/Toolbar").Children()) {
                // An inactive button covers nothing on the screen, so its rectangle does not
                // matter.
                if (!button->IsActive()) continue;
                EXPECT_TRUE(clear(*menu, *button)) << button->Path();
            }
            EXPECT_TRUE(clear(*menu, Find("Items/Default/*/Head")));
            // Removes the ragdoll before the next round, so that the path to the head above leads
            // to the new one. The reference turns false once its entity is gone.
            PressAction("CleanOnce", 0.2f);
            EXPECT_FALSE(ragdoll);
        }
    }
}

}  // namespace
}  // namespace sandlark::event_modes
