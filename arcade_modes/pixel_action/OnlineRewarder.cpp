/*
 * Runs one countdown at a time over the steps of `_timesReward` and pays the matching entry of
 * `_countReward`. OnStart picks the step from the store, StartStep arms the timer and locks the
 * button, OnUpdate counts down and unlocks it, and ClaimReward pays, advances and calls StartStep
 * again. `isTimerRunning` tells the two states apart: counting down, or waiting for a claim. The
 * step is stored but the remaining time is not, so a restart begins the current step in full.
 */
#include "arcade_modes/pixel_action/OnlineRewarder.h"

#include <fmt/format.h>

#include <ctime>
#include <tuple>

#include "arcade_modes/pixel_action/CoinWallet.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {
namespace {

// The local date of the last start of the chain.
constexpr const char* YearKey = "Year";
constexpr const char* MonthKey = "Month";
constexpr const char* DayKey = "Day";

}  // namespace

void OnlineRewarder::Describe(Fields& fields) {
    FIELDS(_textTimer, _textGet, _timesReward, _countReward, _buttonReward, _coinWallet);
    COMMAND(ClaimReward);
}

void OnlineRewarder::OnStart() {
    IPublishingStore& store = Platform::Store();
    const std::time_t now = Time::UnixTime();
    std::tm local{};
    localtime_r(&now, &local);
    const auto today = std::make_tuple(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const auto last = std::make_tuple(store.GetInt(YearKey, 2024), store.GetInt(MonthKey, 8), store.GetInt(DayKey, 9));
    // Tuples compare the year first, then the month, then the day, so a later month wins even with
    // a smaller day. A clock set back to an earlier day does not restart the chain.
    if (today > last) {
        store.SetInt(IndexKey, 0, true);
        store.SetInt(YearKey, std::get<0>(today), true);
        store.SetInt(MonthKey, std::get<1>(today), true);
        store.SetInt(DayKey, std::get<2>(today), true);
    }
    _currentIndexReward = store.GetInt(IndexKey, 0);
    // A stored step that the chain does not have is read as its first.
    if (_currentIndexReward < 0 || static_cast<size_t>(_currentIndexReward) >= _timesReward.size()) {
        _currentIndexReward = 0;
    }
    StartStep();
}

void OnlineRewarder::StartStep() {
    if (_timesReward.empty()) return;
    timer = _timesReward[_currentIndexReward];
    isTimerRunning = true;
    _buttonReward->SetInteractable(false);
    _textTimer->Object().SetActive(true);
    _textGet->Object().SetActive(false);
}

void OnlineRewarder::OnUpdate() {
    if (!isTimerRunning) return;
    timer -= Time::Delta();
    if (timer > 0) {
        // The cast drops the fraction: 75.9 is shown as 01:15, and the last second as 00:00 while
        // the button is still locked.
        const auto seconds = static_cast<int>(timer);
        _textTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        return;
    }
    isTimerRunning = false;
    _textTimer->Object().SetActive(false);
    const size_t step = static_cast<size_t>(_currentIndexReward);
    // A step with no entry in `_countReward` shows 0, and ClaimReward pays 0 by the same test.
    _textGet->SetText("+" + std::to_string(step < _countReward.size() ? _countReward[step] : 0));
    _textGet->Object().SetActive(true);
    _buttonReward->SetInteractable(true);
}

void OnlineRewarder::ClaimReward() {
    if (isTimerRunning || _timesReward.empty()) return;
    const size_t step = static_cast<size_t>(_currentIndexReward);
    _coinWallet->AddCoin(step < _countReward.size() ? _countReward[step] : 0);
    // With three steps, index 2 goes to (2 + 1) % 3 = 0. An empty chain has already returned
    // above, so the divisor is at least 1.
    _currentIndexReward = (_currentIndexReward + 1) % static_cast<int>(_timesReward.size());
    Platform::Store().SetInt(IndexKey, _currentIndexReward, true);
    StartStep();
}

}  // namespace sandlark::arcade_modes::pixel_action
