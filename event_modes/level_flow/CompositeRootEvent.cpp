#include "event_modes/level_flow/CompositeRootEvent.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/ModeData.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/EventHUDPresenter.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::event_modes {

using namespace core;

void CompositeRootEvent::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    FIELDS(_adsPresenterComponent, _scene, _gameMode, _eventLevelConfiguration, _soundComponent, MainCamera, HUD);
}

void CompositeRootEvent::InitializeInfrastructure() {
    _sceneLoader.emplace(*this);
    _soundMaster = _soundComponent.Cast<ISoundMaster>();
    _soundMaster->Construct(*ProgressService().GameData().SoundData);
    EventLevelData = GetEventLevelData();
    UpdateAnalyticsString();
    if (NeedsRenewal(EventLevelData)) {
        UpdateEventLeveData();
        EventLevelData = GetEventLevelData();
    }
    if (FitToLevels(*EventLevelData, _eventLevelConfiguration->Count())) SaveLoadService().Save();
    _levelCompleteActions.emplace(_scene, _gameMode, *_sceneLoader, EventLevelData, RewardedAnalyticsString,
                                  SaveLoadService(), [this] { ContinueWithReward(); });
    LevelCompleteSystem.emplace(
        WinCondition, FailCondition, [this] { SetLevelWon(); }, [this] { SetLevelFailed(); });
    CreateLevel(WinCondition, FailCondition);
    UpdateCurrentMaxLevelValue();
    _adsPresenterComponent->Construct(HUD->MiniGameNotations());
    HUD->Construct(_gameMode, MainCamera, _adsPresenterComponent, *_sceneLoader, ProgressService(),
                   ScriptableUnlockConditions(), SaveLoadService(), *_levelCompleteActions,
                   EventLevelData->CurrentLevelNumber, CurrentMaxLevelValue, _soundMaster);
    AnalyticEvents::OnLevelStarted(NameOf(_gameMode), LevelText());
}

void CompositeRootEvent::CreateLevel(Ref<ILevelCompleteCondition> winCondition,
                                     Ref<ILevelCompleteCondition> failCondition) {
    const int level = EventLevelData->GetLevelIndex();
    const Ref<EventLevel> instance = Instantiate(_eventLevelConfiguration->GetLevelByIndex(level - 1), Object());
    ConstructLevel(instance, winCondition, failCondition);
    if (EventLevelData->IsRandomized()) SaveLoadService().Save();
}

void CompositeRootEvent::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                        Ref<ILevelCompleteCondition> failCondition) {
    level->Construct(MainCamera, winCondition, failCondition);
}

void CompositeRootEvent::UpdateCurrentMaxLevelValue() {
    CurrentMaxLevelValue = EventLevelData->MaxLevelNumber;
}

std::string CompositeRootEvent::LevelText() const {
    return std::to_string(EventLevelData->CurrentLevelNumber);
}

void CompositeRootEvent::SetLevelWon() {
    HUD->WinScreenCallback()();
    AnalyticEvents::OnLevelComplete(NameOf(_gameMode), LevelText());
}

void CompositeRootEvent::SetLevelFailed() {
    HUD->FailScreenCallback()();
    AnalyticEvents::OnFail(NameOf(_gameMode), LevelText(), "no_bullets_remain");
}

void CompositeRootEvent::ContinueWithReward() {
    LevelCompleteSystem->ResetComplete();
}

}  // namespace sandlark::event_modes
