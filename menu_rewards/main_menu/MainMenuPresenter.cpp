#include "menu_rewards/main_menu/MainMenuPresenter.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/GameDataFactory.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sandlark::menu_rewards {

using namespace core;

void MainMenuPresenter::Describe(Fields& fields) {
    FIELDS(_sandboxGameButton, _loadWindow, _gameDataFactory);
}

void MainMenuPresenter::OnCreate() {
    _saveLoadService.emplace(_progressService, this, _gameDataFactory);
    _saveLoadService->Load([this](std::shared_ptr<GameData> stored) { CheckFirstLaunch(std::move(stored)); });
}

void MainMenuPresenter::CheckFirstLaunch(std::shared_ptr<GameData> stored) {
    if (!stored || stored->SavedDateTime.empty()) {
        Localization::SetAutoDetect(false);
        Localization::SetCurrentLanguage(Localization::English);
        SceneManager::Load(NameOf(Scenes::Sandbox));
        return;
    }
    _progressService.SetData(std::move(stored));
    _sandboxGameButton->Clicked.Add(this, [this] { ChooseGame(GameMode::Sandbox_mode, Scenes::Sandbox); });
    ExtentionsCanvases::DisableGroupImmieditely(_loadWindow);
}

void MainMenuPresenter::ChooseGame(GameMode gameMode, Scenes scene) {
    _saveLoadService->Save();
    AnalyticEvents::OnGameModeSelected(std::string(NameOf(gameMode)) + " selected");
    _sceneLoader.Load(scene, [this] { ExtentionsCanvases::EnableGroup(_loadWindow); });
}

}  // namespace sandlark::menu_rewards
