#include "event_modes/spear/SpearRoots.h"

#include "core/save/ModeData.h"
#include "event_modes/level_flow/HUDSpearModesPresenter.h"
#include "event_modes/spear/ThrowSpearLevel.h"

namespace sandlark::event_modes::spear {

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

Ref<HUDSpearModesPresenter> SpearModesRoot::CurrentHud() const {
    return HUD.Cast<HUDSpearModesPresenter>();
}

}  // namespace sandlark::event_modes::spear
