/*
 * Waits for a date-based cooldown to pass, then marks the flappy mode as unlocked in the save
 * record and offers to open it. `Construct` checks and stores what the countdown needs, so it must
 * run before `StartCountdown`, which works out the start and the length and launches the routine.
 * That routine looks at the date again and again until the mode is unlocked. The offer's window
 * leads either to the flappy scene or back to the sandbox.
 */
#include "sandbox_screen/windows/SandboxFlappyUnlocker.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/save/RequireRecord.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "core/unlocks/FlappyCountdown.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::sandbox_screen {

using namespace core;

void SandboxFlappyUnlocker::Describe(Fields& fields) {
    FIELDS(_unlockWindow, _loadingWindow, _switchGameButton, _returnButton);
}

void SandboxFlappyUnlocker::Construct(Ref<ICoroutine> coroutine, GameData& gameData, Ref<SceneLoader> sceneLoader,
                                      const ScriptableUnlockConditions* scriptableUnlockConditions,
                                      Ref<ISaveLoadService> saveLoadService) {
    _coroutine = Require(coroutine, "coroutine");
    // Points into `gameData`, as `_sandboxData` does, so the records must outlive this component.
    _unlockingGameModeData = &RequireRecord(gameData.UnlockingGameModeData, "UnlockingGameModeData");
    _sandboxData = &RequireRecord(gameData.SandboxData, "SandboxData");
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _scriptableUnlockConditions = &Require(scriptableUnlockConditions, "scriptableUnlockConditions");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _switchGameButton->Clicked.Add(this, &SandboxFlappyUnlocker::OpenFlappy);
    _returnButton->Clicked.Add(this, [this] { ExtentionsCanvases::DisableGroup(_unlockWindow); });
}

void SandboxFlappyUnlocker::Dispose() {
    _timer.Stop();
    _switchGameButton->Clicked.Remove(this);
    _returnButton->Clicked.Remove(this);
}

void SandboxFlappyUnlocker::StartCountdown(const std::string& data) {
    // Turns the unlock time from minutes into the hours that `_claimCooldown` holds.
    _claimCooldown = _scriptableUnlockConditions->FlappyRagdollUnlockTime() / SixtyMinutes;
    _claimTime = ReadCountdownStart(data).value_or(Date::Now());
    // Ends any earlier countdown, so that two routines do not run on the same start and cooldown.
    _timer.Stop();
    _timer = _coroutine->StartCoroutine(UnlockAfterCooldown());
}

Routine SandboxFlappyUnlocker::UnlockAfterCooldown() {
    // If the mode is already unlocked, the routine ends without showing the window or saving.
    while (!_unlockingGameModeData->FlappyModeUnlocked) {
        // Checked before the first wait, so a cooldown that ran out while the game was closed
        // unlocks the mode on the first pass.
        if (CountdownIsOver(*_claimTime, _claimCooldown)) {
            _unlockingGameModeData->FlappyModeUnlocked = true;
            // Until the tutorial is done the mode unlocks without the offer.
            if (_sandboxData->TutorialDone) ExtentionsCanvases::EnableGroup(_unlockWindow);
            // Saved after the flag is set, so that the unlock is part of the save.
            _saveLoadService->Save();
        }
        co_await Seconds(OneSecond);
    }
}

void SandboxFlappyUnlocker::OpenFlappy() {
    _sceneLoader->Load(Scenes::FlappyRagdoll, [this] { ExtentionsCanvases::EnableGroup(_loadingWindow); });
}

}  // namespace sandlark::sandbox_screen
