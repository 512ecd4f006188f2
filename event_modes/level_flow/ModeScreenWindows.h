#pragma once

#include "menu_rewards/roulette/RouletteTimers.h"
#include "sandbox_screen/hud/LanguageHandler.h"
#include "sandbox_screen/unlocks/UnlockConditionsSystem.h"

namespace sandlark::core {
struct GameData;
class ISaveLoadService;
class ISoundMaster;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class Achievement;
class IAdsHandler;
class InterfaceWindowSwitcher;
class LeaderboardHandler;
class MiniGameSettingWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::event_modes {

/// The windows that a mode's screen has besides its play: settings, language, leaderboard, the switch that hides the
/// interface, the popup that announces what the mode unlocks, and the roulette's cooldown. A screen describes them
/// among its own fields.
class ModeScreenWindows final : public Tracked {
public:
    void Describe(Fields& fields);

    /// `host` runs their routines.
    void Construct(Ref<ICoroutine> host, Ref<core::SceneLoader> sceneLoader, Ref<core::ISoundMaster> soundMaster,
                   core::GameData& record, const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                   Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    /// Unlocks what `progress` has earned and saves; asks for an interstitial unless that announced something.
    void UnlockOrShowInterstitial(int progress, sandbox_screen::IAdsHandler& adsHandler);
    /// Takes the unlock popup away at once, so that it does not cover an end panel.
    void HideAchievement();

    sandbox_screen::UnlockConditionsSystem& UnlockConditions() { return _unlockConditionsSystem; }
    sandbox_screen::Achievement& Achievement() { return *_achievement; }
    sandbox_screen::InterfaceWindowSwitcher& InterfaceWindowSwitcher() { return *_interfaceWindowSwitcher; }

private:
    Ref<sandbox_screen::LeaderboardHandler> _leaderboardHandler;
    Ref<sandbox_screen::MiniGameSettingWindow> _miniGameSettingWindow;
    sandbox_screen::LanguageHandler _languageHandler;
    Ref<sandbox_screen::InterfaceWindowSwitcher> _interfaceWindowSwitcher;
    sandbox_screen::UnlockConditionsSystem _unlockConditionsSystem;
    Ref<sandbox_screen::Achievement> _achievement;
    menu_rewards::MiniGameRouletteTimer _miniGameRouletteTimer;
};

}  // namespace sandlark::event_modes
