#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Text;
}

namespace sandlark::menu_rewards {

class RouletteData;

/// Counts the cooldown down for the roulette's window, and shows what is left of it.
class RewardRouletteTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(RouletteData* rouletteData, Action startTimerAction, Action endTimerAction,
                   Ref<ICoroutine> coroutine);
    void Dispose() { _activeCoroutine.Stop(); }

    /// Starts the countdown, or with no time left reports its end. A command, which the window's data binds.
    void CheckTimer();
    /// Shows or hides the text.
    void SetActive(bool active);
    /// Whether a countdown has ended.
    bool CanSpin() const { return _canSpin; }

private:
    void StartTimer();
    Routine CountDown();
    void UpdateText();

    Ref<Text> _timerText;
    /// With slots for the minutes and the seconds.
    std::string _timerFormat = "{0}:{1}";
    float _oneSecond = 1;

    RouletteData* _rouletteData = nullptr;
    Action _startTimerAction;
    Action _endTimerAction;
    Ref<ICoroutine> _coroutine;
    Coroutine _activeCoroutine;
    bool _canSpin = false;
};

/// Counts the same cooldown down, unseen, as a field of a mode's HUD.
class MiniGameRouletteTimer final : public Tracked {
public:
    void Describe(Fields& fields);

    void Construct(Ref<ICoroutine> coroutine);
    void CheckTimer();

private:
    std::shared_ptr<RouletteData> _rouletteData;
    float _oneSecond = 1;

    Ref<ICoroutine> _coroutine;
    Coroutine _activeCoroutine;
};

}  // namespace sandlark::menu_rewards
