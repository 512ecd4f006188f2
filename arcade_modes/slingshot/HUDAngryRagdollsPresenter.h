#pragma once

#include "arcade_modes/slingshot/AngryGameOver.h"
#include "event_modes/level_flow/AngryRagdollTutorial.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/ModeScreenWindows.h"

namespace sandlark {
class Camera;
class Canvas;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
class ISoundMaster;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IMiniGameNotationsWindow;
class NotationsWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::arcade_modes::slingshot {

/// What the sling and the level tell the HUD.
class IHUDAngryRagdollsPresenter {
public:
    virtual ~IHUDAngryRagdollsPresenter() = default;

    virtual Ref<event_modes::IAngryRagdollTutorial> Tutorial() = 0;
    virtual void OnAllEnemieDead() = 0;
    /// The last ragdoll has touched something; `onRewardShow` gives two more.
    virtual void OnRagdollsEnd(Action onRewardShow) = 0;
};

/// The slingshot's HUD: the level number, the drag hint, the windows, the unlocks that the level earns, the
/// roulette's cooldown, and the end panel. A win advances and saves the level at once.
class HUDAngryRagdollsPresenter final : public Component, public IHUDAngryRagdollsPresenter {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Camera> camera, Ref<core::SceneLoader> sceneLoader,
                   Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler, Ref<core::IProgressService> progress,
                   Ref<SceneObject> slingPoint, Ref<core::ISoundMaster> soundMaster,
                   Ref<core::ISaveLoadService> saveLoadService,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions, core::AngryData* data);
    void Dispose();

    Ref<event_modes::IAngryRagdollTutorial> Tutorial() override { return &_tutorial; }
    void OnAllEnemieDead() override;
    void OnRagdollsEnd(Action onRewardShow) override;
    Ref<sandbox_screen::IMiniGameNotationsWindow> MiniGameNotations() const;

private:
    void OnDestroy() override { _angryButtonsHandler.Dispose(); }

    Ref<Canvas> _main;
    GameOverHandler _gameOverHandler;
    AngryButtonsHandler _angryButtonsHandler;
    Ref<sandbox_screen::NotationsWindow> _miniGameNotationsWindow;
    event_modes::LevelViewer _levelViewer;
    event_modes::AngryRagdollTutorial _tutorial;
    event_modes::ModeScreenWindows _windows;

    Ref<core::ISoundMaster> _soundMaster;
    core::AngryData* _data = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
};

}  // namespace sandlark::arcade_modes::slingshot
