/*
 * Runs three windows that lead the player from one mode to another. Each `Construct` stores the
 * services and subscribes the buttons, and `Dispose` must follow to unsubscribe them. The first
 * two windows set a mode's flag in the shared record as they open, then save; the sandbox hint
 * sets none. A play button hands its scene to the loader together with a callback that shows the
 * loading window.
 */
#include "arcade_modes/mode_unlock/UnlockWindows.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "core/unlocks/FlappyCountdown.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::arcade_modes::mode_unlock {

using namespace core;

void FlappyPlatformerUnlocker::Describe(Fields& fields) {
    FIELDS(_platformeUnlockWindow, _gameOverWindow, _loadingWindow, _switchModeButton, _closeWindowButton);
}

// The record is kept by address, so it must outlive this window. The buttons' handlers are
// registered under `this`, the key by which `Dispose` removes them.
void FlappyPlatformerUnlocker::Construct(Ref<SceneLoader> sceneLoader, UnlockingGameModeData* unlockingGameModeData,
                                         Ref<ISaveLoadService> saveLoadService) {
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _unlockingGameModeData = &Require(unlockingGameModeData, "unlockingGameModeData");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _switchModeButton->Clicked.Add(this, &FlappyPlatformerUnlocker::OpenPlatformerMode);
    _closeWindowButton->Clicked.Add(this, &FlappyPlatformerUnlocker::CloseWindow);
}

void FlappyPlatformerUnlocker::Dispose() {
    _switchModeButton->Clicked.Remove(this);
    _closeWindowButton->Clicked.Remove(this);
}

void FlappyPlatformerUnlocker::Open() {
    // Set before the save below, so that the save includes it; the mode counts as open even if the
    // player just closes the window.
    _unlockingGameModeData->PlatformerModeUnlocked = true;
    // Without the scene in the game the button would lead nowhere, so only closing is offered.
    _switchModeButton->Object().SetActive(SceneManager::Exists(NameOf(Scenes::RagdollPlatformer)));
    ExtentionsCanvases::EnableGroup(_platformeUnlockWindow);
    _saveLoadService->Save();
}

void FlappyPlatformerUnlocker::CloseWindow() {
    ExtentionsCanvases::DisableGroup(_platformeUnlockWindow);
    ExtentionsCanvases::EnableGroup(_gameOverWindow);
}

void FlappyPlatformerUnlocker::OpenPlatformerMode() {
    // The loading window is shown from the loader's callback, so the loader decides when it
    // appears.
    _sceneLoader->Load(Scenes::RagdollPlatformer, [this] { ShowLoading(); });
}

void FlappyPlatformerUnlocker::ShowLoading() {
    ExtentionsCanvases::EnableGroup(_loadingWindow);
}

void AngryFlappyUnlocker::Describe(Fields& fields) {
    FIELDS(_unlockWindow, _loadingWindow, _gameOverWindow, _switchGameButton, _returnButton);
}

void AngryFlappyUnlocker::Construct(Ref<SceneLoader> sceneLoader, UnlockingGameModeData* unlockingGameModeData,
                                    const ScriptableUnlockConditions* scriptableUnlockConditions,
                                    Ref<ISaveLoadService> saveLoadService) {
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _unlockingGameModeData = &Require(unlockingGameModeData, "unlockingGameModeData");
    _scriptableUnlockConditions = &Require(scriptableUnlockConditions, "scriptableUnlockConditions");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _switchGameButton->Clicked.Add(this,
                                   [this] { _sceneLoader->Load(Scenes::FlappyRagdoll, [this] { ShowLoading(); }); });
    _returnButton->Clicked.Add(this, &AngryFlappyUnlocker::CloseWindow);
}

void AngryFlappyUnlocker::Dispose() {
    _switchGameButton->Clicked.Remove(this);
    _returnButton->Clicked.Remove(this);
}

// Reads the start and tests the cooldown with the same helpers as `FlappyUnlocker`, so both agree
// on the same date. With no readable date the count starts at the present, so a positive cooldown
// gives false; that date is not stored here.
bool AngryFlappyUnlocker::CanUnlockFlappy(const std::string& data) {
    _claimCooldown = _scriptableUnlockConditions->FlappyRagdollUnlockTime() / SixtyMinutes;
    _claimTime = ReadCountdownStart(data).value_or(Date::Now());
    return CountdownIsOver(*_claimTime, _claimCooldown * OneHour);
}

void AngryFlappyUnlocker::OpenUnlockModeWindow(Action action) {
    // Kept until the window closes, so whatever the action captures must live that long. An empty
    // action is allowed.
    _openGameOverWindow = std::move(action);
    _unlockingGameModeData->FlappyModeUnlocked = true;
    ExtentionsCanvases::EnableGroup(_unlockWindow);
    _saveLoadService->Save();
}

void AngryFlappyUnlocker::CloseWindow() {
    ExtentionsCanvases::DisableGroup(_unlockWindow);
    // The action is not cleared, so closing again runs it again.
    if (_openGameOverWindow) _openGameOverWindow();
}

void AngryFlappyUnlocker::ShowLoading() {
    ExtentionsCanvases::EnableGroup(_loadingWindow);
}

void SandboxUnlockHint::Describe(Fields& fields) {
    FIELDS(_hintWindow, _loadingWindow, _navigationButtons, _sandboxModeButton);
}

void SandboxUnlockHint::Construct(Ref<SceneLoader> sceneLoader, Ref<ISaveLoadService> saveLoadService) {
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _sandboxModeButton->Clicked.Add(this, &SandboxUnlockHint::OpenSandboxMode);
}

void SandboxUnlockHint::Dispose() {
    _sandboxModeButton->Clicked.Remove(this);
}

// The navigation buttons give way to the hint, and nothing in this class brings them back; its one
// button leads to the sandbox.
void SandboxUnlockHint::ShowHint() {
    ExtentionsCanvases::DisableGroup(_navigationButtons);
    ExtentionsCanvases::EnableGroup(_hintWindow);
    // No flag is set here, so the save stores the record as the caller left it.
    _saveLoadService->Save();
}

void SandboxUnlockHint::OpenSandboxMode() {
    _sceneLoader->Load(Scenes::Sandbox, [this] { ShowLoading(); });
}

void SandboxUnlockHint::ShowLoading() {
    // The hint is taken down first, so that it does not stay up together with the loading window.
    ExtentionsCanvases::DisableGroup(_hintWindow);
    ExtentionsCanvases::EnableGroup(_loadingWindow);
}

}  // namespace sandlark::arcade_modes::mode_unlock
