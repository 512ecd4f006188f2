/*
 * Builds the destroy mode's HUD from the services its root hands over, and takes it down again.
 * Contsruct runs the event HUD's setup first, then wires the sandbox tools to each other, creating
 * the optional helpers just before the parts that dereference them. Each update drives the
 * selection, and OnDestroy disposes the parts, skipping helpers that were never created.
 */
#include "event_modes/level_flow/HUDDestroyPresenter.h"

#include "core/save/GameData.h"
#include "engine/scene/Fields.h"
#include "sandbox_screen/menus/ObjectSelectionMenu.h"
#include "sandbox_screen/windows/SettingWindow.h"
#include "sandbox_screen/windows/ShopHUDPresenter.h"

namespace sandlark::event_modes {

using namespace core;
using namespace sandbox_screen;

void HUDDestroyPresenter::Describe(Fields& fields) {
    EventHUDPresenter::Describe(fields);
    // _actionMenus and the optional helpers are left out of these lists, because Contsruct fills
    // them.
    FIELDS(_iconsAnimator, _itemsMenu, _itemRangeActions, _ragdollActions, _structActions, _itemActions);
    FIELDS(_rewardAdWindow, _shopHUDPresenter, _unlockableSandboxItems, _timeMenu, _settingWindow, _flipButton,
           _itemsCleaner, _itemsStandartSpawnPositions, _hintUnlockNotationsWindow, _localization,
           _itemSelectionMenuList);
}

void HUDDestroyPresenter::Contsruct(const HUDDestroyEventComponents& components) {
    // Checks GameData once for the whole method; the calendar code further down relies on it. The
    // destroy mode's level data must already be set here.
    const EventLevelData& levels = Require(components.GameData, "GameData").DestroyData->EventLevelData.value();
    Construct(GameMode::DestroyRagdoll_mode, components.Camera, components.AdsHandler, components.SceneLoader,
              components.ProgressService, components.ScriptableUnlockConditions, components.SaveLoadService,
              components.LevelCompleteActions, levels.CurrentLevelNumber, levels.MaxLevelNumber, components.Sound);

    // Filled before _selectEntity, _timeMenu and _itemsCleaner are given the set. The four menus
    // get their own Construct only at the end of this method.
    _actionMenus.ItemRangeActions = _itemRangeActions;
    _actionMenus.RagdollActions = _ragdollActions;
    _actionMenus.StructActions = _structActions;
    _actionMenus.ItemActions = _itemActions;
    _shopRoot.emplace(components.ProgressService, components.SaveLoadService);
    // The selection and the items menu need each other: the selection is created with the menu,
    // and the menu's Construct then takes the finished selection. Swapping the two would
    // dereference an empty optional.
    _selectEntity.emplace(components.Input, components.RayCaster, _itemsMenu, components.ActionCamera, _actionMenus);

    _rewardAdWindow.Construct(_hintUnlockNotationsWindow);
    _itemsMenu.Construct(_iconsAnimator, *_selectEntity);
    _shopHUDPresenter->Construct(*_shopRoot, components.ProgressService);
    // The menu sets the calendar up; a record that comes here without one gets a fresh one, as the menu would give.
    std::optional<core::DailyRewardData>& calendar = components.GameData->DailyRewardData;
    // The pointer passed below leads into the GameData record itself, not to a copy, so the
    // optional must hold a value first. An existing calendar is kept.
    if (!calendar) calendar.emplace();
    _unlockableSandboxItems.Construct(components.SaveLoadService, components.ProgressService, &*calendar,
                                      _hintUnlockNotationsWindow, this);

    _timeMenu.Construct(_iconsAnimator, _itemsMenu, _actionMenus);
    _settingWindow->Construct(_itemsMenu, components.Sound, components.ProgressService, components.SaveLoadService);
    _flipButton.Construct(_itemsMenu);
    _itemsCleaner.Construct(_iconsAnimator, components.ItemsContainer, *_selectEntity, _actionMenus);
    _itemsStandartSpawnPositions.Construct();
    _hintUnlockNotationsWindow.Construct(this, components.SceneLoader);

    // Must come before the spawner, which dereferences _unlockHints.
    _unlockHints.emplace(components.ScriptableUnlockConditions, _hintUnlockNotationsWindow, _localization);
    _itemsSpawner.emplace(components.Camera, components.Input, components.Factory, components.RayCaster, _flipButton,
                          Notations(), components.RewardHandler, _rewardAdWindow, components.Sound, this,
                          &_itemsStandartSpawnPositions, *_unlockHints, _itemSelectionMenuList);

    ActionsMenuBase* const menus[] = {&_itemRangeActions, &_ragdollActions, &_structActions, &_itemActions};
    for (ActionsMenuBase* menu : menus) {
        menu->Construct(components.Camera, components.ActionCamera, _iconsAnimator, components.Reseizer, this);
    }
}

void HUDDestroyPresenter::OnUpdate() {
    // Empty until Contsruct has run, so earlier updates do nothing.
    if (_selectEntity) _selectEntity->Update();
}

void HUDDestroyPresenter::OnDestroy() {
    EventHUDPresenter::OnDestroy();
    _itemsMenu.Dispose();
    // The spawner goes before the reward window and the flip button it was created with. The
    // checks cover a HUD destroyed before Contsruct; the members held by value are disposed either
    // way.
    if (_itemsSpawner) _itemsSpawner->Dispose();
    _hintUnlockNotationsWindow.Dispose();
    if (_selectEntity) _selectEntity->Dispose();
    _rewardAdWindow.Dispose();
    _flipButton.Dispose();
    if (_settingWindow) _settingWindow->Dispose();
    if (_shopHUDPresenter) _shopHUDPresenter->Dispose();
}

}  // namespace sandlark::event_modes
