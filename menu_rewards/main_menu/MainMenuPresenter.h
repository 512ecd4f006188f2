#pragma once

#include <optional>

#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
}  // namespace sandlark

namespace sandlark::menu_rewards {

/// Wires the main menu from the saved record. A new player, who has none, goes straight on to the sandbox.
class MainMenuPresenter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void CheckFirstLaunch(std::shared_ptr<core::GameData> stored);
    void ChooseGame(core::GameMode gameMode, core::Scenes scene);

    Ref<Button> _sandboxGameButton;
    Ref<CanvasGroup> _loadWindow;
    std::shared_ptr<core::ScriptableGameDataFactory> _gameDataFactory;

    core::ProgressService _progressService;
    std::optional<core::SaveLoadService> _saveLoadService;
    core::SceneLoader _sceneLoader{*this};
};

}  // namespace sandlark::menu_rewards
