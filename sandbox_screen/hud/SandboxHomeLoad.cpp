/*
 * Leads from a screen back to the main menu through a home button, with a loading panel shown on
 * the way. The sandbox's variant adds a reset of the time scale in front of the shared steps.
 */
#include "sandbox_screen/hud/SandboxHomeLoad.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "sandbox_screen/hud/TimeMenu.h"

namespace sandlark::sandbox_screen {

using namespace core;

void LoadingWindow::Describe(Fields& fields) {
    FIELDS(_home, _loadingWindow);
}

void LoadingWindow::Construct(Ref<SceneLoader> sceneLoader) {
    _sceneLoader = sceneLoader;
    // OnHomeClicked is virtual, so a click runs the override of a derived class even though the
    // base subscribes it.
    _home->Clicked.Add(this, &LoadingWindow::OnHomeClicked);
}

void LoadingWindow::OnHomeClicked() {
    _sceneLoader->Load(Scenes::MainMenu, [this] { ExtentionsCanvases::EnableGroup(_loadingWindow); });
}

void SandboxHomeLoad::Construct(Ref<SceneLoader> sceneLoader, Ref<ITimeMenu> timeMenu) {
    Require(sceneLoader, "sceneLoader");
    _timeMenu = Require(timeMenu, "timeMenu");
    sandbox_screen::LoadingWindow::Construct(sceneLoader);
    // The panel starts out hidden, with no fade to be seen on entering the screen.
    ExtentionsCanvases::DisableFade(_loadingWindow, 0);
}

void SandboxHomeLoad::Dispose() {
    if (_home) _home->Clicked.Remove(this);
}

void SandboxHomeLoad::OnHomeClicked() {
    // Comes before the load, so that a time scale changed on this screen is not still in force
    // when loading begins.
    _timeMenu->ResetTimeScale();
    sandbox_screen::LoadingWindow::OnHomeClicked();
}

}  // namespace sandlark::sandbox_screen
