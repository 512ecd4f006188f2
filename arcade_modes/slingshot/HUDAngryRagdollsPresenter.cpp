#include "arcade_modes/slingshot/HUDAngryRagdollsPresenter.h"

#include "core/save/GameData.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "sandbox_screen/ads/Ads.h"
#include "sandbox_screen/windows/Achievement.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "sandbox_screen/windows/SettingWindow.h"

namespace sandlark::arcade_modes::slingshot {

using namespace sandbox_screen;

void HUDAngryRagdollsPresenter::Describe(Fields& fields) {
    FIELDS(_main, _gameOverHandler, _angryButtonsHandler, _miniGameNotationsWindow, _levelViewer, _tutorial,
           _leaderboardHandler, _miniGameSettingWindow, _languageHandler, _interfaceWindowSwitcher,
           _unlockConditionsSystem, _achievement, _miniGameRouletteTimer);
}

void HUDAngryRagdollsPresenter::Construct(Ref<Camera> camera, Ref<core::SceneLoader> sceneLoader,
                                          Ref<IAdsHandler> miniGameAdsHandler, Ref<core::IProgressService> progress,
                                          Ref<SceneObject> slingPoint, Ref<core::ISoundMaster> soundMaster,
                                          Ref<core::ISaveLoadService> saveLoadService,
                                          const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                                          core::AngryData* data) {
    _soundMaster = Require(soundMaster, "soundMaster");
    _data = &Require(data, "data");
    _saveLoadService = Require(saveLoadService, "saveLoadService");
    _miniGameAdsHandler = Require(miniGameAdsHandler, "miniGameAdsHandler");
    core::GameData& record = progress->GameData();

    _miniGameSettingWindow->Construct(_soundMaster, &*record.SoundData, saveLoadService);
    _main->SetWorldCamera(camera);
    _tutorial.Construct(slingPoint, this);
    _miniGameNotationsWindow->Construct(this);
    _levelViewer.Construct(_data->CurrentLevelNumber);
    _angryButtonsHandler.Construct(miniGameAdsHandler, sceneLoader, _data, &_gameOverHandler, &_levelViewer,
                                   saveLoadService);
    _achievement->Construct(sceneLoader);
    _unlockConditionsSystem.Construct(scriptableUnlockConditions, &*record.SandboxData, _achievement, saveLoadService);
    _gameOverHandler.Construct(&_angryButtonsHandler, this, &record, scriptableUnlockConditions);
    _leaderboardHandler->Construct(this, {});
    _languageHandler.Construct();
    _interfaceWindowSwitcher->Construct();
    _interfaceWindowSwitcher->SetTutorial({Ref<IMiniGameTutorial>(&_tutorial)});
    _miniGameRouletteTimer.Construct(this);

    _unlockConditionsSystem.TryUnlock(static_cast<float>(_data->CurrentLevelNumber), true);
    if (!_unlockConditionsSystem.AchievementCompleted()) _miniGameAdsHandler->ShowInterstial();
}

void HUDAngryRagdollsPresenter::Dispose() {
    _leaderboardHandler->Dispose();
    _languageHandler.Dispose();
    _miniGameSettingWindow->Dispose();
    _interfaceWindowSwitcher->Dispose();
    _miniGameNotationsWindow->Dispose();
    _achievement->Dispose();
    _tutorial.Dispose();
}

void HUDAngryRagdollsPresenter::OnRagdollsEnd(Action onRewardShow) {
    _gameOverHandler.OnRagdollsEnd(std::move(onRewardShow));
    HideAchievement();
}

void HUDAngryRagdollsPresenter::OnAllEnemieDead() {
    _data->RandomizedLevelNumber = 0;
    _data->OnLevelDone();
    _saveLoadService->Save();
    _gameOverHandler.OnAllEnemiesDead();
    _levelViewer.Close();
    HideAchievement();
}

Ref<IMiniGameNotationsWindow> HUDAngryRagdollsPresenter::MiniGameNotations() const {
    return _miniGameNotationsWindow;
}

void HUDAngryRagdollsPresenter::HideAchievement() {
    if (_achievement->IsShowed()) _achievement->HideImmieditely();
}

}  // namespace sandlark::arcade_modes::slingshot
