/*
 * Sets up an archer level and ties its input, path, weapon and hint together. BuildLevel makes the
 * input, starts it and passes it to the path and then to the level; OnLevelEnded disposes of it,
 * and ContinueWithReward starts it again with the throws restored. The path and the hint are
 * members of the root, and the level and the HUD get only their addresses.
 */
#include "event_modes/archer/CompositeRootArcher.h"

#include "core/save/ModeData.h"
#include "engine/scene/Fields.h"
#include "event_modes/archer/ArcherLevel.h"
#include "event_modes/archer/ThrowableWeapon.h"
#include "event_modes/level_flow/HUDArcherRagdollPresenter.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"

namespace sandlark::event_modes::archer {

using namespace path_drawing;

void CompositeRootArcher::Describe(Fields& fields) {
    CompositeRootEvent::Describe(fields);
    FIELDS(_archerLevelConfig);
    fields.Add("projectilePath", _projectilePath);
    fields.Add("archerTutorial", _archerTutorial);
}

int CompositeRootArcher::LevelCount() const {
    return _archerLevelConfig->Count();
}

void CompositeRootArcher::BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                                     Ref<ILevelCompleteCondition> failCondition) {
    // The input comes first because the path and the level both take its raw pointer, while this
    // root keeps the ownership.
    _input = DeviceDrawUserInput(this, HUD->InterfaceWindowSwitcher());
    _level = Instantiate(_archerLevelConfig->GetLevelByIndex(levelIndex), Object());
    _input->StartUpdate();
    _projectilePath.Construct(_input.get(), MainCamera);
    _level->Construct(_input.get(), &_projectilePath, winCondition, failCondition, MainCamera, _soundMaster);
    _archerTutorial.Construct(this, EventLevelData->CurrentLevelNumber);
}

void CompositeRootArcher::ConstructHUD() {
    HUD.Cast<HUDArcherRagdollPresenter>()->Construct(_gameMode, MainCamera, _adsPresenterComponent, *_sceneLoader,
                                                     ProgressService(), ScriptableUnlockConditions(), SaveLoadService(),
                                                     *_levelCompleteActions, EventLevelData->CurrentLevelNumber,
                                                     CurrentMaxLevelValue, _soundMaster, &_archerTutorial);
}

void CompositeRootArcher::OnLevelEnded() {
    _input->Dispose();
}

// The throws come back first, which also stops the pending failure, and only then are the
// conditions reset, so that an old failure can't complete them afterwards.
void CompositeRootArcher::ContinueWithReward() {
    _level->Weapon()->RestoreThrows();
    _input->StartUpdate();
    // A knife still flying, or a blast or a shoved thing, may have killed the last enemy while the panel showed.
    LevelCompleteSystem->ResetKeepingWin();
}

void CompositeRootArcher::OnDestroy() {
    // The input is null if no level was built.
    if (_input) _input->Dispose();
    _projectilePath.Dispose();
}

}  // namespace sandlark::event_modes::archer
