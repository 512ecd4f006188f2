#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/storage/Date.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
class SceneLoader;
class ScriptableUnlockConditions;
struct GameData;
struct SandboxData;
struct UnlockingGameModeData;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {

/// Unlocks the flappy mode some time after a given date, and offers to open it.
class SandboxFlappyUnlocker final : public Component {
public:
    static constexpr int OneHour = 1;
    static constexpr int SixtyMinutes = 60;
    /// Seconds of game time between two looks at the clock.
    static constexpr int OneSecond = 1;

    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine, core::GameData& gameData, Ref<core::SceneLoader> sceneLoader,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                   Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    /// Counts from the date in `data`, or from now when that is empty or unreadable.
    void StartCountdown(const std::string& data);

private:
    Routine UnlockAfterCooldown();
    void OpenFlappy();

    Ref<CanvasGroup> _unlockWindow;
    Ref<CanvasGroup> _loadingWindow;
    Ref<Button> _switchGameButton;
    Ref<Button> _returnButton;

    Ref<ICoroutine> _coroutine;
    Coroutine _timer;
    core::UnlockingGameModeData* _unlockingGameModeData = nullptr;
    const core::SandboxData* _sandboxData = nullptr;
    Ref<core::SceneLoader> _sceneLoader;
    const core::ScriptableUnlockConditions* _scriptableUnlockConditions = nullptr;
    Ref<core::ISaveLoadService> _saveLoadService;
    /// In hours.
    float _claimCooldown = 0;
    std::optional<Date> _claimTime;
};

}  // namespace sandlark::sandbox_screen
