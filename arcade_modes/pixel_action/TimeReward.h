#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Image;
class Text;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class AdquornAdss;
class CoinWallet;
class RemoteConfigManager;

/// An offer that pops up every so often for a short while: coins, or gems on the 2nd, 5th, 10th and 20th offer,
/// for a rewarded ad, times the remote multiplier.
class TimeReward final : public Component {
public:
    static constexpr const char* CountKey = "CountShow";

    void Describe(Fields& fields) override;

    /// Take the coin offer, or the gem offer, for an ad.
    void GetReward();
    void GetGemReward();
    /// Hides both offers.
    void CloseButton();

    static bool IsGemOffer(int count);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOffer();
    Routine HideLater();
    /// The amount of an offer, as the multiplier makes it.
    int Multiplied(int count) const;

    Ref<RemoteConfigManager> _remoteConfigManager;
    Ref<AdquornAdss> _ads;
    int _rewardCount = 0;
    int _rewardGemCount = 0;
    /// Seconds between offers, and how long each stays; the second is the shorter.
    float _timeDelay = 60;
    Ref<SceneObject> _buttonReward;
    Ref<SceneObject> _buttonRewardGem;
    Ref<Image> _imageCounter;
    Ref<Image> _imageGemCounter;
    float _speedFill = 10;
    Ref<CoinWallet> _wallet;
    Ref<Text> _cointText;
    Ref<Text> _gemText;

    float _currentTime = 0;
    int _countShow = 0;
    Coroutine _hide;
};

}  // namespace sandlark::arcade_modes::pixel_action
