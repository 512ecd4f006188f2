#pragma once

#include <optional>

#include "core/bootstrap/CompositeRoot.h"
#include "core/camera/CameraFollow.h"
#include "core/raycast/RayCaster.h"
#include "sandbox_screen/ads/AdsSettings.h"
#include "sandbox_screen/hud/IHUDPresenter.h"
#include "world/joining_tools/DrawTool.h"
#include "world/joining_tools/ToolSystem.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/placement/ItemsFatory.h"
#include "world/placement/ObjectInteractionHandler.h"

namespace sandlark::core {
class GameModeTimer;
class IScroll;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

class SandboxTutorial;

/// Wires the sandbox: makes the scene's services and hands them to the HUD. A test scene may use a subclass that
/// wires more.
class CompositeRootSandbox : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

protected:
    void SetSettings() override { ApplyCommonSettings(); }
    void InitializeInfrastructure() override;
    void OnDestroy() override;

    Ref<core::IScroll> _scroll;
    Ref<IHUDPresenter> _hudPresenter;
    HUDSandboxComponents _hudComponents;
    AdsSettings _adsSettings;

private:
    void FindInterfaces();
    void CreateSceneServices();
    void CreatePlacementServices();
    HUDSandboxComponents CollectHudComponents();
    AdsSettings CollectAdsSettings();
    void StartTutorial();

    Ref<Camera> _camera;
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    Ref<VirtualCamera> _bombasticCamera;
    Ref<Component> _adsComponent;
    Ref<Component> _soundComponent;
    Ref<Component> _resizerComponent;
    Ref<Component> _inputRootComponent;
    Ref<Component> _hUDPresenterComponent;
    Ref<Component> _itemsContainerComponent;
    Ref<SandboxTutorial> _tutorial;
    Ref<core::GameModeTimer> _gameModeTimer;
    Ref<Component> _bombasticRagdollGame;

    Ref<IReseizer> _reseizer;
    Ref<core::IInputRoot> _inputRoot;
    Ref<core::IInputAdActive> _inputAdActive;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<IAdsPresenter> _adsPresenter;
    Ref<IRewardHandler> _rewardHandler;
    Ref<IRouletteRewardHandler> _rouletteRewardHandler;
    Ref<world::IItemsContainer> _itemsContainer;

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
