#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

class CoinWallet;

/// One character that a day of the calendar unlocks, and the picture that shows it unlocked.
class OpenerButtonDayly final : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenItem();

private:
    void OnCreate() override;

    int _indexOpenImage = 0;
    Ref<SceneObject> _character;

    int _isOpen = 0;
};

/// What one day of the calendar pays: its characters, coins and gems.
class DaylyRewardCell final : public Component {
public:
    void Describe(Fields& fields) override;

    void GetReward();

private:
    std::vector<Ref<OpenerButtonDayly>> _characters;
    Ref<CoinWallet> _coinWallet;
    int _countCoin = 0;
    int _countGem = 0;
};

/// The 14-day calendar. A day is told by a web server's date, not by the device's clock, and the next cell opens after
/// a countdown on the first visit of each new day. A missed day skips nothing. Without the server's date the calendar
/// waits behind a warning, and asks again once the network is back.
class DaylyReward final : public Component {
public:
    static constexpr int CellCount = 14;
    static constexpr float TimeoutSeconds = 3;
    /// Of the checks of the network.
    static constexpr float RetrySeconds = 5;

    void Describe(Fields& fields) override;

    /// Claims today's cell.
    void GetReward();

private:
    void OnStart() override;
    Routine Initialize();
    Routine RequestTime();
    Routine RetryLoop();
    Routine WatchConnection();
    void LoadCalendar();
    Routine Countdown();
    /// The marks of the cells before `index`.
    void ShowClaimed(int index);
    std::string DayLabel(int daysAhead) const;

    Ref<SceneObject> _buttonDayly;
    // A cell's parts, by day.
    std::vector<Ref<SceneObject>> _buttonsLock;
    std::vector<Ref<SceneObject>> _buttonsTime;
    std::vector<Ref<SceneObject>> _buttonsUnlock;
    std::vector<Ref<SceneObject>> _imageGet;
    std::vector<Ref<Text>> _textTimer;
    std::vector<Ref<Text>> _textDayTimer;
    std::vector<Ref<DaylyRewardCell>> _cell;
    /// Seconds of the first day's countdown, and what each later day adds.
    float _timeUnlock = 30;
    float _timeMultiplier = 0;
    Ref<SceneObject> _hand;
    Ref<SceneObject> _noInternetWarning;

    Coroutine _countdown;
    /// Of the server, in seconds since 1970.
    int64_t _currentTimeData = 0;
    int _currentReward = 0;
    float _currentTime = 0;
    int _isGet = 0;
    bool _serverTimeReceived = false;
    bool _isInitRunning = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
