/*
 * Shows a panel that counts down and then has `WebSDK::OpenIter` open the ad. The handle in
 * `adCoroutine` marks a countdown under way and is emptied at its end, so that the next one can
 * start.
 */
#include "arcade_modes/pixel_action/TimerAd.h"

#include <fmt/format.h>

#include <cmath>

#include "arcade_modes/pixel_action/WebSDK.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {

void TimerAd::Describe(Fields& fields) {
    FIELDS(_text, _webSDK, _panel);
}

void TimerAd::ActivationTimer() {
    if (adCoroutine.IsRunning()) return;
    _panel->SetActive(true);
    SetCount(static_cast<int>(CountdownSeconds));
    adCoroutine = StartCoroutine(StartTimer());
}

Routine TimerAd::StartTimer() {
    const float countdown = CountdownSeconds;
    float elapsed = 0;
    while (true) {
        // Rounding up shows 2 at 0.4 seconds (1.6 left) and 1 at 1.2 seconds (0.8 left). The loop
        // ends before it could show 0.
        SetCount(static_cast<int>(std::ceil(countdown - elapsed)));
        elapsed += Time::RealDelta();
        if (elapsed >= countdown) break;
        co_await NextFrame();
    }
    _webSDK->OpenIter();
    adCoroutine = {};
    _panel->SetActive(false);
}

void TimerAd::SetCount(int seconds) {
    _text->SetText(fmt::format("{}\n{}...", Localization::Translate(Phrase), seconds));
}

}  // namespace sandlark::arcade_modes::pixel_action
