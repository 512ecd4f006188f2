#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace sandlark::menu_rewards {

/// Gives up on a rewarded ad that its platform never closes.
class RewardTimeout final : public Tracked {
public:
    /// In real seconds.
    static constexpr float Time = 20;

    /// Takes the place of one that is running.
    void Start(ICoroutine& host, Action close);
    void Stop() { _current.Stop(); }

private:
    Routine Run(Action close);

    Coroutine _current;
};

}  // namespace sandlark::menu_rewards
