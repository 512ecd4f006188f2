/*
 * Declares what a scene needs to sell things: one wallet, one purchase service that draws on it,
 * and the price and state of a product for its tile. The root owns both services, so it has to
 * outlive whoever uses them.
 */
#pragma once

#include "menu_rewards/shop/ShopPurchase.h"
#include "menu_rewards/shop/ShopWallet.h"

namespace sandlark::menu_rewards {

class ProductData final : public sandbox_screen::IProductData {
public:
    ProductData(std::string productCost, bool isBought);

    const std::string& Cost() const override { return _cost; }
    bool IsBought() const override { return _isBought; }

private:
    std::string _cost;
    // Taken when the object is made; a later purchase does not change it.
    bool _isBought;
};

/// A scene's wallet and purchase service. What is bought goes into the record's unlocked names.
class ShopRoot final : public Tracked, public sandbox_screen::IShopRoot {
public:
    ShopRoot(Ref<core::IProgressService> progressService, Ref<core::ISaveLoadService> saveLoadService);

    Ref<sandbox_screen::IShopPurchase> ShopPurchase() override { return _shopPurchase; }
    Ref<sandbox_screen::IShopWallet> Wallet() override { return _wallet; }
    void Dispose() override {}
    std::unique_ptr<sandbox_screen::IProductData> GetProductData(sandbox_screen::IShopProductView& productView,
                                                                 Ref<core::IProgressService> progressService) override;

private:
    // Declared before _shopPurchase, since members are built in this order and the purchase
    // service is given the wallet.
    ShopWallet _wallet;
    // The qualified name is needed because the method ShopPurchase hides the type here.
    menu_rewards::ShopPurchase _shopPurchase;
};

}  // namespace sandlark::menu_rewards
