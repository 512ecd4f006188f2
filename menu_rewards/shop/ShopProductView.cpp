/*
 * Shows a product either as bought or with a price on a live button. Construct picks the state,
 * OnUpdate keeps the button in step with the balance, and a finished purchase moves the tile to
 * bought through OnBoughtCallback. The derived tile decides what a click does.
 */
#include "menu_rewards/shop/ShopProductView.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

void ShopProductView::Describe(Fields& fields) {
    FIELDS(_purchaseButton, _priceText, _boughtCanvas);
}

void ShopProductView::Construct(Ref<IShopPurchase> shopPurchase, const IProductData& productData,
                                Action onBoughtCallback) {
    // A bought tile leaves before the shop is stored, and _isOnSale stays false so that OnUpdate
    // does not touch it.
    if (productData.IsBought()) return ShowBought();
    ExtentionsCanvases::DisableGroup(_boughtCanvas);
    ShopPurchase = Require(shopPurchase, "shopPurchase");
    _onBoughtCallback = std::move(onBoughtCallback);
    _priceText->SetText(productData.Cost());
    _purchaseButton->Clicked.Add(this, &ShopProductView::OnPurchaseButtonClick);
    _isOnSale = true;
}

void ShopProductView::Dispose() {
    _purchaseButton->Clicked.Remove(this);
    _isOnSale = false;
}

void ShopProductView::OnBoughtCallback() {
    ShowBought();
    if (_onBoughtCallback) _onBoughtCallback();
}

void ShopProductView::OnUpdate() {
    if (_isOnSale) _purchaseButton->SetInteractable(ShopPurchase->IsAbleToPurchase(*this));
}

void ShopProductView::ShowBought() {
    // Cleared as well as greying the button, or the next OnUpdate could enable it again.
    _isOnSale = false;
    ExtentionsCanvases::EnableGroup(_boughtCanvas);
    _purchaseButton->SetInteractable(false);
}

void ShopSoftProductView::Describe(Fields& fields) {
    ShopProductView::Describe(fields);
    FIELDS(_cost, _product);
}

void ShopSoftProductView::OnPurchaseButtonClick() {
    // The balance may have dropped since the last update, and Purchase throws when it is too low.
    if (ShopPurchase->IsAbleToPurchase(*this)) ShopPurchase->Purchase(*this, [this] { OnBoughtCallback(); });
}

}  // namespace sandlark::menu_rewards
