#pragma once

#include <memory>
#include <optional>

#include "arcade_modes/ArcadeRoot.h"
#include "core/raycast/RayCaster.h"

namespace sandlark {
class Camera;
class VirtualCamera;
}  // namespace sandlark

namespace sandlark::core {
class IInputRoot;
}

namespace sandlark::arcade_modes::slingshot {

class AngryFactory;
class AngryLevelHandler;
class HUDAngryRagdollsPresenter;
class SlingShotPresenter;

/// The slingshot's scene: the HUD, the sling and the level of the record, and the mode's play-time counter.
class CompositeRootAngry final : public ArcadeRoot {
public:
    CompositeRootAngry();
    ~CompositeRootAngry() override;
    void Describe(Fields& fields) override;

private:
    void InitializeInfrastructure() override;
    void OnDestroy() override;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    Ref<HUDAngryRagdollsPresenter> _hud;
    Ref<SlingShotPresenter> _slingShotPresenter;
    Ref<AngryLevelHandler> _angryLevelHandler;
    Ref<Component> _inputRootComponent;
    /// The template folders of the levels and of the launched ragdolls.
    std::string _levelsFolder = "AngryLevels";
    std::string _ragdollsFolder = "AngryRagdolls";

    std::unique_ptr<AngryFactory> _angryFactory;
    std::optional<core::SceneLoader> _sceneLoader;
    std::optional<core::RayCaster> _rayCaster;
    Ref<core::IInputRoot> _inputRoot;
};

}  // namespace sandlark::arcade_modes::slingshot
