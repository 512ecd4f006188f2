#pragma once

#include <memory>
#include <string>

#include "engine/scene/Event.h"

namespace sandlark::core {
class IProgressService;
}

namespace sandlark::sandbox_screen {

class IShopProductView;

/// The balance of the soft currency. Every change is saved.
class IShopWallet {
public:
    virtual ~IShopWallet() = default;

    virtual int CurrencyAmount() const = 0;
    /// The one listener; it hears the balance at once and after every change.
    virtual void SetUpdateCallback(std::function<void(int)> onUpdateCallback) = 0;
    virtual void AddCurrency(int amount) = 0;
    /// More than there is is an `OutOfRangeError`.
    virtual void WithdrawCurrency(int amount) = 0;
    virtual bool IsAbleToWithdraw(int amount) const = 0;
};

/// Buys things with the soft currency. Buying what the wallet cannot pay for is an `OutOfRangeError`.
class IShopPurchase {
public:
    virtual ~IShopPurchase() = default;

    virtual void Purchase(int productCost, const Action& onBoughtCallback) = 0;
    virtual void Purchase(const IShopProductView& productView, const Action& onBoughtCallback) = 0;
    virtual bool IsAbleToPurchase(int cost) const = 0;
    virtual bool IsAbleToPurchase(const IShopProductView& productView) const = 0;
};

/// What a tile shows of its product.
class IProductData {
public:
    virtual ~IProductData() = default;

    /// The price, as it is written.
    virtual const std::string& Cost() const = 0;
    virtual bool IsBought() const = 0;
};

/// One tile of the shop window.
class IShopProductView {
public:
    virtual ~IShopProductView() = default;

    /// The callback may be empty.
    virtual void Construct(Ref<IShopPurchase> shopPurchase, const IProductData& productData,
                           Action onBoughtCallback) = 0;
    virtual void Dispose() = 0;
};

/// The shop services of a scene.
class IShopRoot {
public:
    virtual ~IShopRoot() = default;

    virtual Ref<IShopPurchase> ShopPurchase() = 0;
    virtual Ref<IShopWallet> Wallet() = 0;
    virtual void Dispose() = 0;
    virtual std::unique_ptr<IProductData> GetProductData(IShopProductView& productView,
                                                         Ref<core::IProgressService> progressService) = 0;
};

}  // namespace sandlark::sandbox_screen
