#include "event_modes/level_flow/HUDArcherRagdollPresenter.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"

namespace sandlark::event_modes {

using namespace core;
using namespace sandbox_screen;

void HUDArcherRagdollPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    FIELDS(_windowSwitcher);
}

void HUDArcherRagdollPresenter::Construct(GameMode gameMode, Ref<Camera> camera, Ref<IAdsHandler> adsHandler,
                                          Ref<SceneLoader> sceneLoader, Ref<IProgressService> progressService,
                                          const ScriptableUnlockConditions* scriptableUnlockConditions,
                                          Ref<ISaveLoadService> saveLoadService,
                                          Ref<ILevelCompleteActions> levelCompleteActions, int levelIndex,
                                          int maxLevelIndex, Ref<ISoundMaster> soundMaster,
                                          Ref<IMiniGameTutorial> tutorial) {
    Construct(gameMode, camera, adsHandler, sceneLoader, progressService, scriptableUnlockConditions, saveLoadService,
              levelCompleteActions, levelIndex, maxLevelIndex, soundMaster);
    _windowSwitcher->SetTutorial({Require(tutorial, "tutorial")});
}

void HUDArcherRagdollPresenter::TryUnlockReward(UnlockConditionsSystem& unlockConditionsSystem) {
    UnlockOrShowInterstitial(unlockConditionsSystem, GameData->ArcherData->CurrentLevelNumber());
}

void HUDArcherRagdollPresenter::ConstructWindowSwitcher() {
    _windowSwitcher->Construct();
}

}  // namespace sandlark::event_modes
