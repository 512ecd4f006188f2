/*
 * Sets up the archer mode's HUD through the base class and then gives its window switcher the
 * mode's tutorial. The twelve-argument Construct adds just this last step to the shared setup.
 */
#include "event_modes/level_flow/HUDArcherRagdollPresenter.h"

#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"

namespace sandlark::event_modes {

using namespace core;
using namespace sandbox_screen;

void HUDArcherRagdollPresenter::Construct(GameMode gameMode, Ref<Camera> camera, Ref<IAdsHandler> adsHandler,
                                          Ref<SceneLoader> sceneLoader, Ref<IProgressService> progressService,
                                          const ScriptableUnlockConditions* scriptableUnlockConditions,
                                          Ref<ISaveLoadService> saveLoadService,
                                          Ref<ILevelCompleteActions> levelCompleteActions, int levelIndex,
                                          int maxLevelIndex, Ref<ISoundMaster> soundMaster,
                                          Ref<IMiniGameTutorial> tutorial) {
    // With eleven arguments this picks the base's Construct, which the using declaration keeps
    // visible beside this overload; it does not call itself.
    Construct(gameMode, camera, adsHandler, sceneLoader, progressService, scriptableUnlockConditions, saveLoadService,
              levelCompleteActions, levelIndex, maxLevelIndex, soundMaster);
    // The tutorial is checked here, after the shared setup has run.
    InterfaceWindowSwitcher()->SetTutorial({Require(tutorial, "tutorial")});
}

}  // namespace sandlark::event_modes
