/*
 * Runs a calendar of daily rewards on the date that a web server sends in its answer's header.
 * Initialize asks for the time and either loads the calendar or leaves a retry loop waiting to
 * call it again. LoadCalendar compares that date with the stored one, lays out the cells and
 * starts the countdown, which ends by showing the claim button. GetReward pays the cell behind
 * that button and stores the next place. `_currentReward` and `_currentTime` are shared by these
 * steps, so the countdown can be stopped and resumed by the connection watch.
 */
#include "arcade_modes/pixel_action/DaylyReward.h"

#include <fmt/format.h>

#include "arcade_modes/pixel_action/CharacterLock.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Date.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {
namespace {

// The date of the last visit and the calendar's place, by the server's clock.
constexpr const char* YearKey = "YearDayly";
constexpr const char* MonthKey = "MonthDayly";
constexpr const char* DayKey = "DayDayly";
// Index of the next cell to claim, from 0; CellCount means that the whole calendar is claimed.
constexpr const char* CellKey = "CurrentRewarDay";
// 1 once a cell has been claimed on the stored date, 0 again when a new day is seen.
constexpr const char* ClaimedKey = "IsRewarDayGet";

struct CalendarDate {
    int year;
    int month;
    int day;
};

// Reads fixed columns, so the text must begin like "2024-08-09": year at 0, month at 5, day at 8.
// `std::stoi` throws if a part does not start with a number.
CalendarDate DateOf(int64_t unixTime) {
    const std::string text = Date::FromUnixTime(unixTime).ToText();
    return {std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
}

// Gives an empty reference for an index outside the list, so a list in the scene may be shorter
// than the calendar as long as callers test the result.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : Ref<T>();
}

void SetShown(const std::vector<Ref<SceneObject>>& list, int index, bool shown) {
    if (const Ref<SceneObject> object = At(list, index)) object->SetActive(shown);
}

}  // namespace

void OpenerButtonDayly::Describe(Fields& fields) {
    FIELDS(_indexOpenImage, _character);
}

// With nothing stored the character stays hidden; any value but 0 shows it.
void OpenerButtonDayly::OnCreate() {
    _isOpen = Platform::Store().GetInt(OpenedKey(_indexOpenImage), 0);
    _character->SetActive(_isOpen != 0);
}

void OpenerButtonDayly::OpenItem() {
    _isOpen = 1;
    Platform::Store().SetInt(OpenedKey(_indexOpenImage), _isOpen, true);
    _character->SetActive(true);
}

void DaylyRewardCell::Describe(Fields& fields) {
    FIELDS(_characters, _coinWallet, _countCoin, _countGem);
}

// Keeps no record of having paid: a second call adds the coins and gems again.
// DaylyReward::GetReward is what limits it to one call per claim.
void DaylyRewardCell::GetReward() {
    for (const Ref<OpenerButtonDayly>& character : _characters) character->OpenItem();
    _coinWallet->AddCoin(_countCoin);
    _coinWallet->AddGem(_countGem);
}

void DaylyReward::Describe(Fields& fields) {
    FIELDS(_buttonDayly, _buttonsLock, _buttonsTime, _buttonsUnlock, _imageGet, _textTimer, _textDayTimer, _cell,
           _timeUnlock, _timeMultiplier, _hand, _noInternetWarning);
    COMMAND(GetReward);
}

void DaylyReward::OnStart() {
    StartCoroutine(Initialize());
}

Routine DaylyReward::Initialize() {
    // After a success the flag stays set, so the calendar is loaded and the connection watch
    // started only once.
    if (_isInitRunning) co_return;
    _isInitRunning = true;
    co_await RequestTime();
    if (_serverTimeReceived) {
        _noInternetWarning->SetActive(false);
        LoadCalendar();
        StartCoroutine(WatchConnection());
        co_return;
    }
    Log::Warning("Серверное время не получено. Заблокируй награды или покажи сообщение.");
    _noInternetWarning->SetActive(true);
    // Must be cleared before the retry loop runs, because that loop calls Initialize, which would
    // otherwise return at once.
    _isInitRunning = false;
    StartCoroutine(RetryLoop());
}

// Reports success only through `_serverTimeReceived`; on each failing path it logs, leaves the
// flag false and lets Initialize decide what follows.
Routine DaylyReward::RequestTime() {
    if (!Network::IsReachable()) {
        Log::Warning("Нет подключения к интернету. Серверное время не получено.");
        co_return;
    }
    // Shared with the answer, which may come after this routine has ended.
    const auto answer = std::make_shared<std::optional<WebResponse>>();
    Platform::Web().Head(PlatformSettings::Current().serverTimeAddress, TimeoutSeconds, this,
                         [answer](WebResponse response) { *answer = std::move(response); });
    while (!answer->has_value()) co_await NextFrame();

    const WebResponse& response = **answer;
    if (!response.Succeeded()) {
        Log::Warning("Не удалось получить время с сервера. Ошибка: " + response.error);
        co_return;
    }
    const std::string date = response.Header("date");
    if (date.empty()) {
        Log::Warning("Сервер ответил, но заголовок времени пустой.");
        co_return;
    }
    // A date that cannot be read fails like a request that found no server.
    const std::optional<int64_t> time = HttpDate::Parse(date);
    if (!time) {
        Log::Warning("Не удалось получить время с сервера. Ошибка: unreadable date \"" + date + "\"");
        co_return;
    }
    _currentTimeData = *time;
    _serverTimeReceived = true;
    Log::Info("Server Time: " + Date::FromUnixTime(*time).ToText());
}

// Hands over to Initialize and ends. If that attempt fails too, Initialize starts a new loop, so
// there are never two at work and attempts stay at least RetrySeconds apart.
Routine DaylyReward::RetryLoop() {
    while (!_serverTimeReceived) {
        co_await Seconds(RetrySeconds);
        if (Network::IsReachable()) {
            Log::Info("Пробуем снова получить время с сервера...");
            StartCoroutine(Initialize());
            co_return;
        }
    }
}

Routine DaylyReward::WatchConnection() {
    bool reachable = Network::IsReachable();
    while (true) {
        co_await Seconds(RetrySeconds);
        const bool now = Network::IsReachable();
        // Only a change of state matters; without this the warning and the countdown would be
        // handled again at every check.
        if (now == reachable) continue;
        reachable = now;
        if (now) {
            Log::Info("Интернет восстановлен");
            _noInternetWarning->SetActive(false);
            // A countdown that has run out leaves `_currentTime` at 0 or below, so a returning
            // network neither repeats it nor brings back a claimed button.
            if (_currentTime > 0 && !_countdown.IsRunning()) _countdown = StartCoroutine(Countdown());
        } else {
            Log::Warning("Интернет пропал");
            _noInternetWarning->SetActive(true);
            _countdown.Stop();
        }
    }
}

void DaylyReward::LoadCalendar() {
    IPublishingStore& store = Platform::Store();
    const CalendarDate last{store.GetInt(YearKey, 2024), store.GetInt(MonthKey, 8), store.GetInt(DayKey, 9)};
    _currentReward = store.GetInt(CellKey, 0);
    // A stored place that no calendar has is read as its start.
    if (_currentReward < 0 || _currentReward > CellCount) _currentReward = 0;
    _isGet = store.GetInt(ClaimedKey, 0);
    // Nothing is left to claim, so the entry button is hidden and no date is stored.
    if (_currentReward >= CellCount) {
        _buttonDayly->SetActive(false);
        return;
    }
    ShowClaimed(_currentReward);

    // The year is not compared: a visit on the same day a year later continues the day.
    const CalendarDate today = DateOf(_currentTimeData);
    const bool newDay = today.day != last.day || today.month != last.month;
    if (newDay) {
        _isGet = 0;
        store.SetInt(ClaimedKey, _isGet, true);
        SetShown(_imageGet, _currentReward, false);
    } else if (_isGet == 1 && _currentReward > 0) {
        // GetReward has already stored the next place, so on the same day it is stepped back to
        // the claimed cell. With cell 3 claimed today the store holds 4; going back to 3 locks
        // cell 4 as one day ahead, and no countdown starts. On the next day 4 is kept and its
        // countdown runs.
        --_currentReward;
    }
    store.SetInt(YearKey, today.year, true);
    store.SetInt(MonthKey, today.month, true);
    store.SetInt(DayKey, today.day, true);

    // Clears the state set up in the scene first, since below only the locks of later cells and
    // the timer of the current one are turned on.
    for (int cell = 0; cell < CellCount; ++cell) {
        SetShown(_buttonsLock, cell, false);
        SetShown(_buttonsTime, cell, false);
        SetShown(_buttonsUnlock, cell, false);
    }
    for (int cell = _currentReward + 1; cell < static_cast<int>(_buttonsUnlock.size()); ++cell) {
        SetShown(_buttonsLock, cell, true);
        const int daysAhead = cell - _currentReward;
        if (const Ref<Text> label = At(_textDayTimer, cell); label && daysAhead <= CellCount) {
            label->SetText(DayLabel(daysAhead));
        }
    }
    // The seconds left are not stored, so every load before the claim starts the countdown from
    // its full length. With `_timeUnlock` 30 and `_timeMultiplier` 10, cell 3 waits 30 + 10 * 3 =
    // 60 seconds.
    if (_isGet == 0) {
        SetShown(_buttonsTime, _currentReward, true);
        _currentTime = _timeUnlock + _timeMultiplier * static_cast<float>(_currentReward);
        _countdown = StartCoroutine(Countdown());
    }
}

// Picks the Russian plural: 2 to 4 take "дня", 5 and above "дней". That holds up to 20, beyond the
// CellCount limit that LoadCalendar puts on its labels; 21 would need another form.
std::string DaylyReward::DayLabel(int daysAhead) const {
    if (daysAhead == 1) return Localization::Translate("Завтра");
    return fmt::format("{} {} {}", Localization::Translate("Осталось"), daysAhead,
                       Localization::Translate(daysAhead <= 4 ? "дня" : "дней"));
}

Routine DaylyReward::Countdown() {
    // Goes on from the seconds left, so that it can be stopped and started again.
    while (_currentTime > 0) {
        // Fractions are cut off: 90.5 shows as 01:30. A starting time of 0 or less skips the loop
        // and opens the cell at once.
        const auto seconds = static_cast<int>(_currentTime);
        if (const Ref<Text> text = At(_textTimer, _currentReward)) {
            text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        }
        co_await Seconds(1);
        // Taken off only after the wait, so a countdown stopped in the middle of a second repeats
        // that second when it resumes.
        _currentTime -= 1;
    }
    _hand->SetActive(true);
    SetShown(_buttonsTime, _currentReward, false);
    SetShown(_buttonsUnlock, _currentReward, true);
}

void DaylyReward::GetReward() {
    // Only through today's claim button, once.
    const Ref<SceneObject> claim = At(_buttonsUnlock, _currentReward);
    if (!claim || !claim->IsActiveSelf()) return;
    _hand->SetActive(false);
    _isGet = 1;
    // Hiding the button closes the check above, so a second call pays nothing. The cell must be
    // paid before `_currentReward` moves on, or the next day's reward would be given.
    SetShown(_buttonsUnlock, _currentReward, false);
    if (const Ref<DaylyRewardCell> cell = At(_cell, _currentReward)) cell->GetReward();
    ++_currentReward;
    ShowClaimed(_currentReward);
    Platform::Store().SetInt(CellKey, _currentReward, true);
    Platform::Store().SetInt(ClaimedKey, _isGet, true);
}

void DaylyReward::ShowClaimed(int index) {
    for (int cell = 0; cell < index; ++cell) SetShown(_imageGet, cell, true);
}

}  // namespace sandlark::arcade_modes::pixel_action
