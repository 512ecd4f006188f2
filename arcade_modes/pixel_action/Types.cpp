/*
 * Hands this mode's component types to the engine's type registry in a single function, grouped as
 * the character kit, the phase, and the wallet with its rewards, ads and reports. Each type is
 * named as a template argument, so its full definition has to be included above.
 */
#include "arcade_modes/pixel_action/Types.h"

#include "arcade_modes/pixel_action/AdCover.h"
#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "arcade_modes/pixel_action/BottomBarLift.h"
#include "arcade_modes/pixel_action/ButtonShop.h"
#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/CharacterLock.h"
#include "arcade_modes/pixel_action/CharacterSkinSwitcher.h"
#include "arcade_modes/pixel_action/CharacterState.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "arcade_modes/pixel_action/DaylyReward.h"
#include "arcade_modes/pixel_action/InputSelector.h"
#include "arcade_modes/pixel_action/LevelButton.h"
#include "arcade_modes/pixel_action/LevelSwitcher.h"
#include "arcade_modes/pixel_action/MapSwetcher.h"
#include "arcade_modes/pixel_action/MeleWeapon.h"
#include "arcade_modes/pixel_action/NpcController.h"
#include "arcade_modes/pixel_action/OnlineRewarder.h"
#include "arcade_modes/pixel_action/PixelBuildingHost.h"
#include "arcade_modes/pixel_action/PixelButton.h"
#include "arcade_modes/pixel_action/PixelCharacterInputMobil.h"
#include "arcade_modes/pixel_action/PixelSceneExit.h"
#include "arcade_modes/pixel_action/PlaytimeMetric.h"
#include "arcade_modes/pixel_action/RemoteConfigManager.h"
#include "arcade_modes/pixel_action/SwitcherFase.h"
#include "arcade_modes/pixel_action/TimeReward.h"
#include "arcade_modes/pixel_action/TimerAd.h"
#include "arcade_modes/pixel_action/TutorButtonHelp.h"
#include "arcade_modes/pixel_action/WeaponCheker.h"
#include "arcade_modes/pixel_action/WeaponShotGun.h"
#include "arcade_modes/pixel_action/WebSDK.h"
#include "arcade_modes/pixel_action/kit/AnimationEventReceiver.h"
#include "arcade_modes/pixel_action/kit/CameraFollower.h"
#include "arcade_modes/pixel_action/kit/PixelCharacter.h"
#include "arcade_modes/pixel_action/kit/PixelCharacterController.h"
#include "arcade_modes/pixel_action/kit/PixelKeyboardInput.h"
#include "arcade_modes/pixel_action/kit/PixelProjectile.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::pixel_action {

// A new component needs two changes here: its header among the includes, unless an included one
// already defines it, and an `Add` line.
void RegisterTypes(TypeRegistry& types) {
    // The character kit.
    types.Add<PixelCharacterController>();
    // The same header also declares `IPixelDamageable`, which is an abstract interface and no
    // component, so it has no line here.
    types.Add<PixelCharacter>();
    types.Add<AnimationEventReceiver>();
    types.Add<PixelProjectile>();
    // `CameraFollower` has fields that are filled through `Describe`; a type without any, such as
    // `AnimationEventReceiver`, is added in just the same way.
    types.Add<CameraFollower>();
    types.Add<PixelKeyboardInput>();
    // The phase.
    types.Add<WeaponCheker>();
    types.Add<WeaponShotGun>();
    types.Add<CharacterEquper>();
    types.Add<CharacterState>();
    types.Add<MeleWeapon>();
    types.Add<LevelSwitcher>();
    types.Add<LevelButton>();
    types.Add<NpcController>();
    types.Add<PixelSceneExit>();
    types.Add<PixelBuildingHost>();
    types.Add<AdCover>();
    types.Add<CharacterSkinSwitcher>();
    // No include above bears this type's name; its definition comes in through another of the
    // headers. The same goes for `Backgroundbutton`, `OpenerButton`, `OpenedItem`,
    // `AnalyticsStub`, `OpenerButtonDayly` and `DaylyRewardCell`, so removing an include that
    // looks unused can break these lines.
    types.Add<ButtonSkin>();
    types.Add<SwitcherFase>();
    types.Add<InputSelector>();
    types.Add<PixelButton>();
    types.Add<PixelCharacterInputMobil>();
    types.Add<MapSwetcher>();
    types.Add<Backgroundbutton>();
    // An empty class still gets its line, since it is a component type like the others.
    types.Add<TutorButtonHelp>();
    types.Add<BottomBarLift>();
    // The wallet, rewards, ads and reports.
    types.Add<CoinWallet>();
    types.Add<ButtonShop>();
    types.Add<OpenerButton>();
    types.Add<OpenedItem>();
    types.Add<RemoteConfigManager>();
    types.Add<AdquornAdss>();
    types.Add<WebSDK>();
    // `TimerAd` and `WebSDK` hold references to each other, so no order of these lines could put
    // every type after the ones it refers to.
    types.Add<TimerAd>();
    types.Add<AnalyticsStub>();
    types.Add<PlaytimeMetric>();
    types.Add<OpenerButtonDayly>();
    types.Add<DaylyRewardCell>();
    types.Add<DaylyReward>();
    types.Add<OnlineRewarder>();
    types.Add<TimeReward>();
}

}  // namespace sandlark::arcade_modes::pixel_action
