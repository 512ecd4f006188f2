/*
 * Wires the windows around a mode's play to the services and to their parts of the record, and
 * later disposes of them. The achievement popup is shared: the unlock conditions receive it in
 * Construct, and HideAchievement takes it off the screen.
 */
#include "event_modes/level_flow/ModeScreenWindows.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/windows/Achievement.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/SettingWindow.h"

namespace sandlark::event_modes {

void ModeScreenWindows::Describe(Fields& fields) {
    FIELDS(_leaderboardHandler, _miniGameSettingWindow, _languageHandler, _interfaceWindowSwitcher,
           _unlockConditionsSystem, _achievement, _miniGameRouletteTimer);
}

void ModeScreenWindows::Construct(Ref<ICoroutine> host, Ref<core::SceneLoader> sceneLoader,
                                  Ref<core::ISoundMaster> soundMaster, core::GameData& record,
                                  const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                                  Ref<core::ISaveLoadService> saveLoadService) {
    // The settings and the unlock conditions receive pointers into the record. SoundData and
    // SandboxData must therefore be present by now, as neither is tested, and must stay in place
    // while the windows use them.
    _miniGameSettingWindow->Construct(soundMaster, &*record.SoundData, saveLoadService);
    _achievement->Construct(sceneLoader);
    _unlockConditionsSystem.Construct(scriptableUnlockConditions, &*record.SandboxData, _achievement, saveLoadService);
    _leaderboardHandler->Construct(host, {});
    _languageHandler.Construct();
    _interfaceWindowSwitcher->Construct();
    _miniGameRouletteTimer.Construct(host);
}

// The referenced windows are tested because a reference may be empty at teardown; the language
// handler is held by value and needs no test.
void ModeScreenWindows::Dispose() {
    if (_leaderboardHandler) _leaderboardHandler->Dispose();
    _languageHandler.Dispose();
    if (_miniGameSettingWindow) _miniGameSettingWindow->Dispose();
    if (_interfaceWindowSwitcher) _interfaceWindowSwitcher->Dispose();
    if (_achievement) _achievement->Dispose();
}

void ModeScreenWindows::UnlockOrShowInterstitial(int progress, sandbox_screen::IAdsHandler& adsHandler) {
    // The unlock attempt has to come first: the check below asks whether an achievement was
    // completed, and that decides whether the interstitial is requested.
    _unlockConditionsSystem.TryUnlock(static_cast<float>(progress), true);
    if (!_unlockConditionsSystem.AchievementCompleted()) adsHandler.ShowInterstial();
}

void ModeScreenWindows::HideAchievement() {
    if (_achievement->IsShowed()) _achievement->HideImmieditely();
}

}  // namespace sandlark::event_modes
