#pragma once

#include <optional>

#include "arcade_modes/ArcadeRoot.h"
#include "arcade_modes/flappy/FlappyFactory.h"

namespace sandlark::core {
class FlappyInput;
}

namespace sandlark::arcade_modes::flappy {

class HUDFlappyPresenter;
class ObstacleGenerator;

/// The root of the tap-to-fly run: it sets up the record, the sound, the gates, the factory of ragdolls, the ads and
/// the HUD, which runs the rest.
class CompositeRootFlappy final : public ArcadeRoot {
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

    std::optional<FlappyFactory> _flappyFactory;
};

}  // namespace sandlark::arcade_modes::flappy
