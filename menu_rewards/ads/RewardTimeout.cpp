/*
 * Runs one countdown at a time and then calls the close action.
 */
#include "menu_rewards/ads/RewardTimeout.h"

#include "engine/scene/Log.h"

namespace sandlark::menu_rewards {

void RewardTimeout::Start(ICoroutine& host, Action close) {
    // Keeps the earlier countdown's close action from running later.
    Stop();
    _current = host.StartCoroutine(Run(std::move(close)));
}

Routine RewardTimeout::Run(Action close) {
    co_await RealSeconds(Time);
    close();
    Log::Info("Reward error");
}

}  // namespace sandlark::menu_rewards
