#pragma once

#include <optional>

#include "core/scenes/Scenes.h"
#include "engine/scene/Component.h"
#include "event_modes/level_flow/EventButtonsHandler.h"
#include "event_modes/level_flow/EventProgressBarView.h"
#include "event_modes/level_flow/LevelCompleteScreen.h"
#include "event_modes/level_flow/ModeScreenWindows.h"

namespace sandlark {
class Camera;
class Canvas;
}  // namespace sandlark

namespace sandlark::core {
struct GameData;
class IProgressService;
class ISaveLoadService;
class ISoundMaster;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IAdsHandler;
class InterfaceWindowSwitcher;
class IMiniGameNotationsWindow;
class INotationsWindow;
class NotationsWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::event_modes {

class ILevelCompleteActions;

/// The HUD of an event mode's scene: the level number and strip, the windows, the unlocks that the level earns, the
/// roulette's cooldown, and the end-of-level panel with its buttons. A mode's HUD is a subclass.
class EventHUDPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    /// `levelIndex` is the level number to show, counted from 1.
    virtual void Construct(core::GameMode gameMode, Ref<Camera> camera, Ref<sandbox_screen::IAdsHandler> adsHandler,
                           Ref<core::SceneLoader> sceneLoader, Ref<core::IProgressService> progressService,
                           const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                           Ref<core::ISaveLoadService> saveLoadService, Ref<ILevelCompleteActions> levelCompleteActions,
                           int levelIndex, int maxLevelIndex, Ref<core::ISoundMaster> soundMaster);

    Ref<sandbox_screen::ITimeStopLimiter> TimeStopLimiter() { return _levelCompleteScreen; }
    /// The won panel, and the strip's gift filling at once.
    Action WinScreenCallback();
    Action FailScreenCallback();
    Ref<sandbox_screen::INotationsWindow> Notations() const;
    Ref<sandbox_screen::IMiniGameNotationsWindow> MiniGameNotations() const;
    /// Hides the play HUD and shows it again.
    Ref<sandbox_screen::InterfaceWindowSwitcher> InterfaceWindowSwitcher();

protected:
    void OnDestroy() override;

    virtual void OnLevelCompleteViewOpenCallback();
    virtual void OnLevelCompleteViewCloseCallback();

    Ref<sandbox_screen::IAdsHandler> MiniGameAdsHandler;
    core::GameData* GameData = nullptr;

private:
    /// Unlocks what the level number in the mode's part of the record earns; shows an interstitial when it unlocked
    /// nothing.
    void TryUnlockReward();
    /// A switcher that stops time does so only until the level has ended; the windows have constructed it.
    void ConstructWindowSwitcher();

    Ref<Canvas> _main;
    EventButtonsHandler _eventsButtonsHandler;
    LevelCompleteScreen _levelCompleteScreen;
    Ref<sandbox_screen::NotationsWindow> NotationsWindow;
    LevelViewer _levelViewer;
    ModeScreenWindows _windows;
    Ref<EventProgressBarView> _eventProgressBarView;

    core::GameMode _gameMode = core::GameMode::Not_installed;
    Ref<core::ISoundMaster> _soundMaster;
    int _currentLevelIndex = 0;
    int _currentMaxIndex = 0;
};

}  // namespace sandlark::event_modes
