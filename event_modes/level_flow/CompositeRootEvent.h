#pragma once

#include <optional>

#include "core/bootstrap/CompositeRoot.h"
#include "core/scenes/Scenes.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/level_flow/LevelCompleteActions.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
struct EventLevelData;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::event_modes {

class EventHUDPresenter;
class EventLevel;
class GameRoot;
struct EventLevelConfiguration;

/// The root of an event mode's scene: it picks the level from the mode's record, joins its win and fail, builds the
/// HUD and reports the start. Its mode names the part of the record that it plays through; a mode adds its analytics
/// text and what its levels need.
class CompositeRootEvent : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

protected:
    void InitializeInfrastructure() override;
    /// Applies the saved volume.
    virtual void ConstructSoundMaster();
    virtual void UpdateCurrentMaxLevelValue();
    virtual void UpdateAnalyticsString() = 0;
    /// The levels of the mode's list.
    virtual int LevelCount() const;
    /// Makes the template of that index, counted from 0, and constructs it.
    virtual void BuildLevel(int levelIndex, Ref<ILevelCompleteCondition> winCondition,
                            Ref<ILevelCompleteCondition> failCondition);
    /// Constructs the level, and then the game root where there is one.
    virtual void ConstructLevel(Ref<EventLevel> level, Ref<ILevelCompleteCondition> winCondition,
                                Ref<ILevelCompleteCondition> failCondition);
    /// Once the level stands.
    virtual void ConstructHUD();
    /// What the mode stops once its level has ended, won or failed; before the panel.
    virtual void OnLevelEnded() {}
    virtual void SetLevelWon();
    virtual void SetLevelFailed();
    /// The revive: resets the outcome, and then revives the game root where there is one.
    virtual void ContinueWithReward();

    /// The level numbers in the part of the record that `_gameMode` names; null when it has none.
    core::EventLevelData* GetEventLevelData();
    /// Starts that part over from the default maximum, and saves.
    void UpdateEventLeveData();
    void CreateLevel(Ref<ILevelCompleteCondition> winCondition, Ref<ILevelCompleteCondition> failCondition);
    std::string LevelText() const;

    Ref<menu_rewards::MiniGameAdsPresenter> _adsPresenterComponent;
    core::Scenes _scene = core::Scenes::None;
    core::GameMode _gameMode = core::GameMode::Not_installed;
    std::shared_ptr<EventLevelConfiguration> _eventLevelConfiguration;
    Ref<Component> _soundComponent;
    Ref<Camera> MainCamera;
    Ref<EventHUDPresenter> HUD;
    /// For a mode whose level needs more than the frame gives it.
    Ref<GameRoot> _gameRoot;

    std::optional<core::SceneLoader> _sceneLoader;
    std::string RewardedAnalyticsString;
    core::EventLevelData* EventLevelData = nullptr;
    std::optional<LevelCompleteActions> _levelCompleteActions;
    LevelCompleteCondition WinCondition;
    LevelCompleteCondition FailCondition;
    std::optional<event_modes::LevelCompleteSystem> LevelCompleteSystem;
    int CurrentMaxLevelValue = 0;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::event_modes
