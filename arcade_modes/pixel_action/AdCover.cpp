/*
 * Counts the ads on screen and keeps the listed components switched off from the first opening to
 * the last closing.
 */
#include "arcade_modes/pixel_action/AdCover.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"

namespace sandlark::arcade_modes::pixel_action {

void AdCover::Describe(Fields& fields) {
    FIELDS(_paused);
}

void AdCover::OnCreate() {
    IAdMediation& ads = Platform::Ads();
    ads.InterstitialDisplayed.Add(this, &AdCover::Opened);
    ads.RewardedDisplayed.Add(this, &AdCover::Opened);
    ads.InterstitialHidden.Add(this, &AdCover::Closed);
    ads.RewardedHidden.Add(this, &AdCover::Closed);
}

void AdCover::OnDestroy() {
    IAdMediation& ads = Platform::Ads();
    for (auto* event :
         {&ads.InterstitialDisplayed, &ads.RewardedDisplayed, &ads.InterstitialHidden, &ads.RewardedHidden}) {
        event->Remove(this);
    }
}

void AdCover::Opened() {
    // With two ads up the count goes 1, 2, 1, 0; only the first step records states and only the
    // last restores them.
    if (_open++ > 0) return;
    _wereEnabled.clear();
    for (const Ref<Component>& component : _paused) {
        // An empty ref still gets an entry, which keeps both lists aligned by index.
        _wereEnabled.push_back(component && component->Enabled());
        if (component) component->SetEnabled(false);
    }
}

void AdCover::Closed() {
    // A closing without an opening is ignored, so the count never goes negative.
    if (_open == 0 || --_open > 0) return;
    for (size_t index = 0; index < _paused.size() && index < _wereEnabled.size(); ++index) {
        // Components that were off before the ad stay off.
        if (_paused[index] && _wereEnabled[index]) _paused[index]->SetEnabled(true);
    }
}

}  // namespace sandlark::arcade_modes::pixel_action
