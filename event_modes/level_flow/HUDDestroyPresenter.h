/*
 * Declares the destroy mode's HUD and the bundle of services that sets it up. The scene's root
 * fills the bundle and passes it to Contsruct, which creates the optional helpers from it. Menus
 * and windows held by value live exactly as long as the HUD, while those held by Ref are separate
 * objects. Other code reaches the items menu and the set of action menus through the two
 * accessors.
 */
#pragma once

#include <optional>

#include "event_modes/level_flow/EventHUDPresenter.h"
#include "menu_rewards/shop/ShopRoot.h"
#include "sandbox_screen/buttons/RewardAdWindow.h"
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"
#include "sandbox_screen/hud/ItemsSpawner.h"
#include "sandbox_screen/hud/ItemsStandartSpawnPositions.h"
#include "sandbox_screen/hud/TimeMenu.h"
#include "sandbox_screen/menus/FlipButton.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "sandbox_screen/menus/ItemActionsMenus.h"
#include "sandbox_screen/menus/ItemsCleaner.h"
#include "sandbox_screen/menus/ItemsMenu.h"
#include "sandbox_screen/menus/RagdollActionsMenu.h"
#include "sandbox_screen/menus/SelectEntity.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockHints.h"

namespace sandlark::core {
// Forward declarations are enough for types used here only through Ref; the members held by value
// need their full headers above.
class ICameraFollow;
class IInput;
class IRayCaster;
}  // namespace sandlark::core

namespace sandlark::world {
class IFactory;
class IItemsContainer;
}  // namespace sandlark::world

namespace sandlark::sandbox_screen {
class IReseizer;
class IRewardHandler;
class ItemsSelectionMenu;
class SettingWindow;
class ShopHUDPresenter;
}  // namespace sandlark::sandbox_screen

namespace sandlark::event_modes {

/// The scene's services, as the destroy mode's root hands them to its HUD.
struct HUDDestroyEventComponents {
    Ref<core::SceneLoader> SceneLoader;
    // Written with its namespace because the member takes the type's own name.
    Ref<sandlark::Camera> Camera;
    Ref<core::ICameraFollow> ActionCamera;
    Ref<sandbox_screen::IReseizer> Reseizer;
    Ref<core::IInput> Input;
    Ref<world::IFactory> Factory;
    Ref<core::IRayCaster> RayCaster;
    Ref<world::IItemsContainer> ItemsContainer;
    Ref<sandbox_screen::IAdsHandler> AdsHandler;
    Ref<sandbox_screen::IRewardHandler> RewardHandler;
    Ref<core::ISaveLoadService> SaveLoadService;
    // Must be set before Contsruct, which checks it. The HUD also writes to it: a missing daily
    // reward calendar is created in this record.
    core::GameData* GameData = nullptr;
    const core::ScriptableUnlockConditions* ScriptableUnlockConditions = nullptr;
    Ref<core::IProgressService> ProgressService;
    Ref<ILevelCompleteActions> LevelCompleteActions;
    Ref<core::ISoundMaster> Sound;
};

/// The destroy mode's HUD: the event HUD with the sandbox's tools, to place things and act on them. It has no
/// clothing menu.
class HUDDestroyPresenter final : public EventHUDPresenter {
public:
    void Describe(Fields& fields) override;

    // Call it once the services exist. Until then the optional helpers are empty and OnUpdate does
    // nothing.
    void Contsruct(const HUDDestroyEventComponents& components);

    Ref<sandbox_screen::IItemsMenu> ItemsMenu() { return _itemsMenu; }
    // Returns a reference to the member, valid as long as the HUD lives; Contsruct fills the
    // entries.
    const sandbox_screen::ActionsMenuData& ActionsMenuData() const { return _actionMenus; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    sandbox_screen::IconsAnimator _iconsAnimator;
    sandbox_screen::ItemsMenu _itemsMenu;
    sandbox_screen::ItemRangeActionsMenu _itemRangeActions;
    sandbox_screen::RagdollActionsMenu _ragdollActions;
    sandbox_screen::StructActionsMenu _structActions;
    sandbox_screen::ItemActionsMenu _itemActions;
    sandbox_screen::RewardAdWindow _rewardAdWindow;
    // A Ref may be empty, so OnDestroy checks this one and _settingWindow before disposing them.
    Ref<sandbox_screen::ShopHUDPresenter> _shopHUDPresenter;
    sandbox_screen::UnlockableSandboxItems _unlockableSandboxItems;
    sandbox_screen::TimeMenu _timeMenu;
    Ref<sandbox_screen::SettingWindow> _settingWindow;
    sandbox_screen::FlipButton _flipButton;
    sandbox_screen::ItemsCleaner _itemsCleaner;
    sandbox_screen::ItemsStandartSpawnPositions _itemsStandartSpawnPositions;
    sandbox_screen::HintUnlockNotationsWindow _hintUnlockNotationsWindow;
    Ref<Localization> _localization;
    std::vector<Ref<sandbox_screen::ItemsSelectionMenu>> _itemSelectionMenuList;

    sandbox_screen::ActionsMenuData _actionMenus;
    // Optional because these helpers take services that arrive only with Contsruct. Members are
    // destroyed in reverse order of declaration, so the spawner goes before the hints it was
    // created with, and the helpers go before the menus above.
    std::optional<menu_rewards::ShopRoot> _shopRoot;
    std::optional<sandbox_screen::SelectEntity> _selectEntity;
    std::optional<sandbox_screen::UnlockHints> _unlockHints;
    std::optional<sandbox_screen::ItemsSpawner> _itemsSpawner;
};

}  // namespace sandlark::event_modes
