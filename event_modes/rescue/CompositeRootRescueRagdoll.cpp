/*
 * Wires up the rescue mode: it creates the pointer input, instantiates the chosen level, and
 * connects level, shelter drawing and survival timer. The input is owned here and only lent to the
 * shelter, so it must be created before `BuildLevel` and outlive the drawing.
 */
#include "event_modes/rescue/CompositeRootRescueRagdoll.h"

#include "core/save/ModeData.h"
#include "engine/scene/Fields.h"
#include "event_modes/level_flow/EventHUDPresenter.h"
#include "event_modes/path_drawing/DrawUserInput.h"
#include "event_modes/rescue/RagdollShelterDraw.h"
#include "event_modes/rescue/RescueRagdollLevel.h"

namespace sandlark::event_modes::rescue {

void CompositeRootRescueRagdoll::Describe(Fields& fields) {
    CompositeRootEvent::Describe(fields);
    FIELDS(_surviveTimerView, _ragdollShelterDraw, _tutorial, _rescueLevelConfiguration);
}

void CompositeRootRescueRagdoll::InitializeInfrastructure() {
    _input = path_drawing::DeviceDrawUserInput(this, HUD->InterfaceWindowSwitcher());
    CompositeRootEvent::InitializeInfrastructure();
    _tutorial.Construct(EventLevelData->CurrentLevelNumber, this);
}

int CompositeRootRescueRagdoll::LevelCount() const {
    return _rescueLevelConfiguration->Count();
}

void CompositeRootRescueRagdoll::BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                                            Ref<ILevelCompleteCondition> failCondition) {
    const Ref<RescueRagdollLevel> level = Instantiate(_rescueLevelConfiguration->GetLevelByIndex(levelIndex), Object());
    // The level has to be instantiated first because it supplies the amount of ink. That amount
    // must be above zero, or the shelter's ink meter throws `OutOfRangeError`.
    _ragdollShelterDraw->Construct(MainCamera, _input.get(), level->DrawResourceAmount());
    level->Construct(MainCamera, _ragdollShelterDraw, _surviveTimerView, winCondition, failCondition, _soundMaster);
}

void CompositeRootRescueRagdoll::ContinueWithReward() {
    // The countdown runs on under the failed panel, and may have ended there.
    LevelCompleteSystem->ResetKeepingWin();
}

void CompositeRootRescueRagdoll::OnDestroy() {
    // `_input` still exists here, which the shelter needs in order to stop the polling and remove
    // its handlers.
    if (_ragdollShelterDraw) _ragdollShelterDraw->Dispose();
}

}  // namespace sandlark::event_modes::rescue
