/*
 * Writes the wallet's balance into a text whenever it differs from the number last written.
 */
#include "menu_rewards/main_menu/BalanceView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/windows/ShopServices.h"

namespace sandlark::menu_rewards {

void BalanceView::Describe(Fields& fields) {
    FIELDS(_valueText);
}

void BalanceView::Construct(Ref<sandbox_screen::IShopWallet> wallet) {
    _wallet = Require(wallet, "wallet");
    OnUpdate();
}

void BalanceView::OnUpdate() {
    // Nothing has been shown at first, so even a balance of 0 is written once.
    if (!_wallet || _shown == _wallet->CurrencyAmount()) return;
    _shown = _wallet->CurrencyAmount();
    _valueText->SetText(std::to_string(*_shown));
}

}  // namespace sandlark::menu_rewards
