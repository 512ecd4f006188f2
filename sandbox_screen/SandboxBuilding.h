#pragma once

#include <optional>

#include "core/camera/CameraFollow.h"
#include "core/raycast/RayCaster.h"
#include "sandbox_screen/ads/AdsSettings.h"
#include "sandbox_screen/hud/IHUDPresenter.h"
#include "world/joining_tools/DrawTool.h"
#include "world/joining_tools/ObjectInteractionHandler.h"
#include "world/joining_tools/ToolSystem.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::core {
class IScroll;
class ProgressService;
class SaveLoadService;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

/// The scene objects that building needs, as a scene names them. Its owner declares them as its own fields.
struct SandboxBuildingParts {
    void Describe(Fields& fields);

    Ref<Camera> camera;
    Ref<VirtualCamera> actionCamera;
    Ref<VirtualCamera> followCamera;
    Ref<VirtualCamera> bombasticCamera;
    Ref<Component> adsComponent;
    Ref<Component> soundComponent;
    Ref<Component> resizerComponent;
    Ref<Component> inputRootComponent;
    Ref<Component> hUDPresenterComponent;
    Ref<Component> itemsContainerComponent;
    Ref<Component> bombasticRagdollGame;
};

/// What the game's own record gives building.
struct SandboxBuildingRecord {
    core::SceneLoader& sceneLoader;
    core::ProgressService& progressService;
    core::SaveLoadService& saveLoadService;
    core::ScriptableUnlockConditions* unlockConditions = nullptr;
    /// Template folders of the scene's own things, beside the sandbox's catalogue.
    std::vector<std::string> ownFolders = {};
};

/// Building as the sandbox does it: the pointer, the sound, the items factory and container, drag and drop, the
/// joining tools and the HUD with its side-bar, selection and action menus. Its owner keeps it for the life of the
/// scene and disposes of it at the end.
class SandboxBuilding {
public:
    /// Finds the parts' interfaces, makes the services and constructs the HUD. `host` runs the tools' routines.
    void Build(const SandboxBuildingParts& parts, ICoroutine& host, const SandboxBuildingRecord& record);
    void Dispose();

    const HUDSandboxComponents& HudComponents() const { return _hudComponents; }
    Ref<IHUDPresenter> HudPresenter() const { return _hudPresenter; }
    Ref<core::IScroll> Scroll() const { return _scroll; }
    Ref<core::IInputAdActive> InputAdActive() const { return _inputAdActive; }
    Ref<core::IInputRoot> InputRoot() const { return _inputRoot; }
    Ref<world::IItemsContainer> ItemsContainer() const { return _itemsContainer; }
    world::DragAndDropEntity& DragAndDrop() { return *_dragAndDrop; }

private:
    void FindInterfaces(const SandboxBuildingParts& parts);
    void CreateSceneServices(const SandboxBuildingParts& parts, const SandboxBuildingRecord& record);
    void CreatePlacementServices(const SandboxBuildingParts& parts, ICoroutine& host);
    HUDSandboxComponents CollectHudComponents(const SandboxBuildingParts& parts, const SandboxBuildingRecord& record);

    Ref<core::IScroll> _scroll;
    Ref<IReseizer> _reseizer;
    Ref<core::IInputRoot> _inputRoot;
    Ref<core::IInputAdActive> _inputAdActive;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<IAdsPresenter> _adsPresenter;
    Ref<IRewardHandler> _rewardHandler;
    Ref<IRouletteRewardHandler> _rouletteRewardHandler;
    Ref<IHUDPresenter> _hudPresenter;
    Ref<world::IItemsContainer> _itemsContainer;
    HUDSandboxComponents _hudComponents;

    std::optional<core::CameraFollow> _cameraFollow;
    std::optional<world::AssetsProvider> _assetProvider;
    std::optional<core::RayCaster> _rayCaster;
    std::optional<world::ItemsFatory> _itemsFatory;
    std::optional<world::DragAndDropEntity> _dragAndDrop;
    std::optional<world::ToolSystem> _toolsSystem;
    std::optional<world::DrawTool> _drawTool;
    std::optional<world::ObjectInteractionHandler> _objectInteractionHandler;
};

}  // namespace sandlark::sandbox_screen
