/*
 * Decides from the saved records whether each mode's button is locked, and opens it when its
 * condition is met. `Construct` takes the records and asks `CheckOpeningCondition`, which is true
 * while the mode is locked, then calls `DisablePlayMode` or `EnablePlayMode`. Every opening passes
 * through `Unlock`, which sets the mode's flag in the shared record and saves it once. The flappy
 * button also runs a countdown that can open it later, so `Dispose` has to stop that.
 */
#include "arcade_modes/mode_unlock/GameModeUnlocker.h"

#include <fmt/core.h>

#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameData.h"
#include "core/save/RequireRecord.h"
#include "core/save/SaveLoadService.h"
#include "core/unlocks/FlappyCountdown.h"
#include "core/unlocks/UnlockConditions.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::mode_unlock {

using namespace core;

void GameModeUnlocker::Describe(Fields& fields) {
    FIELDS(_gameModeButton, _gameModeImage, _disabledColor, UnlockDiscriptionText, UnlockDiscription);
}

// The records are kept by address and must outlive the use of this component. All of them are set
// before the virtual calls at the end, which read them.
void GameModeUnlocker::Construct(Ref<ICoroutine> coroutine, GameData& gameData,
                                 const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                                 Ref<ISaveLoadService> saveLoadService) {
    _coroutine = Require(coroutine, "coroutine");
    UnlockingGameModeData = &RequireRecord(gameData.UnlockingGameModeData, "UnlockingGameModeData");
    FlappyData = &RequireRecord(gameData.FlappyData, "FlappyData");
    AngryData = &RequireRecord(gameData.AngryData, "AngryData");
    ScriptableUnlockConditions = &Require(scriptableUnlockConditions, "scriptableUnlockConditions");
    SaveLoadService = Require(saveLoadService, "saveLoadService");
    // Set before the check below, so `SandboxUnlocker` always takes the opening branch, and its
    // `Unlock` finds the flag set and saves nothing.
    UnlockingGameModeData->SandboxModeUnlocked = true;
    if (CheckOpeningCondition()) {
        DisablePlayMode();
    } else {
        EnablePlayMode();
    }
}

void GameModeUnlocker::Dispose() {}

void GameModeUnlocker::DisablePlayMode() {
    UnlockDiscriptionText->Object().SetActive(true);
    ShowDiscription();
    _gameModeButton->SetInteractable(false);
    _gameModeImage->SetTint(_disabledColor);
}

void GameModeUnlocker::EnablePlayMode() {
    _gameModeButton->SetInteractable(true);
    _gameModeImage->SetTint(Color::White());
    UnlockDiscriptionText->Object().SetActive(false);
    // Reached also when the score alone opened the mode, so that the flag is then stored for good.
    Unlock();
}

void GameModeUnlocker::TrySaveLongProgress(bool& value) {
    if (value) return;
    value = true;
    SaveLoadService->Save();
}

// The phrase is known only at run time, hence `fmt::runtime`; a malformed one throws, while one
// without "{0}" just ignores the number.
void GameModeUnlocker::ShowDiscription() {
    _languageRevision = Localization::Revision();
    UnlockDiscriptionText->SetText(fmt::format(fmt::runtime(Localization::Translate(UnlockDiscription)), TokenValue()));
}

void GameModeUnlocker::OnUpdate() {
    // `_coroutine` is empty until `Construct` has run. A hidden caption is skipped, and its old
    // revision makes it refresh once it is shown.
    if (_coroutine && UnlockDiscriptionText->Object().IsActive() && _languageRevision != Localization::Revision()) {
        ShowDiscription();
    }
}

void FlappyUnlocker::Describe(Fields& fields) {
    GameModeUnlocker::Describe(fields);
    FIELDS(_timer);
}

void FlappyUnlocker::Dispose() {
    _countdown.Stop();
}

void FlappyUnlocker::DisablePlayMode() {
    GameModeUnlocker::DisablePlayMode();
    _timer->Object().SetActive(true);
    const std::optional<Date> stored = ReadCountdownStart(UnlockingGameModeData->DateTime);
    // The start is stored only when none could be read, so later visits go on with the same
    // countdown instead of starting anew.
    _claimTime = stored.value_or(Date::Now());
    if (!stored) {
        UnlockingGameModeData->DateTime = _claimTime.ToText();
        SaveLoadService->Save();
    }
    // Minutes to hours: 120 gives 2.
    _claimCooldown = ScriptableUnlockConditions->FlappyRagdollUnlockTime() / SixtyMinutes;
    // Ends an earlier countdown, so that a repeated call leaves one running.
    _countdown.Stop();
    _countdown = Coroutine()->StartCoroutine(CountDown());
}

Routine FlappyUnlocker::CountDown() {
    // Opening sets the flag that this condition reads, so the loop ends by itself after one more
    // wait.
    while (CheckOpeningCondition()) {
        UpdateRewardState();
        co_await Seconds(OneSecond);
    }
}

void FlappyUnlocker::UpdateRewardState() {
    // Opening marks the mode in the record and saves it.
    if (CountdownIsOver(_claimTime, _claimCooldown)) EnablePlayMode();
    UpdateRewardUI();
}

void FlappyUnlocker::UpdateRewardUI() {
    ExtentionsCanvases::SetFullTimeFormat(_timer, CountdownSecondsLeft(_claimTime, _claimCooldown * OneHour));
}

void FlappyUnlocker::Unlock() {
    TrySaveLongProgress(UnlockingGameModeData->FlappyModeUnlocked);
}

// Either sign is enough to open: with the flag unset and a best score of 3 this is false, and
// `Construct` opens the mode.
bool FlappyUnlocker::CheckOpeningCondition() const {
    return !UnlockingGameModeData->FlappyModeUnlocked && FlappyData->BestScore == 0;
}

void FlappyUnlocker::EnablePlayMode() {
    GameModeUnlocker::EnablePlayMode();
    _timer->Object().SetActive(false);
}

void PlatformerUnlocker::DisablePlayMode() {
    GameModeUnlocker::DisablePlayMode();
    if (FlappyData->BestScore >= ScriptableUnlockConditions->BestFlappyScorePlatformerUnlock()) EnablePlayMode();
}

void PlatformerUnlocker::Unlock() {
    TrySaveLongProgress(UnlockingGameModeData->PlatformerModeUnlocked);
}

bool PlatformerUnlocker::CheckOpeningCondition() const {
    // With a threshold of 10, a best score of 9 keeps the mode locked and 10 opens it.
    return !UnlockingGameModeData->PlatformerModeUnlocked &&
           ScriptableUnlockConditions->BestFlappyScorePlatformerUnlock() > FlappyData->BestScore;
}

int PlatformerUnlocker::TokenValue() const {
    return static_cast<int>(ScriptableUnlockConditions->BestFlappyScorePlatformerUnlock());
}

void SandboxUnlocker::DisablePlayMode() {
    GameModeUnlocker::DisablePlayMode();
    if (AngryData->CurrentLevelNumber > ScriptableUnlockConditions->PassedAngryLevelsSandboxUnlock()) EnablePlayMode();
}

void SandboxUnlocker::Unlock() {
    TrySaveLongProgress(UnlockingGameModeData->SandboxModeUnlocked);
}

bool SandboxUnlocker::CheckOpeningCondition() const {
    // By the numbers alone, a threshold of 5 locks up to level 5 and opens from level 6.
    return !UnlockingGameModeData->SandboxModeUnlocked &&
           ScriptableUnlockConditions->PassedAngryLevelsSandboxUnlock() >= AngryData->CurrentLevelNumber;
}

int SandboxUnlocker::TokenValue() const {
    return static_cast<int>(ScriptableUnlockConditions->PassedAngryLevelsSandboxUnlock());
}

}  // namespace sandlark::arcade_modes::mode_unlock
