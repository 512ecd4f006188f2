/*
 * Leaves for the main menu from the home button or the Escape key, both through GoHome.
 */
#include "arcade_modes/pixel_action/PixelSceneExit.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::arcade_modes::pixel_action {

using namespace core;

void PixelSceneExit::Describe(Fields& fields) {
    FIELDS(_homeButton, _loadingWindow);
}

void PixelSceneExit::OnCreate() {
    // The loader must exist before the button is wired, as GoHome uses it without a check.
    _sceneLoader.emplace(*this);
    if (_homeButton) _homeButton->Clicked.Add(this, &PixelSceneExit::GoHome);
    ExtentionsCanvases::DisableGroup(_loadingWindow);
}

void PixelSceneExit::OnDestroy() {
    if (_homeButton) _homeButton->Clicked.Remove(this);
}

void PixelSceneExit::OnUpdate() {
    if (Input::KeyDown("Escape")) GoHome();
}

void PixelSceneExit::GoHome() {
    // The exchange returns the old value: false at the first call, which goes on, and true
    // afterwards, so repeated presses do not start a second load.
    if (std::exchange(_leaving, true)) return;
    _sceneLoader->Load(Scenes::MainMenu, [this] { ExtentionsCanvases::EnableGroup(_loadingWindow); });
}

}  // namespace sandlark::arcade_modes::pixel_action
