/*
 * Counts the cooldown kept in RouletteData down, once with a text and callbacks and once unseen.
 * Both timers run the same coroutine, which writes the remaining seconds straight into the data,
 * so the data always holds the current state. CheckTimer is the entry to either countdown, and
 * Construct has to come before it.
 */
#include "menu_rewards/roulette/RouletteTimers.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "menu_rewards/roulette/RouletteData.h"

namespace sandlark::menu_rewards {
namespace {

/// Takes `step` seconds off the cooldown, at once and then after each step of game time. `onStep` may be empty.
Routine RunCooldown(RouletteData* data, float step, Action onStep) {
    // The time is read afresh on each pass, so a cut made elsewhere between two steps shortens the
    // count. From 2.5 with a step of 1 it goes to 1.5, 0.5 and -0.5, and ends three seconds after
    // the start.
    while (data->RouletteTimer > 0) {
        data->RouletteTimer -= step;
        if (onStep) onStep();
        co_await Seconds(step);
    }
}

}  // namespace

void RewardRouletteTimer::Describe(Fields& fields) {
    FIELDS(_timerText, _timerFormat, _oneSecond);
    COMMAND(CheckTimer);
}

void RewardRouletteTimer::Construct(RouletteData* rouletteData, Action startTimerAction, Action endTimerAction,
                                    Ref<ICoroutine> coroutine) {
    _rouletteData = &Require(rouletteData, "rouletteData");
    _startTimerAction = Require(std::move(startTimerAction), "startTimerAction");
    _endTimerAction = Require(std::move(endTimerAction), "endTimerAction");
    _coroutine = Require(coroutine, "coroutine");
}

void RewardRouletteTimer::CheckTimer() {
    // A second countdown over the same data would take the time off twice as fast.
    if (_activeCoroutine.IsRunning()) return;
    Require(_rouletteData, "rouletteData").RouletteTimer > 0 ? StartTimer() : _endTimerAction();
}

void RewardRouletteTimer::SetActive(bool active) {
    _timerText->Object().SetActive(active);
}

void RewardRouletteTimer::StartTimer() {
    _canSpin = false;
    UpdateText();
    Object().SetActive(true);
    _startTimerAction();
    _activeCoroutine = _coroutine->StartCoroutine(CountDown());
}

Routine RewardRouletteTimer::CountDown() {
    const Routine cooldown = RunCooldown(_rouletteData, _oneSecond, [this] { UpdateText(); });
    co_await cooldown;
    Object().SetActive(false);
    // Set before the end action, so that the callback already sees CanSpin() as true.
    _canSpin = true;
    _endTimerAction();
}

void RewardRouletteTimer::UpdateText() {
    constexpr int Minute = 60;
    const auto twoDigits = [](int value) { return fmt::format("{:02}", value); };
    // The cast drops the fraction: 125.9 gives "02" and "05", and a last value of -0.5 gives
    // zeros.
    const auto seconds = static_cast<int>(_rouletteData->RouletteTimer);
    _timerText->SetText(
        fmt::format(fmt::runtime(_timerFormat), twoDigits(seconds / Minute), twoDigits(seconds % Minute)));
}

void MiniGameRouletteTimer::Describe(Fields& fields) {
    FIELDS(_rouletteData, _oneSecond);
}

void MiniGameRouletteTimer::Construct(Ref<ICoroutine> coroutine) {
    _coroutine = Require(coroutine, "coroutine");
    CheckTimer();
}

void MiniGameRouletteTimer::CheckTimer() {
    if (_activeCoroutine.IsRunning()) return;
    RouletteData& data = Require(_rouletteData.get(), "rouletteData");
    _activeCoroutine = _coroutine->StartCoroutine(RunCooldown(&data, _oneSecond, {}));
}

}  // namespace sandlark::menu_rewards
