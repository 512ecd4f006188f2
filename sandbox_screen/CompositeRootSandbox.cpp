#include "sandbox_screen/CompositeRootSandbox.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/GameModeTimer.h"
#include "core/input/InputRoot.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/hud/ReseizePresenter.h"
#include "sandbox_screen/tutorial/SandboxTutorial.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::sandbox_screen {

using namespace core;

void CompositeRootSandbox::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    FIELDS(_camera, _actionCamera, _followCamera, _bombasticCamera, _adsComponent, _soundComponent, _resizerComponent,
           _inputRootComponent, _hUDPresenterComponent, _itemsContainerComponent, _tutorial, _gameModeTimer,
           _bombasticRagdollGame);
}

void CompositeRootSandbox::InitializeInfrastructure() {
    SetSettings();
    FindInterfaces();
    CreateSceneServices();
    CreatePlacementServices();
    _hudComponents = CollectHudComponents();
    _hudPresenter->Construct(_hudComponents);
    _adsSettings = CollectAdsSettings();
    StartTutorial();

    _gameModeTimer->Construct("sandbox", ProgressService().GameData().SandboxData->GameModeTimerDataList,
                              SaveLoadService());
    AnalyticEvents::OnLevelStarted(NameOf(GameMode::Sandbox_mode), "infinite_level");
}

void CompositeRootSandbox::OnDestroy() {
    if (_drawTool) _drawTool->Dispose();
    if (_dragAndDrop) _dragAndDrop->Dispose();
    if (_assetProvider) _assetProvider->Dispose();
}

void CompositeRootSandbox::FindInterfaces() {
    _scroll = _inputRootComponent.Cast<IScroll>();
    _reseizer = _resizerComponent.Cast<IReseizer>();
    _inputRoot = _inputRootComponent.Cast<IInputRoot>();
    _inputAdActive = _inputRootComponent.Cast<IInputAdActive>();
    _soundMaster = _soundComponent.Cast<ISoundMaster>();
    _adsPresenter = _adsComponent.Cast<IAdsPresenter>();
    _rewardHandler = _adsComponent.Cast<IRewardHandler>();
    _rouletteRewardHandler = _adsComponent.Cast<IRouletteRewardHandler>();
    _hudPresenter = _hUDPresenterComponent.Cast<IHUDPresenter>();
    _itemsContainer = _itemsContainerComponent.Cast<world::IItemsContainer>();
}

void CompositeRootSandbox::CreateSceneServices() {
    _cameraFollow.emplace(_actionCamera, _followCamera, _bombasticCamera);
    _assetProvider.emplace();
    _rayCaster.emplace(_camera);
    _soundMaster->Construct(*ProgressService().GameData().SoundData);
    _inputRoot->Construct(_camera, _actionCamera, _followCamera, *_rayCaster);
    _reseizer->Construct(_inputRoot->Input(), *_rayCaster);
}

void CompositeRootSandbox::CreatePlacementServices() {
    _itemsFatory.emplace(*_assetProvider, _itemsContainer);
    _dragAndDrop.emplace(_camera, _inputRoot->Input(), *_rayCaster);
    _toolsSystem.emplace(this, *_itemsFatory, *_itemsFatory, _itemsContainer);
    _drawTool.emplace(_camera, _inputRoot->Input(), *_rayCaster, *_toolsSystem);
    _objectInteractionHandler.emplace(*_dragAndDrop, *_drawTool);
}

HUDSandboxComponents CompositeRootSandbox::CollectHudComponents() {
    return {
        .SceneLoader = SceneLoader(),
        .Camera = Require(_camera, "_camera"),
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
        .SaveLoadService = SaveLoadService(),
        .GameData = &ProgressService().GameData(),
        .ScriptableUnlockConditions = &Require(ScriptableUnlockConditions(), "ScriptableUnlockConditions"),
        .ToolSystem = *_toolsSystem,
        .ProgressService = ProgressService(),
        .Sound = _soundMaster,
        .MapScroller = Require(_inputRoot->ScrollerActive(), "ScrollerActive"),
        .BombasticRagdollGame = Require(_bombasticRagdollGame, "_bombasticRagdollGame"),
        .ShopRoot = {},
    };
}

AdsSettings CompositeRootSandbox::CollectAdsSettings() {
    AdsSettings settings;
    settings.HUDAds = _hUDPresenterComponent.Cast<IHUDAds>();
    settings.TimeMenu = _hudPresenter->TimeMenu();
    settings.Input = _inputAdActive;
    settings.Notations = _hudPresenter->NotationsWindow();
    settings.ItemsContainer = _itemsContainer;
    settings.ScrollerActive = _inputRoot->ScrollerActive();
    settings.DragAndDropEntity = *_dragAndDrop;
    settings.SandboxData = &*ProgressService().GameData().SandboxData;
    return settings;
}

void CompositeRootSandbox::StartTutorial() {
    SandboxData& data = *ProgressService().GameData().SandboxData;
    if (data.TutorialDone) return Destroy(_tutorial->Object());
    _tutorial->Construct(&data, _itemsContainer, SaveLoadService(), _hudPresenter->ItemsSideBar());
}

}  // namespace sandlark::sandbox_screen
