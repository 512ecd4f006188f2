#pragma once

#include <memory>
#include <optional>

#include "arcade_modes/ArcadeRoot.h"

namespace sandlark {
class Camera;
}

namespace sandlark::arcade_modes::platformer {

class HUDPlatformerPresenter;
class PlatformCameraMovement;
class PlatformerFactory;
class PlatformerLevelHandler;
class PlatformerPlayerPresenter;

/// The platformer's scene: the HUD, then the hero, its camera and the level of the record, and the mode's
/// play-time counter.
class CompositeRootPlatformer final : public ArcadeRoot {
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
    Ref<PlatformerPlayerPresenter> _player;
    /// The folder of the level templates.
    std::string _levelsFolder = "PlatformerLevels";

    std::unique_ptr<PlatformerFactory> _factory;
    std::optional<core::SceneLoader> _sceneLoader;
};

}  // namespace sandlark::arcade_modes::platformer
