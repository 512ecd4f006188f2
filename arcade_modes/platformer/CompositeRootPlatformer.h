#pragma once

#include <memory>
#include <optional>

#include "core/bootstrap/CompositeRoot.h"

namespace sandlark {
class Camera;
}

namespace sandlark::core {
class GameModeTimer;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::arcade_modes::platformer {

class HUDPlatformerPresenter;
class PlatformCameraMovement;
class PlatformerFactory;
class PlatformerLevelHandler;
class PlatformerPlayerPresenter;

/// The platformer's scene: the HUD, then the hero, its camera and the level of the record, and the mode's
/// play-time counter.
class CompositeRootPlatformer final : public core::CompositeRoot {
public:
    CompositeRootPlatformer();
    ~CompositeRootPlatformer() override;
    void Describe(Fields& fields) override;

private:
    void InitializeInfrastructure() override;
    void OnDestroy() override;

    Ref<Camera> _camera;
    Ref<HUDPlatformerPresenter> _hud;
    Ref<PlatformCameraMovement> _actionCamera;
    Ref<PlatformerLevelHandler> _levelHandler;
    Ref<menu_rewards::MiniGameAdsPresenter> _adsComponent;
    Ref<Component> _soundComponent;
    Ref<core::GameModeTimer> _gameModeTimer;
    Ref<PlatformerPlayerPresenter> _player;
    /// The folder of the level templates.
    std::string _levelsFolder = "PlatformerLevels";

    std::unique_ptr<PlatformerFactory> _factory;
    Ref<core::ISoundMaster> _soundMaster;
    std::optional<core::SceneLoader> _sceneLoader;
};

}  // namespace sandlark::arcade_modes::platformer
