#pragma once

#include "engine/scene/Ref.h"
#include "menu_rewards/tap_game/ILevelEnd.h"

namespace sandlark::core {
class ISoundMaster;
}

namespace sandlark::menu_rewards {
class BombasticRagdollsTimer;
}

namespace sandlark::event_modes {
class ILevelCompleteCondition;
}

namespace sandlark::event_modes::ninja {

class HeartsHandler;

/// Turns the run's misses and its end into the level's outcome: three lost hearts fail it, and a run that ends with a
/// heart left wins it. A revive gives the hearts back and lets the run go on.
class LevelEnd final : public Tracked, public menu_rewards::ILevelEnd {
public:
    static constexpr int MaxFailCount = 3;

    LevelEnd(Ref<ILevelCompleteCondition> win, Ref<ILevelCompleteCondition> fail, Ref<HeartsHandler> heart,
             Ref<menu_rewards::BombasticRagdollsTimer> timer);

    /// A heart lost; the third holds the countdown and the tossing.
    void OnFail() override;
    /// The run's countdown has ended. Later misses no longer count.
    void OnWin() override;
    /// The revive, once the frame has reset its outcome. A run that ended while the level stood failed has nothing
    /// left to play, so the revive wins it.
    void OnReward();
    /// Lets what is in the air fall without costing a heart.
    static void ResetAllRagdollPartsOnScene();
    /// For the sound of a lost heart; may be none.
    void SetSoundMaster(Ref<core::ISoundMaster> soundMaster) { _soundMaster = soundMaster; }

private:
    Ref<ILevelCompleteCondition> _win;
    Ref<ILevelCompleteCondition> _fail;
    Ref<HeartsHandler> _heart;
    int _failCounter = 0;
    int _maxFailCount = MaxFailCount;
    Ref<menu_rewards::BombasticRagdollsTimer> _timer;
    bool _isEnded = false;
    Ref<core::ISoundMaster> _soundMaster;
};

}  // namespace sandlark::event_modes::ninja
