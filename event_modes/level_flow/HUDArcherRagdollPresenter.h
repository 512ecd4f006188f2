#pragma once

#include "event_modes/level_flow/EventHUDPresenter.h"

namespace sandlark::event_modes {

/// The archer mode's HUD, whose switcher also pauses the mode's tutorial.
class HUDArcherRagdollPresenter final : public EventHUDPresenter {
public:
    using EventHUDPresenter::Construct;
    /// As the base's, and hiding the HUD then pauses `tutorial` too.
    void Construct(core::GameMode gameMode, Ref<Camera> camera, Ref<sandbox_screen::IAdsHandler> adsHandler,
                   Ref<core::SceneLoader> sceneLoader, Ref<core::IProgressService> progressService,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                   Ref<core::ISaveLoadService> saveLoadService, Ref<ILevelCompleteActions> levelCompleteActions,
                   int levelIndex, int maxLevelIndex, Ref<core::ISoundMaster> soundMaster,
                   Ref<sandbox_screen::IMiniGameTutorial> tutorial);
};

}  // namespace sandlark::event_modes
