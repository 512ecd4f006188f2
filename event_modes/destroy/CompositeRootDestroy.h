/*
 * Declares the root that owns the destroy mode's helpers, win and fail conditions and
 * level-complete system. The scene fills the references, InitializeInfrastructure then builds the
 * optional members from them, and the HUD and the level work with what this object holds, so it
 * has to outlive their use of it.
 */
#pragma once

#include <optional>

#include "core/bootstrap/CompositeRoot.h"
#include "core/camera/CameraFollow.h"
#include "core/raycast/RayCaster.h"
#include "event_modes/level_flow/HUDDestroyPresenter.h"
#include "event_modes/level_flow/LevelComplete.h"
#include "event_modes/level_flow/LevelCompleteActions.h"
#include "world/placement/AssetsProvider.h"
#include "world/placement/DragAndDropEntity.h"
#include "world/placement/ItemsFatory.h"

namespace sandlark::core {
struct EventLevelData;
class IInputRoot;
class IScroll;
}  // namespace sandlark::core

namespace sandlark::menu_rewards {
class MiniGameAdsPresenter;
}

namespace sandlark::event_modes::destroy {

struct DestroyRagdollLevelConfiguration;

/// The destroy mode's scene: a small sandbox with the sandbox's tools, and a level of enemy figures to batter. It
/// builds its HUD before its level. The level is won once every enemy is dead, and never lost.
class CompositeRootDestroy final : public core::CompositeRoot {
public:
    void Describe(Fields& fields) override;

private:
    void SetSettings() override { ApplyCommonSettings(); }
    void InitializeInfrastructure() override;
    void OnDestroy() override;

    void CreateHUD();
    Ref<ILevelCompleteActions> CreateLevelCompleteSystem();
    void CreateLevel();
    void SetLevelWon();
    std::string LevelText() const;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    // Typed as plain components here and cast to the interface references below during
    // initialization.
    Ref<Component> _resizerComponent;
    Ref<Component> _inputRootComponent;
    Ref<Component> _soundComponent;
    Ref<HUDDestroyPresenter> _hudPresenter;
    Ref<menu_rewards::MiniGameAdsPresenter> _adsPresenterComponent;
    Ref<Component> _itemsContainerComponent;
    std::shared_ptr<DestroyRagdollLevelConfiguration> _levelConfig;

    Ref<core::IScroll> _scroll;
    Ref<sandbox_screen::IReseizer> _reseizer;
    Ref<core::IInputRoot> _inputRoot;
    Ref<core::ISoundMaster> _soundMaster;
    Ref<world::IItemsContainer> _itemsContainer;
    // Not owned; null until InitializeInfrastructure sets it.
    core::EventLevelData* _levelData = nullptr;

    // Optional because they are built from scene references that are not there at construction.
    // Members are destroyed in reverse order, so the factory and the drag and drop go before the
    // asset provider and ray caster they were given.
    std::optional<core::CameraFollow> _cameraFollow;
    std::optional<world::AssetsProvider> _assetProvider;
    std::optional<core::RayCaster> _rayCaster;
    std::optional<world::ItemsFatory> _itemsFatory;
    std::optional<world::DragAndDropEntity> _dragAndDrop;
    HUDDestroyEventComponents _hudComponents;
    // Declared before the system that is built on them, so they outlive it.
    LevelCompleteCondition _winCondition;
    LevelCompleteCondition _failCondition;
    std::optional<LevelCompleteActions> _levelCompleteActions;
    std::optional<event_modes::LevelCompleteSystem> _levelCompleteSystem;
};

}  // namespace sandlark::event_modes::destroy
