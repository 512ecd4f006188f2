#pragma once

#include "engine/scene/Routine.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::menu_rewards {

class RouletteData;

/// Reminds the player of the sandbox's roulette now and then, until its button is pressed.
class SandboxRouletteHint final : public Tracked {
public:
    void Describe(Fields& fields);

    /// The first reminder comes when the cooldown is over.
    void Construct(Ref<ICoroutine> coroutine, const RouletteData* rouletteData);
    void Dispose() {}

    /// Replaces a wait that is under way.
    void StartWaitingHint() { StartWaiting(_delayBeforeShowHint); }
    void Hide();

private:
    void StartWaiting(float seconds);
    Routine Remind();

    Ref<Button> _openButton;
    Ref<CanvasGroup> _hintButtonView;
    /// In seconds of game time.
    float _delayBeforeShowHint = 180;
    float _hideHintDelay = 30;

    Ref<ICoroutine> _coroutine;
    Coroutine _current;
    /// What is left of the two delays.
    float _lastDelayBeforeShowHint = 0;
    float _lastHideHintDelay = 0;
    bool _closeImmediately = false;
};

}  // namespace sandlark::menu_rewards
