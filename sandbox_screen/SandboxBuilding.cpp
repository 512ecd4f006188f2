/*
 * Assembles the sandbox's services from scene parts and the game's record. Build works in
 * dependency order: it casts the components to their interfaces, makes the camera, asset and
 * pointer services, then the placement tools, and finally gathers everything into one structure
 * for the HUD. The services live inside this object's optionals, so a reference to one is good for
 * no longer than the building itself.
 */
#include "sandbox_screen/SandboxBuilding.h"

#include "core/input/InputRoot.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/hud/ReseizePresenter.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

using namespace core;

void SandboxBuildingParts::Describe(Fields& fields) {
    // Names and members are paired by position, so both lists must keep the same order: the
    // seventh name, _resizerComponent, belongs to the seventh member, resizerComponent.
    fields.Add(
        "_camera, _actionCamera, _followCamera, _bombasticCamera, _adsComponent, _soundComponent, "
        "_resizerComponent, _inputRootComponent, _hUDPresenterComponent, _itemsContainerComponent, "
        "_bombasticRagdollGame",
        camera, actionCamera, followCamera, bombasticCamera, adsComponent, soundComponent, resizerComponent,
        inputRootComponent, hUDPresenterComponent, itemsContainerComponent, bombasticRagdollGame);
}

void SandboxBuilding::Build(const SandboxBuildingParts& parts, ICoroutine& host, const SandboxBuildingRecord& record) {
    FindInterfaces(parts);
    CreateSceneServices(parts, record);
    CreatePlacementServices(parts, host);
    _hudComponents = CollectHudComponents(parts, record);
    // Comes last because the HUD receives the factory, tools and input made by the steps above.
    _hudPresenter->Construct(_hudComponents);
}

// Goes in the reverse of the order of creation, so the tools are disposed of before the asset
// provider that the items factory was built on. The checks let it run when Build never happened or
// stopped partway.
void SandboxBuilding::Dispose() {
    if (_drawTool) _drawTool->Dispose();
    if (_dragAndDrop) _dragAndDrop->Dispose();
    if (_assetProvider) _assetProvider->Dispose();
}

// One component may fill several roles: the input root is cast to three interfaces and the ads
// component to three others. Replacing either in a scene means supplying all of its roles.
void SandboxBuilding::FindInterfaces(const SandboxBuildingParts& parts) {
    _scroll = parts.inputRootComponent.Cast<IScroll>();
    _reseizer = parts.resizerComponent.Cast<IReseizer>();
    _inputRoot = parts.inputRootComponent.Cast<IInputRoot>();
    _inputAdActive = parts.inputRootComponent.Cast<IInputAdActive>();
    _soundMaster = parts.soundComponent.Cast<ISoundMaster>();
    _adsPresenter = parts.adsComponent.Cast<IAdsPresenter>();
    _rewardHandler = parts.adsComponent.Cast<IRewardHandler>();
    _rouletteRewardHandler = parts.adsComponent.Cast<IRouletteRewardHandler>();
    _hudPresenter = parts.hUDPresenterComponent.Cast<IHUDPresenter>();
    _itemsContainer = parts.itemsContainerComponent.Cast<world::IItemsContainer>();
}

void SandboxBuilding::CreateSceneServices(const SandboxBuildingParts& parts, const SandboxBuildingRecord& record) {
    _cameraFollow.emplace(parts.actionCamera, parts.followCamera, parts.bombasticCamera);
    _assetProvider.emplace(record.ownFolders);
    _rayCaster.emplace(parts.camera);
    _soundMaster->Construct(*record.progressService.GameData().SoundData);
    _inputRoot->Construct(parts.camera, parts.actionCamera, parts.followCamera, *_rayCaster);
    // The resizer takes its input from the input root, which is therefore constructed first.
    _reseizer->Construct(_inputRoot->Input(), *_rayCaster);
}

void SandboxBuilding::CreatePlacementServices(const SandboxBuildingParts& parts, ICoroutine& host) {
    _itemsFatory.emplace(*_assetProvider, _itemsContainer);
    _dragAndDrop.emplace(parts.camera, _inputRoot->Input(), *_rayCaster);
    // The items factory fills two separate parameters here. The tool system must exist before the
    // draw tool, which takes it, and the draw tool before the interaction handler, which joins it
    // with drag and drop.
    _toolsSystem.emplace(&host, *_itemsFatory, *_itemsFatory, _itemsContainer);
    _drawTool.emplace(parts.camera, _inputRoot->Input(), *_rayCaster, *_toolsSystem);
    _objectInteractionHandler.emplace(*_dragAndDrop, *_drawTool);
}

HUDSandboxComponents SandboxBuilding::CollectHudComponents(const SandboxBuildingParts& parts,
                                                           const SandboxBuildingRecord& record) {
    // Designated initialisers must follow the order in which the structure declares its members,
    // so a new entry goes in at its declared place. Game data is passed as a pointer into the
    // progress service, so the HUD sees the same data as the other services.
    return {
        .SceneLoader = record.sceneLoader,
        .Camera = Require(parts.camera, "_camera"),
        .ActionCamera = *_cameraFollow,
        .Reseizer = Require(_reseizer, "_reseizer"),
        .Input = Require(_inputRoot->Input(), "Input"),
        .InputRoot = _inputRoot,
        .IInputAdActive = _inputAdActive,
        .Factory = *_itemsFatory,
        .ItemsFatory = *_itemsFatory,
        .RayCaster = *_rayCaster,
        .ItemsContainer = Require(_itemsContainer, "_itemsContainer"),
        .RewardHandler = Require(_rewardHandler, "_rewardHandler"),
        .RouletteRewardHandler = Require(_rouletteRewardHandler, "_rouletteRewardHandler"),
        .ObjectHandler = *_objectInteractionHandler,
        .SaveLoadService = record.saveLoadService,
        .GameData = &record.progressService.GameData(),
        .ScriptableUnlockConditions = &Require(record.unlockConditions, "ScriptableUnlockConditions"),
        .ToolSystem = *_toolsSystem,
        .ProgressService = record.progressService,
        .Sound = _soundMaster,
        .MapScroller = Require(_inputRoot->ScrollerActive(), "ScrollerActive"),
        .BombasticRagdollGame = Require(parts.bombasticRagdollGame, "_bombasticRagdollGame"),
        .ShopRoot = {},
    };
}

}  // namespace sandlark::sandbox_screen
