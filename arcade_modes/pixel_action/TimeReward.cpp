/*
 * Adds up frame time and, whenever the sum passes `_timeDelay`, moves on to the next offer, whose
 * number alone decides between coins and gems. An offer shows its button, an amount and a fill
 * that drains over `_speedFill` seconds, while a coroutine waits as long and then hides it. Taking
 * an offer hides both buttons and asks for a rewarded ad, whose callback pays the wallet.
 */
#include "arcade_modes/pixel_action/TimeReward.h"

#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "arcade_modes/pixel_action/RemoteConfigManager.h"
#include "core/helpers/SaturatingAdd.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {

void TimeReward::Describe(Fields& fields) {
    FIELDS(_remoteConfigManager, _ads, _rewardCount, _rewardGemCount, _timeDelay, _buttonReward, _buttonRewardGem,
           _imageCounter, _imageGemCounter, _speedFill, _wallet, _cointText, _gemText);
    COMMAND(GetReward);
    COMMAND(GetGemReward);
    COMMAND(CloseButton);
}

bool TimeReward::IsGemOffer(int count) {
    return count == 2 || count == 5 || count == 10 || count == 20;
}

// The count goes on from the stored one, so a gem offer comes once per store and not once per
// start: with 20 offers behind it, the component offers only coins.
void TimeReward::OnStart() {
    _countShow = Platform::Store().GetInt(CountKey, 0);
}

void TimeReward::OnUpdate() {
    _currentTime += Time::Delta();
    if (_currentTime <= _timeDelay) return;
    _currentTime = 0;
    ShowOffer();
}

int TimeReward::Multiplied(int count) const {
    // The multiplier is widened to 64 bits before the product, so that two large ints cannot
    // overflow ahead of the outer `SaturatedCount`.
    return SaturatedCount(int64_t{SaturatedCount(_remoteConfigManager->RewardWheelX())} * count);
}

void TimeReward::ShowOffer() {
    _countShow = core::SaturatingAdd(_countShow, 1);
    Platform::Store().SetInt(CountKey, _countShow, true);
    const bool gem = IsGemOffer(_countShow);
    const Ref<Text> text = gem ? _gemText : _cointText;
    const Ref<Image> fill = gem ? _imageGemCounter : _imageCounter;
    text->SetText("+" + std::to_string(Multiplied(gem ? _rewardGemCount : _rewardCount)));
    fill->SetFillAmount(1);
    Tweens::To(
        fill, "fill", [fill] { return fill->FillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); }, 0,
        _speedFill)
        .SetRealTime(false);
    (gem ? _buttonRewardGem : _buttonReward)->SetActive(true);
    // An offer that is still up makes way for the next.
    _hide.Stop();
    _hide = StartCoroutine(HideLater());
}

Routine TimeReward::HideLater() {
    co_await Seconds(_speedFill);
    CloseButton();
}

void TimeReward::CloseButton() {
    _buttonReward->SetActive(false);
    _buttonRewardGem->SetActive(false);
}

void TimeReward::GetReward() {
    CloseButton();
    _ads->ShowRewarded([self = Ref<TimeReward>(this)] {
        // The component may be gone by the time the ad ends, hence the test of `self`. The amount
        // is worked out anew here, not read from the label, and zero or less pays nothing.
        if (const int coins = self ? self->Multiplied(self->_rewardCount) : 0; coins > 0) self->_wallet->AddCoin(coins);
    });
}

void TimeReward::GetGemReward() {
    CloseButton();
    _ads->ShowRewarded([self = Ref<TimeReward>(this)] {
        if (const int gems = self ? self->Multiplied(self->_rewardGemCount) : 0; gems > 0) self->_wallet->AddGem(gems);
    });
}

}  // namespace sandlark::arcade_modes::pixel_action
