/*
 * Puts the shop window over the HUD and takes it away again. Construct has to run first: it wires
 * the two buttons, fills the tiles and subscribes the balance label to the wallet. Show and Hide
 * then work as a pair through _activeGroupList, which covers the other groups and restores them.
 */
#include "sandbox_screen/windows/ShopHUDPresenter.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/save/ProgressService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sandbox_screen/windows/ShopServices.h"

namespace sandlark::sandbox_screen {

using namespace core;

void SoftCurrencyView::Describe(Fields& fields) {
    FIELDS(_valueText);
}

void SoftCurrencyView::UpdateValue(int value) const {
    _valueText->SetText(std::to_string(value));
}

void ShopHUDPresenter::Describe(Fields& fields) {
    FIELDS(_canvasGroup, _openButton, _closeButton, _groupsToHideList, _productList, _sectionSwitch, _softCurrencyView);
}

void ShopHUDPresenter::Construct(Ref<IShopRoot> shopRoot, Ref<IProgressService> progressService,
                                 const Action& onBoughtCallback) {
    _shopRoot = Require(shopRoot, "shopRoot");
    _openButton->Clicked.Add(this, &ShopHUDPresenter::Show);
    _closeButton->Clicked.Add(this, &ShopHUDPresenter::Hide);
    _sectionSwitch.Construct();
    for (const Ref<IShopProductView>& product : _productList) {
        // The product data is a temporary that dies with this statement, so a tile has to take
        // what it needs from it during Construct.
        product->Construct(shopRoot->ShopPurchase(), *shopRoot->GetProductData(*product, progressService),
                           onBoughtCallback);
    }
    // The lambda holds its own copy of the view, not the presenter, so updates reach the label
    // without it.
    shopRoot->Wallet()->SetUpdateCallback([view = _softCurrencyView](int value) { view.UpdateValue(value); });
}

void ShopHUDPresenter::Dispose() {
    _openButton->Clicked.Remove(this);
    _closeButton->Clicked.Remove(this);
    for (const Ref<IShopProductView>& product : _productList) product->Dispose();
}

void ShopHUDPresenter::Show() {
    _softCurrencyView.UpdateValue(_shopRoot->Wallet()->CurrencyAmount());
    _activeGroupList.Hide(_groupsToHideList, ExtentionsCanvases::Duration);
    ExtentionsCanvases::EnableGroup(_canvasGroup);
}

void ShopHUDPresenter::Hide() {
    ExtentionsCanvases::DisableGroup(_canvasGroup);
    _activeGroupList.Restore();
}

}  // namespace sandlark::sandbox_screen
