/*
 * Registers the sandbox screen's types in one flat list, one call for each type. The type is a
 * template argument, so a new entry also needs its header included above, and a misspelt name
 * fails at compile time.
 */
#include "sandbox_screen/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "sandbox_screen/CompositeRootSandbox.h"
#include "sandbox_screen/balloons/BalloonMiniGame.h"
#include "sandbox_screen/buttons/BlockedButtonKinds.h"
#include "sandbox_screen/buttons/BlockedButtonTimer.h"
#include "sandbox_screen/buttons/ButtonPresenter.h"
#include "sandbox_screen/buttons/GridTextureGenerator.h"
#include "sandbox_screen/buttons/TilePicture.h"
#include "sandbox_screen/daily_reward/DailyRewardButton.h"
#include "sandbox_screen/daily_reward/DailyRewardRoot.h"
#include "sandbox_screen/daily_reward/DailyRewardView.h"
#include "sandbox_screen/hud/HUDPresenter.h"
#include "sandbox_screen/hud/HintView.h"
#include "sandbox_screen/hud/ReseizePresenter.h"
#include "sandbox_screen/hud/SandboxDailyPresenter.h"
#include "sandbox_screen/hud/ScreenRatio.h"
#include "sandbox_screen/hud/Widgets.h"
#include "sandbox_screen/menus/ObjectSelectionMenu.h"
#include "sandbox_screen/menus/SelectionMark.h"
#include "sandbox_screen/menus/ToolsMenu.h"
#include "sandbox_screen/tutorial/HintHand.h"
#include "sandbox_screen/tutorial/SandboxTutorial.h"
#include "sandbox_screen/tutorial/tour/Tutorial.h"
#include "sandbox_screen/windows/Achievement.h"
#include "sandbox_screen/windows/EventButtonsObserver.h"
#include "sandbox_screen/windows/InterfaceWindowSwitcher.h"
#include "sandbox_screen/windows/LeaderboardHandler.h"
#include "sandbox_screen/windows/NotationsWindow.h"
#include "sandbox_screen/windows/SandboxFlappyUnlocker.h"
#include "sandbox_screen/windows/SettingWindow.h"
#include "sandbox_screen/windows/ShopHUDPresenter.h"
#include "sandbox_screen/windows/TutorialLibrary.h"

namespace sandlark::sandbox_screen {

void RegisterTypes(TypeRegistry& types) {
    // From here to UIChecker the entries run in alphabetical order; after that they are grouped by
    // feature: balloons, windows, blocked buttons and daily rewards.
    types.Add<ActionSelectionMenu>();
    // The scene root is registered like any other component, since its parts, tutorial and timer
    // are described as fields.
    types.Add<CompositeRootSandbox>();
    types.Add<EventCameraRatio>();
    types.Add<GridTextureGenerator>();
    types.Add<HUDPresenter>();
    types.Add<HintHand>();
    types.Add<HintView>();
    types.Add<InvateNewUsers>();
    types.Add<ItemsButtonPresenter>();
    types.Add<ItemsSelectionMenu>();
    types.Add<RagdollButtonPresenter>();
    types.Add<RainbowText>();
    types.Add<ReseizePresenter>();
    types.Add<ResizeButtonPresenter>();
    types.Add<SandboxTutorial>();
    types.Add<ScreenRatioCheck>();
    types.Add<ScrollRectSizeAdjust>();
    types.Add<SelectionMark>();
    types.Add<TilePicture>();
    types.Add<TimeScaleBadge>();
    types.Add<ToolsTypeButton>();
    types.Add<Tutorial>();
    types.Add<UIChecker>();
    // The balloon factory has no entry because the mini-game makes it in code. Its config is a
    // DataAsset and its spawn markers are a plain structure described within the mini-game, so
    // neither appears among these components.
    types.Add<Balloon>();
    types.Add<BalloonMiniGame>();
    types.Add<BalloonView>();
    types.Add<Achievement>();
    // Variants have entries of their own: the plain and timed event buttons here, and below them
    // the two notations windows and the two setting windows.
    types.Add<EventButton>();
    types.Add<TimedEventButton>();
    types.Add<InterfaceWindowSwitcher>();
    types.Add<InterfaceWindowSwitchTimeStopper>();
    types.Add<LeaderboardHandler>();
    types.Add<PlayerViewRawPresenter>();
    types.Add<MiniGameNotationsWindow>();
    types.Add<NotationsWindow>();
    types.Add<SandboxFlappyUnlocker>();
    types.Add<MiniGameSettingWindow>();
    types.Add<SettingWindow>();
    types.Add<Section>();
    types.Add<ShopHUDPresenter>();
    types.Add<TutorialLibrary>();
    // Blocked buttons come in pairs, one for ragdolls and one for items, across five kinds of
    // block: timer, ads, daily, roulette and achievement. A new kind used for both needs two
    // entries. The ads and achievement types are spelt Radgoll where the others have Ragdoll, and
    // the entries must match the declared names.
    types.Add<TimerBlockedRagdollButtonPresenter>();
    types.Add<TimerBlockedItemButtonPresenter>();
    types.Add<AdsBlockedRadgollButtonPresenter>();
    types.Add<AdsBlockedItemButtonPresenter>();
    types.Add<DailyBlockedRagdollButtonPresenter>();
    types.Add<DailyBlockedItemButtonPresenter>();
    types.Add<RouletteBlockedRagdollButtonPresenter>();
    types.Add<RouletteBlockedItemButtonPresenter>();
    types.Add<AchievementBlockedRadgollButtonPresenter>();
    types.Add<AchievementBlockedItemButtonPresenter>();
    types.Add<BlockedButtonTimer>();
    types.Add<DailyRewardButton>();
    types.Add<DailyRewardRoot>();
    types.Add<DailyRewardView>();
    types.Add<MenuDailyRewardView>();
    types.Add<SandboxDailyPresenter>();
}

}  // namespace sandlark::sandbox_screen
