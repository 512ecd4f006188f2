/*
 * Gives the registry the types of the ads, main menu, roulette, shop and tap game that data may
 * name. Helpers such as the ad adapters and their timers are not listed, because the presenters
 * that own them create them in code.
 */
#include "menu_rewards/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "menu_rewards/ads/AdsPresenter.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "menu_rewards/main_menu/BalanceView.h"
#include "menu_rewards/main_menu/GroupCompanion.h"
#include "menu_rewards/main_menu/MainMenuPresenter.h"
#include "menu_rewards/main_menu/ModeCard.h"
#include "menu_rewards/roulette/RewardRoulette.h"
#include "menu_rewards/roulette/RewardView.h"
#include "menu_rewards/roulette/RouletteTimers.h"
#include "menu_rewards/roulette/SandboxRewardRoulette.h"
#include "menu_rewards/shop/ShopProductView.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"
#include "menu_rewards/tap_game/BombasticRagdollGame.h"
#include "menu_rewards/tap_game/Projectile.h"

namespace sandlark::menu_rewards {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AdsPresenter>();
    // Separate from the presenter above: that one is constructed from the sandbox's ad settings,
    // this one from the notice window of the menu and the modes.
    types.Add<MiniGameAdsPresenter>();
    types.Add<MainMenuPresenter>();
    types.Add<BalanceView>();
    types.Add<GroupCompanion>();
    types.Add<ModeCard>();
    types.Add<RewardRoulette>();
    types.Add<RewardRouletteTimer>();
    types.Add<RewardView>();
    types.Add<SandboxRewardRoulette>();
    types.Add<ShopSoftProductView>();
    types.Add<BombasticRagdollGame>();
    types.Add<SandboxBombasticRagdollGame>();
    types.Add<BombasticObjectSpawnPosition>();
    types.Add<BombasticRagdollPresenter>();
    types.Add<BombasticBombPresenter>();
    types.Add<BombasticRagdollPart>();
    types.Add<BombasticBomb>();
    types.Add<Projectile>();
    types.Add<ProjectileLaunch>();
}

}  // namespace sandlark::menu_rewards
