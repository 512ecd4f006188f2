#include "arcade_modes/flappy/CompositeRootFlappy.h"

#include "arcade_modes/flappy/HUDFlappyPresenter.h"
#include "arcade_modes/flappy/ObstacleGenerator.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/GameModeTimer.h"
#include "core/input/FlappyInput.h"
#include "core/save/GameDataFactory.h"
#include "engine/scene/Fields.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::arcade_modes::flappy {

void CompositeRootFlappy::Describe(Fields& fields) {
    ArcadeRoot::Describe(fields);
    FIELDS(_input, _container, _hUDFlappy, _obstacleGenerator);
}

void CompositeRootFlappy::InitializeInfrastructure() {
    SetSettings();
    PrepareRecord();
    core::GameData& record = ProgressService().GameData();
    ConstructSound();
    _flappyFactory.emplace(_container);
    _obstacleGenerator->Construct();
    _adsPresenterComponent->Construct(_hUDFlappy->MiniGameNotationsWindow());
    _hUDFlappy->Construct(&ProgressService(), &*_flappyFactory, &SceneLoader(), _input, _obstacleGenerator,
                          _soundMaster, _adsPresenterComponent, &SaveLoadService(), ScriptableUnlockConditions());
    _gameModeTimer->Construct("flappy", record.FlappyData->GameModeTimerDataList, &SaveLoadService());
    core::AnalyticEvents::OnLevelStarted(NameOf(core::GameMode::FlappyRagdoll_mode),
                                         core::AnalyticEvents::InfiniteLevel);
}

void CompositeRootFlappy::OnDestroy() {
    if (_hUDFlappy) _hUDFlappy->Dispose();
}

void CompositeRootFlappy::PrepareRecord() {
    core::GameData& record = ProgressService().GameData();
    if (!record.FlappyData) record.FlappyData = _dataFactory->GameData().FlappyData;
    if (!record.FlappyData) record.FlappyData.emplace();
    if (record.FlappyData->BestScore < 0) record.FlappyData->BestScore = 0;
}

}  // namespace sandlark::arcade_modes::flappy
