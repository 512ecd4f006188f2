#pragma once

#include <optional>

#include "arcade_modes/flappy/FlappyFactory.h"
#include "core/bootstrap/CompositeRoot.h"

namespace sandlark::core {
class FlappyInput;
class GameModeTimer;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::arcade_modes::flappy {

class HUDFlappyPresenter;
class ObstacleGenerator;

/// The root of the tap-to-fly run: it sets up the record, the sound, the gates, the factory of ragdolls, the ads and
/// the HUD, which runs the rest.
class CompositeRootFlappy final : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

private:
    void SetSettings() override { ApplyCommonSettings(); }
    void InitializeInfrastructure() override;
    void OnDestroy() override;
    /// Mends what a stored record may lack or hold out of range.
    void PrepareRecord();

    Ref<core::FlappyInput> _input;
    Ref<SceneObject> _container;
    Ref<HUDFlappyPresenter> _hUDFlappy;
    Ref<ObstacleGenerator> _obstacleGenerator;
    Ref<menu_rewards::MiniGameAdsPresenter> _adsPresenterComponent;
    Ref<Component> _soundComponent;
    Ref<core::GameModeTimer> _gameModeTimer;

    std::optional<FlappyFactory> _flappyFactory;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::arcade_modes::flappy
