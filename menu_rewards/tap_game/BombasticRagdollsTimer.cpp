/*
 * Counts down frame by frame in a coroutine that the host runs, and sets the ended flag that the
 * game's spawn loop watches.
 */
#include "menu_rewards/tap_game/BombasticRagdollsTimer.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace sandlark::menu_rewards {

void BombasticRagdollsTimer::Describe(Fields& fields) {
    FIELDS(_timerText, _delayBeforeAD);
}

void BombasticRagdollsTimer::StartTimer(float miniGameTime) {
    const float seconds = miniGameTime == 0 ? _delayBeforeAD : miniGameTime;
    // May still be set from the last run, so it is cleared before the new countdown begins.
    _timerEnded = false;
    _timerText->SetText(fmt::format("{}", seconds));
    _coroutine->StartCoroutine(CountDown(seconds));
}

Routine BombasticRagdollsTimer::CountDown(float remaining) {
    while (remaining > 0) {
        co_await NextFrame();
        // A paused frame takes no time off, but the loop keeps waking to notice when the pause is
        // over.
        if (IsPaused) continue;
        remaining -= Time::Delta();
        // The cast drops the fraction: 2.9 seconds show as 2, and the last second shows as 0.
        _timerText->SetText(std::to_string(static_cast<int>(remaining)));
    }
    _timerEnded = true;
}

}  // namespace sandlark::menu_rewards
