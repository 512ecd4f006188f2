/*
 * Turns a price or a shop tile into a withdrawal from the wallet. A tile is first delivered and
 * then paid for through the overload that takes a price, which runs the callback last, when the
 * balance is already reduced.
 */
#include "menu_rewards/shop/ShopPurchase.h"

namespace sandlark::menu_rewards {

using namespace sandbox_screen;

ShopPurchase::ShopPurchase(Ref<IShopWallet> wallet, Delivery deliver)
    : _wallet(Require(wallet, "wallet")), _deliver(std::move(deliver)) {}

void ShopPurchase::Purchase(int productCost, const Action& onBoughtCallback) {
    if (!IsAbleToPurchase(productCost)) throw OutOfRangeError("productCost");
    _wallet->WithdrawCurrency(productCost);
    if (onBoughtCallback) onBoughtCallback();
}

void ShopPurchase::Purchase(const IShopProductView& productView, const Action& onBoughtCallback) {
    // Also turns away tiles that are not soft products, so the reference cast below cannot throw.
    if (!IsAbleToPurchase(productView)) throw OutOfRangeError("productView");
    const auto& product = dynamic_cast<const IShopSoftProduct&>(productView);
    // Delivered first, so that the wallet's one save holds both the product and the payment.
    if (_deliver) _deliver(product);
    Purchase(product.Cost(), onBoughtCallback);
}

bool ShopPurchase::IsAbleToPurchase(const IShopProductView& productView) const {
    // The pointer cast gives null for another kind of tile, which then counts as not affordable.
    const auto* product = dynamic_cast<const IShopSoftProduct*>(&productView);
    return product && IsAbleToPurchase(product->Cost());
}

}  // namespace sandlark::menu_rewards
