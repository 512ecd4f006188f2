/*
 * Brings the sandbox scene up and takes it down. The building makes the services first; the
 * handles, ad settings and tutorial are then drawn from it, and last come the mode timer and the
 * level-start event. Teardown is passed back to the building.
 */
#include "sandbox_screen/CompositeRootSandbox.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/GameModeTimer.h"
#include "core/input/InputRoot.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/tutorial/SandboxTutorial.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"

namespace sandlark::sandbox_screen {

using namespace core;

void CompositeRootSandbox::Describe(Fields& fields) {
    CompositeRoot::Describe(fields);
    _parts.Describe(fields);
    FIELDS(_tutorial, _gameModeTimer);
}

void CompositeRootSandbox::InitializeInfrastructure() {
    SetSettings();
    _building.Build(_parts, *this, {SceneLoader(), ProgressService(), SaveLoadService(), ScriptableUnlockConditions()});
    _scroll = _building.Scroll();
    _hudPresenter = _building.HudPresenter();
    _hudComponents = _building.HudComponents();
    // Reads the time menu and notations window through _hudPresenter, so it must follow that
    // assignment.
    _adsSettings = CollectAdsSettings();
    StartTutorial();

    _gameModeTimer->Construct("sandbox", ProgressService().GameData().SandboxData->GameModeTimerDataList,
                              SaveLoadService());
    AnalyticEvents::OnLevelStarted(NameOf(GameMode::Sandbox_mode), "infinite_level");
}

void CompositeRootSandbox::OnDestroy() {
    _building.Dispose();
}

AdsSettings CompositeRootSandbox::CollectAdsSettings() {
    AdsSettings settings;
    settings.HUDAds = _parts.hUDPresenterComponent.Cast<IHUDAds>();
    settings.TimeMenu = _hudPresenter->TimeMenu();
    settings.Input = _building.InputAdActive();
    settings.Notations = _hudPresenter->NotationsWindow();
    settings.ItemsContainer = _building.ItemsContainer();
    settings.ScrollerActive = _building.InputRoot()->ScrollerActive();
    settings.DragAndDropEntity = _building.DragAndDrop();
    // A plain pointer into the progress data, not a copy: the settings do not own it, and the data
    // has to outlive them.
    settings.SandboxData = &*ProgressService().GameData().SandboxData;
    return settings;
}

void CompositeRootSandbox::StartTutorial() {
    SandboxData& data = *ProgressService().GameData().SandboxData;
    // A finished tutorial is removed from the scene without being constructed. Otherwise it works
    // on the same sandbox data that the ad settings point to.
    if (data.TutorialDone) return Destroy(_tutorial->Object());
    _tutorial->Construct(&data, _building.ItemsContainer(), SaveLoadService(), _hudPresenter->ItemsSideBar());
}

}  // namespace sandlark::sandbox_screen
