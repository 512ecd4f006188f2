/*
 * Lets a press of the button pay points for a shorter cooldown. Skip asks the shop for the
 * purchase, and OnBought, which the shop calls back, cuts the time in RouletteData, starts the
 * lock and tells the owner. The countdown runs elsewhere and works on the same field.
 */
#include "menu_rewards/roulette/TimeSkipButton.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu_rewards/roulette/RouletteData.h"
#include "sandbox_screen/windows/ShopServices.h"

namespace sandlark::menu_rewards {

void TimeSkipButton::Describe(Fields& fields) {
    FIELDS(_skipButton, _priceText, _skipCost, _timeSkipValue);
}

void TimeSkipButton::Construct(Ref<sandbox_screen::IShopPurchase> shopPurchase, RouletteData* rouletteData,
                               Ref<ICoroutine> coroutine, Action onBoughtCallback) {
    _shopPurchase = Require(shopPurchase, "shopPurchase");
    _rouletteData = &Require(rouletteData, "rouletteData");
    _coroutine = Require(coroutine, "coroutine");
    _onBoughtCallback = Require(std::move(onBoughtCallback), "onBoughtCallback");
    _skipButton->Clicked.Add(this, &TimeSkipButton::Skip);
    _priceText->SetText(std::to_string(_skipCost));
    UpdateButtonInteractable();
}

void TimeSkipButton::Dispose() {
    _skipButton->Clicked.Remove(this);
}

// Nothing here watches the balance, so this has to be called again when the balance changes.
void TimeSkipButton::UpdateButtonInteractable() {
    _skipButton->SetInteractable(!_isLocked && _shopPurchase->IsAbleToPurchase(_skipCost));
}

void TimeSkipButton::SetActive(bool active) {
    _skipButton->Object().SetActive(active);
}

void TimeSkipButton::Skip() {
    // The button is still there during the last second, when nothing is left to sell.
    if (_rouletteData->RouletteTimer > 0) _shopPurchase->Purchase(_skipCost, [this] { OnBought(); });
}

void TimeSkipButton::OnBought() {
    // The smaller value is taken so that the time stops at zero: 150 becomes 90, but 45 becomes 0
    // and not -15.
    _rouletteData->RouletteTimer -= std::min(_rouletteData->RouletteTimer, _timeSkipValue);
    _coroutine->StartCoroutine(LockForAWhile());
    _onBoughtCallback();
}

Routine TimeSkipButton::LockForAWhile() {
    _isLocked = true;
    UpdateButtonInteractable();
    co_await RealSeconds(LockTime);
    _isLocked = false;
    // Tests the price again, since the balance may have changed during the lock.
    UpdateButtonInteractable();
}

}  // namespace sandlark::menu_rewards
