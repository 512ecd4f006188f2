/*
 * Shows the sprite and name of a new unlock, then closes the window after a delay or as soon as
 * one of the disabling buttons is clicked. Both ways end in Hide, which merely clears the flag
 * behind IsShowed, so the canvas group has to be switched off separately. Construct subscribes the
 * buttons and Dispose releases them.
 */
#include "sandbox_screen/windows/Achievement.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

using namespace core;

void Achievement::Describe(Fields& fields) {
    FIELDS(_unlockedImage, _unlockedtext, _sandboxModeButton, _showDelay, _achievementWindow, _loadingWindow,
           _disablingButtons);
}

void Achievement::Construct(Ref<SceneLoader> sceneLoader) {
    _sceneLoader = Require(sceneLoader, "sceneLoader");
    _sandboxModeButton->Clicked.Add(this, &Achievement::LoadSandbox);
    for (const Ref<Button>& button : _disablingButtons) button->Clicked.Add(this, &Achievement::HideImmieditely);
}

void Achievement::Dispose() {
    _sandboxModeButton->Clicked.Remove(this);
    for (const Ref<Button>& button : _disablingButtons) button->Clicked.Remove(this);
}

void Achievement::ShowAchievement(const Sprite& sprite, const std::string& discription) {
    _unlockedImage->SetSprite(sprite);
    _unlockedtext->SetPhrase(discription);
    ExtentionsCanvases::EnableGroup(_achievementWindow);
    _isShowed = true;
    // Hide runs as the callback of the delayed close, so IsShowed stays true while the window is
    // up.
    ExtentionsCanvases::DelayedDisableGroupInteractPast(_achievementWindow, _showWindowTime, _showDelay,
                                                        [self = Ref<Achievement>(this)] { self->Hide(); });
}

void Achievement::HideImmieditely() {
    // The group is switched off at once here, without the timed fade that ShowAchievement asks
    // for.
    ExtentionsCanvases::DisableGroupImmieditely(_achievementWindow);
    Hide();
}

void Achievement::LoadSandbox() {
    _sceneLoader->Load(Scenes::Sandbox, [this] { ExtentionsCanvases::EnableGroup(_loadingWindow); });
}

}  // namespace sandlark::sandbox_screen
