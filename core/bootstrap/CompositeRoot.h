#pragma once

#include <optional>

#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Component.h"

namespace sandlark::core {

class ScriptableUnlockConditions;

/// The base of the one component that wires a game scene. When it is created it loads the saved record and
/// calls `InitializeInfrastructure`, all before the scene's first frame.
class CompositeRoot : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr int MaxFrameRate = 60;
    /// An older record is replaced by the default one and kept aside.
    static constexpr int GameSaveVersion = 2;

    /// Creates the scene's services and hands its components their collaborators.
    virtual void InitializeInfrastructure() = 0;
    /// For scene-wide engine settings. A root that has any calls this itself.
    virtual void SetSettings() {}
    /// The settings of the scenes that are played with ragdolls: the frame rate, tweens in real time and
    /// one long physics step. The scene must not yet hold a live dynamic body.
    static void ApplyCommonSettings();

    core::ProgressService& ProgressService() { return _progressService; }
    core::SaveLoadService& SaveLoadService() { return _saveLoadService.value(); }
    core::SceneLoader& SceneLoader() { return _sceneLoader; }
    /// For the scene's unlocks; the base does not read it.
    core::ScriptableUnlockConditions* ScriptableUnlockConditions() const { return _scriptableUnlockConditions.get(); }

    std::shared_ptr<ScriptableGameDataFactory> _dataFactory;

private:
    void OnCreate() final;
    void OnRecordLoaded(std::shared_ptr<GameData> stored);

    core::ProgressService _progressService;
    std::optional<core::SaveLoadService> _saveLoadService;
    core::SceneLoader _sceneLoader{*this};
    std::shared_ptr<core::ScriptableUnlockConditions> _scriptableUnlockConditions;
};

}  // namespace sandlark::core
