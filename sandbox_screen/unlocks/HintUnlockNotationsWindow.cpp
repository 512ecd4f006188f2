/*
 * Shows an unlock hint for a limited time and points its switch button at the mode the hint is
 * about. ShowHint sets the text and refills the time left; a single CountDown coroutine spends it
 * frame by frame until FadeOut closes the window, and HideHint cuts that short. Construct must run
 * before the first hint, because it stores the coroutine runner.
 */
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

using namespace core;

void HintUnlockNotationsWindow::Describe(Fields& fields) {
    FIELDS(_window, _loadingWindow, _text, _showDelay, _switchModeButton, _disablingButtons, _playingGameMode);
}

void HintUnlockNotationsWindow::Construct(Ref<ICoroutine> coroutine, Ref<SceneLoader> sceneLoader) {
    _coroutine = Require(coroutine, "coroutine");
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    // The button's state at this point is the starting answer, which the default case of
    // SetUpSwitchButton hands on until another case replaces it.
    _offersSwitch = _switchModeButton->Object().IsActiveSelf();
    _switchModeButton->Clicked.Add(this, &HintUnlockNotationsWindow::SwitchMode);
    for (const Ref<Button>& button : _disablingButtons) button->Clicked.Add(this, &HintUnlockNotationsWindow::TryHide);
}

void HintUnlockNotationsWindow::Dispose() {
    _countdown.Stop();
    if (_switchModeButton) _switchModeButton->Clicked.Remove(this);
    for (const Ref<Button>& button : _disablingButtons) {
        if (button) button->Clicked.Remove(this);
    }
}

void HintUnlockNotationsWindow::ShowHint(std::string_view value, GameMode gameMode) {
    // FadeOut puts _gameMode back to Not_installed, so a mode's first hint after a close sets the
    // button up again, while a repeat for the same mode leaves it alone.
    if (gameMode != _gameMode) {
        _gameMode = gameMode;
        SetUpSwitchButton();
    }
    _text->SetText(value);
    _lastShowDelay = _showDelay;
    // A running countdown rereads _lastShowDelay each frame, so the refill is enough: with a delay
    // of 3.5, a new hint after 2 seconds makes about 5.5 in all.
    if (!_countdown.IsRunning()) _countdown = _coroutine->StartCoroutine(CountDown());
}

void HintUnlockNotationsWindow::HideHint() {
    if (!_countdown.IsRunning()) return;
    _countdown.Stop();
    _lastShowDelay = 0;
    FadeOut();
}

void HintUnlockNotationsWindow::TryHide() {
    if (_isShowed) HideHint();
}

void HintUnlockNotationsWindow::SetUpSwitchButton() {
    const auto leadTo = [this](Scenes scene, bool offered) {
        _hintGameModeScene = scene;
        _offersSwitch = offered;
        _switchModeButton->Object().SetActive(offered && SceneManager::Exists(NameOf(scene)));
    };
    switch (_gameMode) {
        case GameMode::Sandbox_mode:
            return leadTo(Scenes::Sandbox, _playingGameMode != _gameMode);
        case GameMode::FlappyRagdoll_mode:
            return leadTo(Scenes::FlappyRagdoll, _playingGameMode != _gameMode);
        case GameMode::AngryRagdolls_mode:
            return leadTo(Scenes::AngryRagdoll, true);
        case GameMode::Platformer_mode:
            return leadTo(Scenes::RagdollPlatformer, true);
        default:
            return leadTo(Scenes::MainMenu, _offersSwitch);
    }
}

void HintUnlockNotationsWindow::SwitchMode() {
    // Slowed or stopped time returns to 1 before the load; a scale of 1 or more is kept.
    if (Time::Scale() < 1) Time::SetScale(1);
    _sceneLoader->Load(_hintGameModeScene, [this] { ExtentionsCanvases::EnableGroup(_loadingWindow); });
}

Routine HintUnlockNotationsWindow::CountDown() {
    _isShowed = true;
    ExtentionsCanvases::EnableGroup(_window);
    while (_lastShowDelay > 0) {
        co_await NextFrame();
        _lastShowDelay -= Time::Delta();
    }
    FadeOut();
}

void HintUnlockNotationsWindow::FadeOut() {
    ExtentionsCanvases::DisableGroup(_window);
    _gameMode = GameMode::Not_installed;
    _isShowed = false;
}

}  // namespace sandlark::sandbox_screen
