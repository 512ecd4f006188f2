#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
class Image;
class SceneObject;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
class SceneLoader;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IAdsHandler;
}

namespace sandlark::arcade_modes::flappy {

class FlappyPointHandler;
class FlappyResurrection;

/// The press of a HUD button: a short shrink.
class FlappyButtonsAnimator final : public Tracked {
public:
    static constexpr float PunchSclaeFactor = 0.1f;
    static constexpr float Duration = 0.3f;

    void OnClicked(Ref<SceneObject> target);
};

/// Restart and exit, on the bottom bar and on the game-over window, and the continue that a rewarded request grants
/// once a visit.
class FlappyMenuButtons final : public Tracked {
public:
    void Describe(Fields& fields);

    /// The record is saved before restart and exit leave the scene.
    void Construct(Ref<FlappyPointHandler> pointHandler, Ref<FlappyResurrection> flappyResurrection,
                   Ref<core::SceneLoader> sceneLoader, Ref<FlappyButtonsAnimator> buttonsAnimator,
                   Ref<sandbox_screen::IAdsHandler> miniGameAdsHandler, Ref<core::ISaveLoadService> saveLoadService);
    void Dispose();

    void OnContinueClicked();
    void OnRestartClicked();
    void OnExitClicked();
    void ShowLoadingWindow();

private:
    void OnContinueRewarded();

    Ref<Button> _restartGameOver;
    Ref<Button> _exitGameOver;
    Ref<Button> _continueGameOver;
    Ref<Button> _restart;
    Ref<Button> _exit;
    Ref<Image> _continueGameOverLocked;
    Ref<CanvasGroup> _loadingWindow;
    Ref<CanvasGroup> _gameOverWindow;
    Ref<CanvasGroup> _downBarButtons;

    Ref<core::SceneLoader> _sceneLoader;
    Ref<FlappyPointHandler> _pointHandler;
    Ref<FlappyButtonsAnimator> _animator;
    Ref<FlappyResurrection> _flappyResurrection;
    Ref<sandbox_screen::IAdsHandler> _miniGameAdsHandler;
    Ref<core::ISaveLoadService> _saveLoadService;
    bool _rewardStarted = false;
};

}  // namespace sandlark::arcade_modes::flappy
