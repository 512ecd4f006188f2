#include "arcade_modes/pixel_action/Types.h"

#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "arcade_modes/pixel_action/ButtonShop.h"
#include "arcade_modes/pixel_action/CharacterLock.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "arcade_modes/pixel_action/DaylyReward.h"
#include "arcade_modes/pixel_action/OnlineRewarder.h"
#include "arcade_modes/pixel_action/PlaytimeMetric.h"
#include "arcade_modes/pixel_action/RemoteConfigManager.h"
#include "arcade_modes/pixel_action/TimeReward.h"
#include "arcade_modes/pixel_action/TimerAd.h"
#include "arcade_modes/pixel_action/WebSDK.h"
#include "engine/scene/TypeRegistry.h"

namespace sandlark::arcade_modes::pixel_action {

void RegisterTypes(TypeRegistry& types) {
    types.Add<CoinWallet>();
    types.Add<ButtonShop>();
    types.Add<OpenerButton>();
    types.Add<OpenedItem>();
    types.Add<RemoteConfigManager>();
    types.Add<AdquornAdss>();
    types.Add<WebSDK>();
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
