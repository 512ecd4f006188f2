#include "menu_rewards/Types.h"

#include "engine/scene/TypeRegistry.h"
#include "menu_rewards/ads/AdsPresenter.h"
#include "menu_rewards/ads/MiniGameAdsPresenter.h"
#include "menu_rewards/main_menu/MainMenuPresenter.h"

namespace sandlark::menu_rewards {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AdsPresenter>();
    types.Add<MiniGameAdsPresenter>();
    types.Add<MainMenuPresenter>();
}

}  // namespace sandlark::menu_rewards
