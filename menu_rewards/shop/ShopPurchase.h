#pragma once

#include <string_view>

#include "sandbox_screen/windows/ShopServices.h"

namespace sandlark::menu_rewards {

/// A ragdoll or an item that is paid for in the soft currency.
class IShopSoftProduct {
public:
    virtual ~IShopSoftProduct() = default;

    virtual int Cost() const = 0;
    virtual std::string_view ProductName() const = 0;
};

/// Pays from the wallet. Of the shop's tiles it can buy the soft products alone.
class ShopPurchase final : public Tracked, public sandbox_screen::IShopPurchase {
public:
    /// Puts a product into the record, without saving.
    using Delivery = std::function<void(const IShopSoftProduct&)>;

    explicit ShopPurchase(Ref<sandbox_screen::IShopWallet> wallet, Delivery deliver = {});

    void Purchase(int productCost, const Action& onBoughtCallback) override;
    void Purchase(const sandbox_screen::IShopProductView& productView, const Action& onBoughtCallback) override;
    bool IsAbleToPurchase(int cost) const override { return _wallet->IsAbleToWithdraw(cost); }
    bool IsAbleToPurchase(const sandbox_screen::IShopProductView& productView) const override;

private:
    Ref<sandbox_screen::IShopWallet> _wallet;
    Delivery _deliver;
};

}  // namespace sandlark::menu_rewards
