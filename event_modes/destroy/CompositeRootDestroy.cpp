/*
 * Starts the destroy mode's scene and wires its parts. InitializeInfrastructure picks the level
 * record, casts the scene's components to their interfaces, builds the helpers in order of need,
 * then makes the HUD, the level and the start event. The level completes _winCondition, which the
 * level-complete system answers with SetLevelWon. OnDestroy disposes of the drag and drop before
 * the asset provider.
 */
#include "event_modes/destroy/CompositeRootDestroy.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/input/InputRoot.h"
#include "core/save/GameDataFactory.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "event_modes/destroy/DestroyRagdollLevel.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "sandbox_screen/hud/ReseizePresenter.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark::event_modes::destroy {

using namespace core;

void CompositeRootDestroy::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    FIELDS(_camera, _actionCamera, _followCamera, _resizerComponent, _inputRootComponent, _soundComponent,
           _hudPresenter, _adsPresenterComponent, _itemsContainerComponent, _levelConfig);
}

void CompositeRootDestroy::InitializeInfrastructure() {
    GameData& record = ProgressService().GameData();
    // Keeps the address of the record, which the level-complete actions, the choice of level and
    // the analytics text all use later, so it has to be set before them.
    _levelData = &PrepareLevelData(record.DestroyData, _dataFactory->GameData().DestroyData, _levelConfig->Count(),
                                   SaveLoadService());
    SetSettings();

    // The scene's fields hold these as plain components; the casts give the interfaces that the
    // calls below need.
    _scroll = _inputRootComponent.Cast<IScroll>();
    _reseizer = _resizerComponent.Cast<sandbox_screen::IReseizer>();
    _soundMaster = _soundComponent.Cast<ISoundMaster>();
    _inputRoot = _inputRootComponent.Cast<IInputRoot>();
    _itemsContainer = _itemsContainerComponent.Cast<world::IItemsContainer>();

    // The follow camera is also the mini-game's, which this scene has none of.
    _cameraFollow.emplace(_actionCamera, _followCamera, _followCamera);
    _assetProvider.emplace();
    _rayCaster.emplace(_camera);
    // Constructed before its Input() is handed to the resizer, the drag and drop and the HUD.
    _inputRoot->Construct(_camera, _actionCamera, _followCamera, *_rayCaster);
    _soundMaster->Construct(*record.SoundData);
    _reseizer->Construct(_inputRoot->Input(), *_rayCaster);
    _itemsFatory.emplace(*_assetProvider, _itemsContainer);
    _dragAndDrop.emplace(_camera, _inputRoot->Input(), *_rayCaster);
    _adsPresenterComponent->Construct(_hudPresenter->MiniGameNotations());

    // The HUD goes first because CreateLevel asks the presenter for its actions menu data and
    // items menu.
    CreateHUD();
    CreateLevel();
    AnalyticEvents::OnLevelStarted(NameOf(GameMode::DestroyRagdoll_mode), LevelText());
}

void CompositeRootDestroy::OnDestroy() {
    // The helpers are empty if the scene goes before InitializeInfrastructure has run, hence the
    // checks.
    if (_dragAndDrop) _dragAndDrop->Dispose();
    if (_assetProvider) _assetProvider->Dispose();
}

void CompositeRootDestroy::CreateHUD() {
    // Filling this also builds the level-complete system, through the call for
    // LevelCompleteActions, so _levelData and the helpers must be ready by now.
    _hudComponents = {
        .SceneLoader = SceneLoader(),
        .Camera = Require(_camera, "_camera"),
        .ActionCamera = *_cameraFollow,
        .Reseizer = Require(_reseizer, "_reseizer"),
        .Input = Require(_inputRoot->Input(), "Input"),
        .Factory = *_itemsFatory,
        .RayCaster = *_rayCaster,
        .ItemsContainer = Require(_itemsContainer, "_itemsContainer"),
        .AdsHandler = Require(_adsPresenterComponent, "_adsPresenterComponent"),
        .RewardHandler = _adsPresenterComponent,
        .SaveLoadService = SaveLoadService(),
        .GameData = &ProgressService().GameData(),
        .ScriptableUnlockConditions = &Require(ScriptableUnlockConditions(), "ScriptableUnlockConditions"),
        .ProgressService = ProgressService(),
        .LevelCompleteActions = CreateLevelCompleteSystem(),
        // Its failure goes by the name of the unlock conditions, as the progress service's does.
        .Sound = Require(_soundMaster, "ScriptableUnlockConditions"),
    };
    _hudPresenter->Contsruct(_hudComponents);
}

Ref<ILevelCompleteActions> CompositeRootDestroy::CreateLevelCompleteSystem() {
    // This mode offers no continue for a reward and has no way to lose, so both callbacks only log
    // an error if they are ever reached.
    _levelCompleteActions.emplace(Scenes::DestroyRagdoll, GameMode::DestroyRagdoll_mode, SceneLoader(), _levelData,
                                  "destroy_level_restarted_with_reward", SaveLoadService(),
                                  [] { Log::Error("There is no rewarded continue!"); });
    _levelCompleteSystem.emplace(
        _winCondition, _failCondition, [this] { SetLevelWon(); }, [] { Log::Error("There is no fail!"); });
    return *_levelCompleteActions;
}

void CompositeRootDestroy::CreateLevel() {
    const int number = _levelData->GetLevelIndex();
    // Level numbers start at 1 and the list at 0, so level 1 takes entry 0.
    const Ref<DestroyRagdollLevel> level = Instantiate(_levelConfig->GetEnemyByIndex(number - 1), Object());
    level->Construct(_winCondition, _hudPresenter->ActionsMenuData(), _hudPresenter->ItemsMenu(), _itemsContainer,
                     _soundMaster);
    // Asked after GetLevelIndex; only a randomized level is saved here.
    if (_levelData->IsRandomized()) SaveLoadService().Save();
}

void CompositeRootDestroy::SetLevelWon() {
    // The presenter returns a callback, and the second pair of parentheses runs it; the win is
    // reported to analytics after that.
    _hudPresenter->WinScreenCallback()();
    AnalyticEvents::OnLevelComplete(NameOf(GameMode::DestroyRagdoll_mode), LevelText());
}

std::string CompositeRootDestroy::LevelText() const {
    return std::to_string(_levelData->CurrentLevelNumber);
}

}  // namespace sandlark::event_modes::destroy
