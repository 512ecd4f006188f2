#pragma once

#include "engine/scene/Component.h"
#include "menu_rewards/shop/ShopPurchase.h"
#include "menu_rewards/shop/Unlockable.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Text;
}  // namespace sandlark

namespace sandlark::menu_rewards {

/// One tile of the shop: a price on a button, until it is bought.
class ShopProductView : public Component, public sandbox_screen::IShopProductView {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<sandbox_screen::IShopPurchase> shopPurchase, const sandbox_screen::IProductData& productData,
                   Action onBoughtCallback) override;
    void Dispose() override;

protected:
    virtual void OnBoughtCallback();
    virtual void OnPurchaseButtonClick() = 0;

    Ref<sandbox_screen::IShopPurchase> ShopPurchase;

private:
    /// Greys the button while the balance is too low.
    void OnUpdate() override;
    void ShowBought();

    Ref<Button> _purchaseButton;
    Ref<Text> _priceText;
    Ref<CanvasGroup> _boughtCanvas;

    Action _onBoughtCallback;
    bool _isOnSale = false;
};

/// A tile that sells one ragdoll or item for points.
class ShopSoftProductView final : public ShopProductView, public IShopSoftProduct {
public:
    void Describe(Fields& fields) override;

    int Cost() const override { return _cost; }
    std::string_view ProductName() const override { return _product.Name(); }

private:
    void OnPurchaseButtonClick() override;

    int _cost = 0;
    Unlockable _product;
};

}  // namespace sandlark::menu_rewards
