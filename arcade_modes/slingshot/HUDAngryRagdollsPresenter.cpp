/*
 * Joins the slingshot's windows, level number, tutorial and end panel into one HUD. Construct
 * passes the shared services and the saved record to these parts, which also get references to
 * each other and to the HUD itself. During play the sling reports that the ragdolls are used up
 * and the level reports a win; the HUD passes both on to the game-over handler and hides the
 * achievement. Only a win changes the record and saves it here.
 */
#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"

#include "core/save/GameData.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/NotationsWindow.h"

namespace sandlark::arcade_modes::slingshot {

using namespace sandbox_screen;

void HUDAngryRagdollsPresenter::Describe(Fields& fields) {
    FIELDS(_main, _gameOverHandler, _angryButtonsHandler, _miniGameNotationsWindow, _levelViewer, _tutorial);
    _windows.Describe(fields);
}

void HUDAngryRagdollsPresenter::Construct(Ref<Camera> camera, Ref<core::SceneLoader> sceneLoader,
                                          Ref<IAdsHandler> miniGameAdsHandler, Ref<core::IProgressService> progress,
                                          Ref<SceneObject> slingPoint, Ref<core::ISoundMaster> soundMaster,
                                          Ref<core::ISaveLoadService> saveLoadService,
                                          const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                                          core::AngryData* data) {
    _soundMaster = Require(soundMaster, "soundMaster");
    // Kept as a plain pointer, so the record must outlive the HUD.
    _data = &Require(data, "data");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _miniGameAdsHandler = Require(miniGameAdsHandler, "miniGameAdsHandler");
    core::GameData& record = progress->GameData();

    _main->SetWorldCamera(camera);
    _tutorial.Construct(slingPoint, this);
    _miniGameNotationsWindow->Construct(this);
    _levelViewer.Construct(_data->CurrentLevelNumber);
    _angryButtonsHandler.Construct(miniGameAdsHandler, sceneLoader, _data, &_gameOverHandler, &_levelViewer,
                                   saveLoadService);
    _windows.Construct(this, sceneLoader, _soundMaster, record, scriptableUnlockConditions, saveLoadService);
    _gameOverHandler.Construct(&_angryButtonsHandler, this, &record, scriptableUnlockConditions);
    _windows.InterfaceWindowSwitcher().SetTutorial({Ref<IMiniGameTutorial>(&_tutorial)});
    // Needs the windows constructed above, and passes the level number as it stands when the scene
    // opens.
    _windows.UnlockOrShowInterstitial(_data->CurrentLevelNumber, *_miniGameAdsHandler);
}

// Leaves out the buttons handler, which OnDestroy disposes of.
void HUDAngryRagdollsPresenter::Dispose() {
    _windows.Dispose();
    _miniGameNotationsWindow->Dispose();
    _tutorial.Dispose();
}

// The sling's callback refills its line, so the game-over handler decides whether play goes on.
// Nothing is saved on this path.
void HUDAngryRagdollsPresenter::OnRagdollsEnd(Action onRewardShow) {
    _gameOverHandler.OnRagdollsEnd(std::move(onRewardShow));
    _windows.HideAchievement();
}

void HUDAngryRagdollsPresenter::OnAllEnemieDead() {
    // Both changes to the record come before Save, so that the stored record holds the cleared
    // random level together with the finished one. The end panel follows once that is done.
    _data->RandomizedLevelNumber = 0;
    _data->OnLevelDone();
    _saveLoadService->Save();
    _gameOverHandler.OnAllEnemiesDead();
    _levelViewer.Close();
    _windows.HideAchievement();
}

Ref<IMiniGameNotationsWindow> HUDAngryRagdollsPresenter::MiniGameNotations() const {
    return _miniGameNotationsWindow;
}

}  // namespace sandlark::arcade_modes::slingshot
