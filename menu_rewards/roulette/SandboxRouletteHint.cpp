/*
 * Shows and hides a reminder in a loop run by one coroutine. StartWaiting replaces that coroutine
 * and sets its first delay; later rounds use the configured one. Hide does not stop it but changes
 * the fields it reads, so it leaves by itself.
 */
#include "menu_rewards/roulette/SandboxRouletteHint.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu_rewards/roulette/RouletteData.h"

namespace sandlark::menu_rewards {

using namespace core;

void SandboxRouletteHint::Describe(Fields& fields) {
    FIELDS(_openButton, _hintButtonView, _delayBeforeShowHint, _hideHintDelay);
}

void SandboxRouletteHint::Construct(Ref<ICoroutine> coroutine, const RouletteData* rouletteData) {
    _coroutine = Require(coroutine, "coroutine");
    const float cooldown = Require(rouletteData, "rouletteData").RouletteTimer;
    _openButton->Clicked.Add(this, &SandboxRouletteHint::Hide);
    StartWaiting(cooldown);
}

// Pressed while the hint shows, this ends it on the next frame. Pressed during the wait, it lets
// the wait run out, and the hint is then enabled and disabled within one frame.
void SandboxRouletteHint::Hide() {
    _closeImmediately = true;
    _lastHideHintDelay = 0;
}

void SandboxRouletteHint::StartWaiting(float seconds) {
    _current.Stop();
    _lastDelayBeforeShowHint = seconds;
    _current = _coroutine->StartCoroutine(Remind());
}

Routine SandboxRouletteHint::Remind() {
    _closeImmediately = false;
    while (!_closeImmediately) {
        // Set before the wait, not after it, or the zero that Hide writes during the wait would be
        // lost.
        _lastHideHintDelay = _hideHintDelay;
        for (; _lastDelayBeforeShowHint > 0; _lastDelayBeforeShowHint -= Time::Delta()) co_await NextFrame();
        ExtentionsCanvases::EnableGroup(_hintButtonView);
        for (; _lastHideHintDelay > 0; _lastHideHintDelay -= Time::Delta()) co_await NextFrame();
        ExtentionsCanvases::DisableGroup(_hintButtonView);
        _lastDelayBeforeShowHint = _delayBeforeShowHint;
    }
}

}  // namespace sandlark::menu_rewards
