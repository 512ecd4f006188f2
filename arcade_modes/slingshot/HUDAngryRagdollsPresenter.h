#pragma once

#include "arcade_modes/slingshot/AngryGameOver.h"
#include "event_modes/level_flow/AngryRagdollTutorial.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "menu_rewards/roulette/RouletteTimers.h"
#include "sandbox_screen/hud/LanguageHandler.h"
#include "sandbox_screen/unlocks/UnlockConditionsSystem.h"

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
class Achievement;
class IMiniGameNotationsWindow;
class InterfaceWindowSwitcher;
class LeaderboardHandler;
class MiniGameSettingWindow;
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
    void HideAchievement();

    Ref<Canvas> _main;
    GameOverHandler _gameOverHandler;
    AngryButtonsHandler _angryButtonsHandler;
    Ref<sandbox_screen::NotationsWindow> _miniGameNotationsWindow;
    event_modes::LevelViewer _levelViewer;
    event_modes::AngryRagdollTutorial _tutorial;
    Ref<sandbox_screen::LeaderboardHandler> _leaderboardHandler;
    Ref<sandbox_screen::MiniGameSettingWindow> _miniGameSettingWindow;
    sandbox_screen::LanguageHandler _languageHandler;
    Ref<sandbox_screen::InterfaceWindowSwitcher> _interfaceWindowSwitcher;
    sandbox_screen::UnlockConditionsSystem _unlockConditionsSystem;
    Ref<sandbox_screen::Achievement> _achievement;
    menu_rewards::MiniGameRouletteTimer _miniGameRouletteTimer;

    Ref<core::ISoundMaster> _soundMaster;
    core::AngryData* _data = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
};

}  // namespace sandlark::arcade_modes::slingshot
