#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::menu_rewards {

/// Counts a run down in game time, and shows the whole seconds that are left.
class BombasticRagdollsTimer final : public Tracked {
public:
    void Describe(Fields& fields);
    void Construct(Ref<ICoroutine> coroutine) { _coroutine = Require(coroutine, "coroutine"); }

    /// 0 stands for the usual length.
    void StartTimer(float miniGameTime);
    bool TimerEnded() const { return _timerEnded; }
    void SetTimerEnded(bool ended) { _timerEnded = ended; }

    /// Holds the countdown, and with it the spawning.
    bool IsPaused = false;

private:
    Routine CountDown(float remaining);

    Ref<Text> _timerText;
    /// The usual length of a run, in seconds.
    float _delayBeforeAD = 11;

    Ref<ICoroutine> _coroutine;
    bool _timerEnded = false;
};

}  // namespace sandlark::menu_rewards
