/*
 * Declares the component that owns the parts of the flappy screen and ties their lifetimes
 * together. Most parts are plain members, and Construct passes their addresses to one another, so
 * the presenter must stay at one address while they are in use. Scene references are filled
 * through Describe, services arrive through Construct, and the optionals stay empty until then.
 * Dispose is the counterpart that detaches the parts.
 */
#pragma once

#include <optional>

#include "arcade_modes/flappy/FlappyChooseRagdollButtons.h"
#include "arcade_modes/flappy/FlappyMenuButtons.h"
#include "arcade_modes/flappy/FlappyPointHandler.h"
#include "arcade_modes/flappy/FlappyResurrection.h"
#include "arcade_modes/flappy/FlappyTutorial.h"
#include "engine/scene/Component.h"
#include "event_modes/level_flow/ModeScreenWindows.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockHints.h"

namespace sandlark {
class CanvasGroup;
class Localization;
}  // namespace sandlark

namespace sandlark::core {
class IFlappyInput;
class IProgressService;
class ISaveLoadService;
class ISoundMaster;
class SceneLoader;
class ScriptableUnlockConditions;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IAdsHandler;
class IMiniGameNotationsWindow;
class MiniGameNotationsWindow;
}  // namespace sandlark::sandbox_screen

namespace sandlark::arcade_modes::flappy {

class IFlappyFactory;
class ObstacleGenerator;

/// The screen of the run: the choice of a ragdoll, the tap hint and the score, then the game-over window with its
/// once-a-visit continue, and the windows that every mode's screen has.
class HUDFlappyPresenter final : public Component {
public:
    /// Seconds of game time between the death and the game-over window.
    static constexpr float DelayAfterDeath = 1.5f;

    void Describe(Fields& fields) override;

    // Must run after the described fields are filled, because it uses the windows and button
    // groups straight away.
    void Construct(Ref<core::IProgressService> progressService, Ref<IFlappyFactory> flappyFactory,
                   Ref<core::SceneLoader> sceneLoader, Ref<core::IFlappyInput> input,
                   Ref<ObstacleGenerator> obstacleGenerator, Ref<core::ISoundMaster> soundMaster,
                   Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler, Ref<core::ISaveLoadService> saveLoadService,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions);
    void Dispose();
    // Given to the ragdoll choice as the death callback. Each call starts its own game-over wait.
    void OnPlayerDie();

    Ref<sandbox_screen::IMiniGameNotationsWindow> MiniGameNotationsWindow() const;

private:
    // Runs as a coroutine on this component and reads its members after each wait, so they have to
    // stay alive until it ends.
    Routine ShowGameOver();

    // Enabled by Construct and disabled on death, ahead of the game-over window.
    Ref<CanvasGroup> _buttonsDownBar;
    Ref<CanvasGroup> _gameOverWindow;
    Ref<CanvasGroup> _webActivityButtons;
    Ref<CanvasGroup> _bannerButtons;
    FlappyMenuButtons _flappyMenuButtons;
    FlappyChooseRagdollButtons _flappyChooseRagdollButtons;
    // Also passed to the menu buttons and the ragdoll choice, so that all of them work on one
    // score.
    FlappyPointHandler _flappyPointHandler;
    FlappyTutorial _flappyTutorial;
    Ref<sandbox_screen::MiniGameNotationsWindow> _miniGameNotationsWindow;
    event_modes::ModeScreenWindows _windows;
    sandbox_screen::HintUnlockNotationsWindow _hintUnlockNotationsWindow;
    FlappyRagdollTypeButtons _flappyRagdollTypeButtons;
    Ref<Localization> _localization;

    // Kept after Construct because a death has to stop the obstacles.
    Ref<ObstacleGenerator> _obstacleGenerator;
    std::optional<FlappyButtonsAnimator> _buttonsAnimator;
    Ref<core::ISoundMaster> _soundMaster;
    // Shared by the ragdoll choice and the menu's continue button, which calls Resurrect on it.
    std::optional<FlappyResurrection> _flappyResurrection;
    // Holds the address of _hintUnlockNotationsWindow and is itself pointed to by the type
    // buttons.
    std::optional<sandbox_screen::UnlockHints> _unlockHints;
};

}  // namespace sandlark::arcade_modes::flappy
