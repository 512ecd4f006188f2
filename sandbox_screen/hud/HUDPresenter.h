/*
 * Declares the object that owns or refers to every part of the sandbox's interface. Parts held by
 * value live and die with it, those behind a Ref are separate objects, and the optionals stay
 * empty until Construct has the services their constructors need. Other code reaches selected
 * parts through the getters of the interfaces it implements.
 */
#pragma once

#include <optional>

#include "sandbox_screen/buttons/RewardAdWindow.h"
#include "sandbox_screen/buttons/UnlockableSandboxItems.h"
#include "sandbox_screen/daily_reward/WindowResize.h"
#include "sandbox_screen/hud/DeleteSave.h"
#include "sandbox_screen/hud/IHUDPresenter.h"
#include "sandbox_screen/hud/ItemsSpawner.h"
#include "sandbox_screen/hud/ItemsStandartSpawnPositions.h"
#include "sandbox_screen/hud/LanguageHandler.h"
#include "sandbox_screen/hud/SandboxHomeLoad.h"
#include "sandbox_screen/hud/TimeMenu.h"
#include "sandbox_screen/hud/Widgets.h"
#include "sandbox_screen/menus/FlipButton.h"
#include "sandbox_screen/menus/IconsAnimator.h"
#include "sandbox_screen/menus/ItemActionsMenus.h"
#include "sandbox_screen/menus/ItemsCleaner.h"
#include "sandbox_screen/menus/ItemsMenu.h"
#include "sandbox_screen/menus/RagdollActionsMenu.h"
#include "sandbox_screen/menus/SelectEntity.h"
#include "sandbox_screen/menus/ToolsMenu.h"
#include "sandbox_screen/unlocks/HintUnlockNotationsWindow.h"
#include "sandbox_screen/unlocks/UnlockHints.h"
#include "sandbox_screen/windows/EventButtonsObserver.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"

namespace sandlark::sandbox_screen {

// A forward declaration is enough for these, as they are held only through Ref. A part held by
// value needs its full header above.
class AdsBlockedItemButtonPresenter;
class AdsBlockedRadgollButtonPresenter;
class BalloonMiniGame;
class HintView;
class NotationsWindow;
class SandboxDailyPresenter;
class SettingWindow;
class ShopHUDPresenter;
class TutorialLibrary;

/// Holds every part of the sandbox's interface, and connects them to one another and to the scene's services.
class HUDPresenter final : public Component, public IHUDPresenter, public IHUDAds {
public:
    void Describe(Fields& fields) override;

    // Must run before anything uses the optional members below.
    void Construct(const HUDSandboxComponents& components) override;
    // Construct does not call this; the resizing of the scroll areas is left to the caller.
    void AdjustScrollRects();

    Ref<INotationsWindow> NotationsWindow() override;
    // The menu is a member held by value, so it ceases to exist with this object, whoever still
    // holds the Ref.
    Ref<ITimeMenu> TimeMenu() override { return _timeMenu; }
    Ref<IRouletteADRetarder> RouletteADRetarder() override;
    Ref<SideBarMenuButton> ItemsSideBar() override { return _itemsMenu.SideBarMenuButton; }
    Ref<ILeaderboardHandler> LeaderboardHandler() override { return _leaderboardHandler; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    HandCursor _handCursor;
    Ref<Canvas> _selfCanvas;
    IconsAnimator _iconsAnimator;
    Ref<SettingWindow> _settingWindow;
    // The namespace is spelled out because the getter of the same name hides the class inside this
    // scope. The same goes for the leaderboard handler and the time menu.
    Ref<sandbox_screen::NotationsWindow> _notationsWindow;
    HintUnlockNotationsWindow _hintUnlockNotationsWindow;
    RewardAdWindow _rewardAdWindow;
    ItemsCleaner _itemsCleaner;
    LanguageHandler _languageHandler;
    Ref<sandbox_screen::LeaderboardHandler> _leaderboardHandler;
    DeleteSave _deleteSave;
    SandboxHomeLoad _sandboxHomeLoad;
    ItemsMenu _itemsMenu;
    sandbox_screen::TimeMenu _timeMenu;
    FlipButton _flipButton;
    Ref<TutorialLibrary> _tutorLibrary;
    std::vector<Ref<ItemsSelectionMenu>> _itemSelectionMenuList;
    ItemRangeActionsMenu _itemRangeActions;
    RagdollActionsMenu _ragdollActions;
    StructActionsMenu _structActions;
    ItemActionsMenu _itemActions;
    ShmotActionsMenu _shmotActions;
    ToolsMenu _toolMenu;
    ItemsStandartSpawnPositions _itemsStandartSpawnPositions;
    Ref<Localization> _localization;
    Ref<SceneObject> _eventBanner;
    Ref<SceneObject> _dailyRewardsView;
    Ref<BalloonMiniGame> _balloonMiniGame;
    /// The sandbox constructs none of these, and its scene may leave them out.
    UnlockableSandboxItems _unlockableSandboxItems;
    std::vector<Ref<AdsBlockedItemButtonPresenter>> _adsBlockedItemButtonPresenters;
    std::vector<Ref<AdsBlockedRadgollButtonPresenter>> _adsBlockedRadgollButtonPresenter;
    Ref<SandboxDailyPresenter> _sandboxDailyPresenter;
    // OnDestroy disposes of this one without a check, so its Dispose has to cope with never having
    // been constructed.
    SandboxEventButtonsObserver _eventButtonsObserver;
    Ref<ShopHUDPresenter> _shopHUDPresenter;
    // Kept under its base type; RouletteADRetarder casts it to the interface that callers want.
    Ref<Component> _sandboxRewardRoulette;

    Ref<HintView> _hintView;
    std::vector<Ref<ScrollRectSizeAdjust>> _scrollRectSizeAdjusts;

    // The members from here on are not listed in Describe; Construct fills them in.
    ActionsMenuData _actionMenus;
    // Members are destroyed in reverse order, so the spawner goes before the hints it was built
    // with. The selection outlives the spawner it was given, so its destructor must not use it.
    std::optional<SelectEntity> _selectEntity;
    std::optional<UnlockHints> _unlockHints;
    std::optional<ItemsSpawner> _itemsSpawner;
    // Each WindowResize looks after one panel, hence one for the banner and one for the daily
    // rewards.
    std::optional<WindowResize> _eventBannerWindowResize;
    std::optional<WindowResize> _dailyRewardsWindowResize;
};

}  // namespace sandlark::sandbox_screen
