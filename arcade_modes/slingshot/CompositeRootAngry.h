#pragma once

#include <memory>
#include <optional>

#include "core/bootstrap/CompositeRoot.h"
#include "core/raycast/RayCaster.h"

namespace sandlark {
class Camera;
class VirtualCamera;
}  // namespace sandlark

namespace sandlark::core {
class GameModeTimer;
class IInputRoot;
class ISoundMaster;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::arcade_modes::slingshot {

class AngryFactory;
class AngryLevelHandler;
class HUDAngryRagdollsPresenter;
class SlingShotPresenter;

/// The slingshot's scene: the HUD, the sling and the level of the record, and the mode's play-time counter.
class CompositeRootAngry final : public core::CompositeRoot {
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
    Ref<menu_rewards::MiniGameAdsPresenter> _adsPresenterComponent;
    Ref<Component> _inputRootComponent;
    Ref<Component> _soundComponent;
    Ref<core::GameModeTimer> _gameModeTimer;
    /// The template folders of the levels and of the launched ragdolls.
    std::string _levelsFolder = "AngryLevels";
    std::string _ragdollsFolder = "AngryRagdolls";

    std::unique_ptr<AngryFactory> _angryFactory;
    std::optional<core::SceneLoader> _sceneLoader;
    std::optional<core::RayCaster> _rayCaster;
    Ref<core::IInputRoot> _inputRoot;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::arcade_modes::slingshot
