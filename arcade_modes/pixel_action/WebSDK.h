#pragma once

#include "engine/platform/Ads.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

class AdquornAdss;
class IPixelCharacterInput;
class RemoteConfigManager;
class TimerAd;

/// Paces the interstitials: after a first delay, and then once each cooldown, both from the remote configuration,
/// it counts one in when one is ready. It also speaks the player's language to the services, starts the reports
/// and reports what every ad earned.
class WebSDK final : public Component {
public:
    static constexpr const char* Currency = "USD";

    void Describe(Fields& fields) override;

    /// Takes the language that the store gives by its code.
    void CheckLang(std::string_view language);
    /// At the end of the countdown: shows the interstitial.
    void OpenIter();
    void SaveTimer() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ReportRevenue(std::string unit, AdInfo info);

    Ref<RemoteConfigManager> _remoteConfigManager;
    Ref<TimerAd> _timerAd;
    Ref<AdquornAdss> _ads;
    Ref<IPixelCharacterInput> _characterInputMobil;
    // For a language whose letters the interface font lacks; none of the game's does.
    std::string _jaFont;
    std::vector<Ref<Text>> _texts;

    /// Seconds of the cooldown under way, and of the first delay.
    float _currentTime = 0;
    float _currentFirstTime = 0;
    bool _isDelay = true;
    std::string _lang;
};

}  // namespace sandlark::arcade_modes::pixel_action
