#pragma once

#include <functional>
#include <string>

#include "core/scenes/Scenes.h"
#include "engine/scene/Event.h"

namespace sandlark::core {
struct EventLevelData;
class ISaveLoadService;
class SceneLoader;
}  // namespace sandlark::core

namespace sandlark::event_modes {

/// What the buttons of the end-of-level panel do. An action that takes an action passes it to the scene loader, which
/// runs it at once: the panel fades its loading window in with it.
class ILevelCompleteActions {
public:
    using StartAction = std::function<void(Action onStarted)>;

    virtual ~ILevelCompleteActions() = default;

    virtual Action Save() = 0;
    virtual StartAction HomeClickCallback() = 0;
    /// The same level again.
    virtual StartAction RestartCallback() = 0;
    /// The next level.
    virtual StartAction ContinueCallback() = 0;
    /// The revive: the level goes on in place.
    virtual Action RestartRewardedCallback() = 0;
    /// The skip: the level counts as done.
    virtual StartAction ContinueRewardedCallback() = 0;
};

class LevelCompleteActions final : public Tracked, public ILevelCompleteActions {
public:
    LevelCompleteActions(core::Scenes sceneType, core::GameMode gameMode, Ref<core::SceneLoader> sceneLoader,
                         core::EventLevelData* eventLevelData, std::string rewardedAnalyticsString,
                         Ref<core::ISaveLoadService> saveLoadService, Action onRewardedShown);

    Action Save() override;
    StartAction HomeClickCallback() override;
    StartAction RestartCallback() override;
    StartAction ContinueCallback() override;
    Action RestartRewardedCallback() override;
    StartAction ContinueRewardedCallback() override;

private:
    void Advance();

    core::Scenes _sceneType;
    core::GameMode _gameMode;
    Action _rewardShown;
    Ref<core::SceneLoader> _sceneLoader;
    core::EventLevelData* _eventLevelData;
    std::string _rewardedAnalyticsString;
    Ref<core::ISaveLoadService> _saveLoadService;
};

}  // namespace sandlark::event_modes
