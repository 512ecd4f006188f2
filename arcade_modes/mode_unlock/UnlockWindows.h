#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/storage/Date.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
class SceneLoader;
class ScriptableUnlockConditions;
struct UnlockingGameModeData;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::mode_unlock {

/// The flappy HUD's window that announces the platformer. Its play button hides while there is no platformer.
class FlappyPlatformerUnlocker final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::SceneLoader> sceneLoader, core::UnlockingGameModeData* unlockingGameModeData,
                   Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    /// Marks the platformer open and shows the window.
    void Open();
    /// Makes way for the game-over window.
    void CloseWindow();
    void OpenPlatformerMode();
    void ShowLoading();

private:
    Ref<CanvasGroup> _platformeUnlockWindow;
    Ref<CanvasGroup> _gameOverWindow;
    Ref<CanvasGroup> _loadingWindow;
    Ref<Button> _switchModeButton;
    Ref<Button> _closeWindowButton;

    Ref<core::SceneLoader> _sceneLoader;
    core::UnlockingGameModeData* _unlockingGameModeData = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
};

/// The slingshot HUD's window that announces the flappy mode, once its time has come.
class AngryFlappyUnlocker final : public Component {
public:
    static constexpr int OneHour = 1;
    static constexpr int SixtyMinutes = 60;

    void Describe(Fields& fields) override;

    void Construct(Ref<core::SceneLoader> sceneLoader, core::UnlockingGameModeData* unlockingGameModeData,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                   Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    /// Whether the flappy unlock time has passed since the date in `data`; an empty or unreadable one counts from
    /// now.
    bool CanUnlockFlappy(const std::string& data);
    /// Marks the flappy mode open and shows the window; `action` leads back when it closes.
    void OpenUnlockModeWindow(Action action);
    void CloseWindow();
    void ShowLoading();

private:
    Ref<CanvasGroup> _unlockWindow;
    Ref<CanvasGroup> _loadingWindow;
    Ref<CanvasGroup> _gameOverWindow;
    Ref<Button> _switchGameButton;
    Ref<Button> _returnButton;

    Ref<core::SceneLoader> _sceneLoader;
    core::UnlockingGameModeData* _unlockingGameModeData = nullptr;
    const core::ScriptableUnlockConditions* _scriptableUnlockConditions = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    Action _openGameOverWindow;
    /// In hours.
    float _claimCooldown = 0;
    std::optional<Date> _claimTime;
};

/// The slingshot HUD's hint that the sandbox awaits, in place of the navigation buttons.
class SandboxUnlockHint final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<core::SceneLoader> sceneLoader, Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    void ShowHint();
    void OpenSandboxMode();
    void ShowLoading();

private:
    Ref<CanvasGroup> _hintWindow;
    Ref<CanvasGroup> _loadingWindow;
    Ref<CanvasGroup> _navigationButtons;
    Ref<Button> _sandboxModeButton;

    Ref<core::SceneLoader> _sceneLoader;
    Ref<core::ISaveLoadService> _saveLoadService;
};

}  // namespace sandlark::arcade_modes::mode_unlock
