#pragma once

#include <optional>

#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "sandbox_screen/SandboxBuilding.h"

namespace sandlark {
class Button;
}
namespace sandlark::sandbox_screen {
class SandboxTutorial;
}

namespace sandlark::arcade_modes::pixel_action {

/// Lets the phase build as the sandbox does. Of the saved record it reads the sound and the catalogue and nothing
/// else; the sandbox's tutorial does not start here. Its clean-all button is the one that a level switch presses.
class PixelBuildingHost final : public Component {
public:
    /// The templates of the phase's own catalogue.
    static constexpr const char* OwnFolder = "PixelThings";

    void Describe(Fields& fields) override;

    Ref<Button> CleanAll() const { return _cleanAll; }
    Ref<world::IItemsContainer> ItemsContainer() const { return _building.ItemsContainer(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Build(std::shared_ptr<core::GameData> stored);

    sandbox_screen::SandboxBuildingParts _parts;
    std::shared_ptr<core::ScriptableGameDataFactory> _dataFactory;
    std::shared_ptr<core::ScriptableUnlockConditions> _scriptableUnlockConditions;
    Ref<Button> _cleanAll;
    Ref<sandbox_screen::SandboxTutorial> _tutorial;
    /// Spawn buttons that go to the front of their page, the last named first.
    std::vector<Ref<SceneObject>> _leadingTiles;

    core::ProgressService _progressService;
    std::optional<core::SaveLoadService> _saveLoadService;
    core::SceneLoader _sceneLoader{*this};
    sandbox_screen::SandboxBuilding _building;
    bool _built = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
