#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

class WebSDK;

/// The two seconds of warning before a paced interstitial, counted in real time whatever the game's time scale.
class TimerAd final : public Component {
public:
    static constexpr float CountdownSeconds = 2;
    static constexpr const char* Phrase = "Реклама через";

    void Describe(Fields& fields) override;

    /// Starts the countdown, unless it is under way.
    void ActivationTimer();
    Routine StartTimer();

private:
    void SetCount(int seconds);

    Ref<Text> _text;
    Ref<WebSDK> _webSDK;
    Ref<SceneObject> _panel;

    Coroutine adCoroutine;
};

}  // namespace sandlark::arcade_modes::pixel_action
