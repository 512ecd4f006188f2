/*
 * Connects the parts of the sandbox's interface in an order set by what each one needs. Construct
 * gathers the action menus, builds the selection, then the menus and windows, and then the hints
 * and the spawner that use them. Afterwards OnUpdate drives the selection every frame, and
 * OnDestroy disposes of the parts and stops the resize loops. Some parts are handed to others
 * before their own Construct has run, so a receiver should only keep them at that point.
 */
#include "sandbox_screen/hud/HUDPresenter.h"

#include "core/save/GameData.h"
#include "core/scenes/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "sandbox_screen/ads/RouletteHooks.h"
#include "sandbox_screen/balloons/BalloonMiniGame.h"
#include "sandbox_screen/buttons/BlockedButtonKinds.h"
#include "sandbox_screen/hud/HintView.h"
#include "sandbox_screen/hud/SandboxDailyPresenter.h"
#include "sandbox_screen/menus/ObjectSelectionMenu.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "sandbox_screen/windows/SettingWindow.h"
#include "sandbox_screen/windows/ShopHUDPresenter.h"
#include "sandbox_screen/windows/TutorialLibrary.h"
#include "world/joining_tools/ToolSystem.h"

namespace sandlark::sandbox_screen {

void HUDPresenter::Describe(Fields& fields) {
    FIELDS(_handCursor, _selfCanvas, _iconsAnimator, _itemsCleaner, _languageHandler, _deleteSave, _sandboxHomeLoad);
    FIELDS(_itemsMenu, _timeMenu, _flipButton, _toolMenu, _itemsStandartSpawnPositions, _hintView);
    FIELDS(_itemRangeActions, _ragdollActions, _structActions, _itemActions, _shmotActions);
    FIELDS(_itemSelectionMenuList, _scrollRectSizeAdjusts);
    FIELDS(_settingWindow, _notationsWindow, _leaderboardHandler, _tutorLibrary, _balloonMiniGame);
    FIELDS(_hintUnlockNotationsWindow, _rewardAdWindow, _localization, _eventBanner, _dailyRewardsView);
    FIELDS(_unlockableSandboxItems, _adsBlockedItemButtonPresenters, _adsBlockedRadgollButtonPresenter);
    FIELDS(_sandboxDailyPresenter, _eventButtonsObserver, _shopHUDPresenter, _sandboxRewardRoulette);
}

void HUDPresenter::Construct(const HUDSandboxComponents& components) {
    // The bundle is filled first because the selection, the time menu and the cleaner all take it.
    // The five menus themselves are constructed only further down.
    _actionMenus.ItemRangeActions = _itemRangeActions;
    _actionMenus.RagdollActions = _ragdollActions;
    _actionMenus.StructActions = _structActions;
    _actionMenus.ItemActions = _itemActions;
    _actionMenus.ShmotActions = _shmotActions;
    _selfCanvas->SetWorldCamera(components.Camera);
    // This must be emplaced before the items menu and the cleaner are constructed, since both
    // calls dereference it, and dereferencing an empty optional is undefined.
    _selectEntity.emplace(components.Input, components.RayCaster, _itemsMenu, components.ActionCamera, _actionMenus);

    _deleteSave.Construct();
    _languageHandler.Construct();
    // The hint window passed here is itself constructed only later in this method.
    _rewardAdWindow.Construct(_hintUnlockNotationsWindow);

    _itemsMenu.Construct(_iconsAnimator, *_selectEntity);
    _leaderboardHandler->Construct(this, {});
    _settingWindow->Construct(_itemsMenu, components.Sound, components.ProgressService, components.SaveLoadService);
    _timeMenu.Construct(_iconsAnimator, _itemsMenu, _actionMenus);
    _tutorLibrary->Construct(_itemsMenu, _timeMenu);

    _flipButton.Construct(_itemsMenu);
    _sandboxHomeLoad.Construct(components.SceneLoader, _timeMenu);
    _itemsCleaner.Construct(_iconsAnimator, components.ItemsContainer, *_selectEntity, _actionMenus);
    _itemsStandartSpawnPositions.Construct();

    _hintUnlockNotationsWindow.Construct(this, components.SceneLoader);
    // The spawner's constructor dereferences the hints, so they have to be emplaced before it.
    _unlockHints.emplace(components.ScriptableUnlockConditions, _hintUnlockNotationsWindow, _localization);
    _itemsSpawner.emplace(components.Camera, components.Input, components.Factory, components.RayCaster, _flipButton,
                          NotationsWindow(), components.RewardHandler, _rewardAdWindow, components.Sound, this,
                          &_itemsStandartSpawnPositions, *_unlockHints, _itemSelectionMenuList);
    // The selection was built before the spawner existed, so it gets the spawner now. The pointer
    // leads into this object's own optional; emplacing or resetting _itemsSpawner later would
    // leave the selection with a stale one.
    _selectEntity->SetPlacement(&*_itemsSpawner);

    // The menus differ in type but share a base, so one loop gives all five the same services.
    ActionsMenuBase* const menus[] = {&_itemRangeActions, &_ragdollActions, &_structActions, &_itemActions,
                                      &_shmotActions};
    for (ActionsMenuBase* menu : menus) {
        menu->Construct(components.Camera, components.ActionCamera, _iconsAnimator, components.Reseizer, this);
    }
    _toolMenu.Construct(components.ObjectHandler, _iconsAnimator, components.ToolSystem);

    // The game data must already hold its SandboxData, because a pointer to its contents is taken
    // here.
    _balloonMiniGame->Construct(components.SaveLoadService, &*components.GameData->SandboxData, components.MapScroller,
                                _hintUnlockNotationsWindow);
    // This presenter runs both resize coroutines, one for each panel.
    _eventBannerWindowResize.emplace(this, _eventBanner).StartResize();
    _dailyRewardsWindowResize.emplace(this, _dailyRewardsView).StartResize();
    _hintView->Construct(components.Input);
}

void HUDPresenter::AdjustScrollRects() {
    for (const Ref<ScrollRectSizeAdjust>& adjust : _scrollRectSizeAdjusts) adjust->UpdateContainerSize();
}

Ref<INotationsWindow> HUDPresenter::NotationsWindow() {
    return _notationsWindow;
}

Ref<IRouletteADRetarder> HUDPresenter::RouletteADRetarder() {
    // The roulette is held as a plain Component, so its interface has to be reached by a cast.
    return _sandboxRewardRoulette.Cast<IRouletteADRetarder>();
}

void HUDPresenter::OnUpdate() {
    // The selection is empty until Construct has run, and a frame before that does nothing here.
    if (_selectEntity) _selectEntity->Update();
}

// The checks cover what Construct emplaces and the parts that a scene may leave out. Disposing
// does not empty the optionals, so the pointer from the selection to the spawner still leads to an
// object when the selection is disposed of further down.
void HUDPresenter::OnDestroy() {
    _itemsMenu.Dispose();
    if (_itemsSpawner) _itemsSpawner->Dispose();
    _settingWindow->Dispose();
    _leaderboardHandler->Dispose();
    _sandboxHomeLoad.Dispose();
    _rewardAdWindow.Dispose();
    _languageHandler.Dispose();
    _hintUnlockNotationsWindow.Dispose();
    _flipButton.Dispose();
    _toolMenu.Dispose();
    if (_sandboxDailyPresenter) _sandboxDailyPresenter->Dispose();
    _eventButtonsObserver.Dispose();
    // The resize loops have no end of their own, so they are stopped here.
    if (_eventBannerWindowResize) _eventBannerWindowResize->StopResize();
    if (_dailyRewardsWindowResize) _dailyRewardsWindowResize->StopResize();
    if (_selectEntity) _selectEntity->Dispose();
    if (_shopHUDPresenter) _shopHUDPresenter->Dispose();
}

}  // namespace sandlark::sandbox_screen
