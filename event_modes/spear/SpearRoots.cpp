#include "event_modes/spear/SpearRoots.h"

#include "core/save/GameData.h"
#include "core/save/GameDataFactory.h"
#include "event_modes/level_flow/HUDHalloweenPresenter.h"
#include "event_modes/level_flow/HUDThrowSpearPresenter.h"
#include "event_modes/level_flow/LevelRecord.h"
#include "event_modes/spear/ThrowSpearLevel.h"

namespace sandlark::event_modes::spear {

using namespace core;

EventLevelData* SpearModesRoot::GetEventLevelData() {
    return LevelDataOf(ModeRecord(ProgressService().GameData()));
}

void SpearModesRoot::UpdateEventLeveData() {
    RenewLevelData(ModeRecord(ProgressService().GameData()), ModeRecord(_dataFactory->GameData()));
    SaveLoadService().Save();
}

void SpearModesRoot::ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                    Ref<ILevelCompleteCondition> failCondition) {
    _currentLevel = level.As<ThrowSpearLevel>();
    if (!_currentLevel) throw InvalidCastError("level");
    const Ref<HUDSpearModesPresenter> hud = CurrentHud();
    _currentLevel->SetSoundMaster(_soundMaster);
    _currentLevel->Construct(MainCamera, winCondition, failCondition, hud->EventHealthView());
    hud->TryEnableTutorial(EventLevelData->CurrentLevelNumber, _currentLevel->PlayerPoint());
}

// A spear still in flight when the player fell may have killed the last enemy meanwhile; nothing else would end the
// level then.
void SpearModesRoot::ContinueWithReward() {
    _currentLevel->ResetLevel();
    CurrentHud()->EventHealthView()->Reset();
    LevelCompleteSystem->ResetKeepingWin();
}

void SpearModesRoot::OnDestroy() {
    if (_currentLevel) _currentLevel->Dispose();
    CompositeRootEvent::OnDestroy();
}

std::optional<DefaultData>& CompositeRootThrowSpear::ModeRecord(GameData& record) const {
    return record.ThrowSpearData;
}

Ref<HUDSpearModesPresenter> CompositeRootThrowSpear::CurrentHud() const {
    return HUD.Cast<HUDThrowSpearPresenter>();
}

std::optional<DefaultData>& CompositeRootHalloween::ModeRecord(GameData& record) const {
    return record.HalloweenData;
}

Ref<HUDSpearModesPresenter> CompositeRootHalloween::CurrentHud() const {
    return HUD.Cast<HUDHalloweenPresenter>();
}

}  // namespace sandlark::event_modes::spear
