#pragma once

#include <string_view>
#include <vector>

#include "core/scenes/Scenes.h"
#include "engine/scene/Routine.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class SceneLoader;
}

namespace sandlark::sandbox_screen {

/// Shows for a moment how something is unlocked, with a button that leads to the mode in question.
class HintUnlockNotationsWindow final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<ICoroutine> coroutine, Ref<core::SceneLoader> sceneLoader);
    void Dispose();

    bool IsShowed() const { return _isShowed; }
    /// While a hint is on show, this replaces it and starts the time anew.
    void ShowHint(std::string_view value, core::GameMode gameMode);
    void HideHint();
    void TryHide();

private:
    void SetUpSwitchButton();
    void SwitchMode();
    Routine CountDown();
    void FadeOut();

    Ref<CanvasGroup> _window;
    Ref<CanvasGroup> _loadingWindow;
    Ref<Text> _text;
    /// Seconds of game time.
    float _showDelay = 3.5f;
    Ref<Button> _switchModeButton;
    /// Each of them hides the hint.
    std::vector<Ref<Button>> _disablingButtons;
    core::GameMode _playingGameMode = core::GameMode::Sandbox_mode;

    Ref<ICoroutine> _coroutine;
    Ref<core::SceneLoader> _sceneLoader;
    Coroutine _countdown;
    core::GameMode _gameMode = core::GameMode::Not_installed;
    core::Scenes _hintGameModeScene = core::Scenes::MainMenu;
    /// Whether the switch button shows, provided that its scene exists.
    bool _offersSwitch = true;
    /// The time left.
    float _lastShowDelay = 0;
    bool _isShowed = false;
};

}  // namespace sandlark::sandbox_screen
