/*
 * Sets up an event mode's scene and handles how its level ends. It first brings the saved level
 * record up to date, then builds the level, and last the HUD, which needs the results of the
 * earlier steps. The level receives the win and fail conditions, and LevelCompleteSystem answers
 * them by calling SetLevelWon or SetLevelFailed. A reward can take a finished level back into play
 * through ContinueWithReward.
 */
#include "event_modes/level_flow/CompositeRootEvent.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/save/GameDataFactory.h"
#include "core/save/ModeData.h"
#include "core/sound/ISoundMaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/EventHUDPresenter.h"
#include "event_modes/level_flow/EventLevel.h"
#include "event_modes/level_flow/GameRoot.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::event_modes {

using namespace core;

void CompositeRootEvent::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    FIELDS(_adsPresenterComponent, _scene, _gameMode, _eventLevelConfiguration, _soundComponent, MainCamera, HUD,
           _gameRoot);
}

void CompositeRootEvent::InitializeInfrastructure() {
    // Comes first because the level-complete actions and the HUD are both given the loader.
    _sceneLoader.emplace(*this);
    _soundMaster = _soundComponent.Cast<ISoundMaster>();
    ConstructSoundMaster();
    EventLevelData = GetEventLevelData();
    UpdateAnalyticsString();
    if (NeedsRenewal(EventLevelData)) {
        UpdateEventLeveData();
        // Read again because the renewal may have replaced the data that the pointer led to. The
        // steps below use the pointer without a check, and the level-complete actions are handed
        // it too.
        EventLevelData = GetEventLevelData();
    }
    // Writes a save only if fitting the record to the number of levels reports true.
    if (FitToLevels(*EventLevelData, LevelCount())) SaveLoadService().Save();
    _levelCompleteActions.emplace(_scene, _gameMode, *_sceneLoader, EventLevelData, RewardedAnalyticsString,
                                  SaveLoadService(), [this] { ContinueWithReward(); });
    LevelCompleteSystem.emplace(
        WinCondition, FailCondition, [this] { SetLevelWon(); }, [this] { SetLevelFailed(); });
    CreateLevel(WinCondition, FailCondition);
    UpdateCurrentMaxLevelValue();
    _adsPresenterComponent->Construct(HUD->MiniGameNotations());
    ConstructHUD();
    AnalyticEvents::OnLevelStarted(NameOf(_gameMode), LevelText());
}

EventLevelData* CompositeRootEvent::GetEventLevelData() {
    return LevelDataOf(ModeRecord(ProgressService().GameData(), _gameMode));
}

void CompositeRootEvent::UpdateEventLeveData() {
    // The first record is the player's own, which is renewed from the data factory's.
    RenewLevelData(ModeRecord(ProgressService().GameData(), _gameMode),
                   ModeRecord(_dataFactory->GameData(), _gameMode));
    SaveLoadService().Save();
}

void CompositeRootEvent::ConstructSoundMaster() {
    _soundMaster->Construct(*ProgressService().GameData().SoundData);
}

void CompositeRootEvent::CreateLevel(Ref<ILevelCompleteCondition> winCondition,
                                     Ref<ILevelCompleteCondition> failCondition) {
    // The record counts levels from 1 and the templates from 0, so level 3 is built from template
    // 2.
    BuildLevel(EventLevelData->GetLevelIndex() - 1, winCondition, failCondition);
    if (EventLevelData->IsRandomized()) SaveLoadService().Save();
}

int CompositeRootEvent::LevelCount() const {
    return _eventLevelConfiguration->Count();
}

void CompositeRootEvent::BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                                    Ref<ILevelCompleteCondition> failCondition) {
    ConstructLevel(Instantiate(_eventLevelConfiguration->GetLevelByIndex(levelIndex), Object()), winCondition,
                   failCondition);
}

void CompositeRootEvent::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                        Ref<ILevelCompleteCondition> failCondition) {
    level->Construct(MainCamera, winCondition, failCondition);
    // The game root is optional. It is given the level only after the level itself has been
    // constructed.
    if (_gameRoot) _gameRoot->Construct(level, winCondition, failCondition);
}

void CompositeRootEvent::ConstructHUD() {
    HUD->Construct(_gameMode, MainCamera, _adsPresenterComponent, *_sceneLoader, ProgressService(),
                   ScriptableUnlockConditions(), SaveLoadService(), *_levelCompleteActions,
                   EventLevelData->CurrentLevelNumber, CurrentMaxLevelValue, _soundMaster);
}

void CompositeRootEvent::UpdateCurrentMaxLevelValue() {
    // Has to run before ConstructHUD, which passes this value on.
    CurrentMaxLevelValue = EventLevelData->MaxLevelNumber;
}

std::string CompositeRootEvent::LevelText() const {
    // Analytics and the HUD go by CurrentLevelNumber, while the template is chosen by
    // GetLevelIndex. The two are separate values and should not be swapped for each other.
    return std::to_string(EventLevelData->CurrentLevelNumber);
}

void CompositeRootEvent::SetLevelWon() {
    OnLevelEnded();
    // The first call fetches the callback and the second runs it.
    HUD->WinScreenCallback()();
    AnalyticEvents::OnLevelComplete(NameOf(_gameMode), LevelText());
}

void CompositeRootEvent::SetLevelFailed() {
    OnLevelEnded();
    HUD->FailScreenCallback()();
    // Every failure handled here is reported with this same reason.
    AnalyticEvents::OnFail(NameOf(_gameMode), LevelText(), "no_bullets_remain");
}

void CompositeRootEvent::ContinueWithReward() {
    // The finished state is cleared before the revive, so that the game root resumes a level that
    // can end again.
    LevelCompleteSystem->ResetComplete();
    if (_gameRoot) _gameRoot->OnRevive();
}

}  // namespace sandlark::event_modes
