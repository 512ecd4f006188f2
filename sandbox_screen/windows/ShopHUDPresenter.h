/*
 * Declares the shop window, which can be opened through IShopView alone, and the small view that
 * writes its balance. Closing is not part of that interface and stays with the concrete presenter.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "sandbox_screen/windows/CoveredGroups.h"
#include "sandbox_screen/windows/SectionSwitch.h"

namespace sandlark {
class Text;
}

namespace sandlark::core {
class IProgressService;
}

namespace sandlark::sandbox_screen {

class IShopProductView;
class IShopRoot;

class IShopView {
public:
    virtual ~IShopView() = default;

    virtual void Show() = 0;
};

/// The balance of the soft currency, as a number.
class SoftCurrencyView {
public:
    void Describe(Fields& fields);

    // Const because the wallet's callback calls it on a copy captured by a non-mutable lambda.
    void UpdateValue(int value) const;

private:
    Ref<Text> _valueText;
};

/// The coin shop: tabs of tiles and the balance, in place of the HUD.
class ShopHUDPresenter final : public Component, public IShopView {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IShopRoot> shopRoot, Ref<core::IProgressService> progressService,
                   const Action& onBoughtCallback = {});
    void Dispose();

    void Show() override;
    void Hide();

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    std::vector<Ref<CanvasGroup>> _groupsToHideList;
    // Construct and Dispose both walk this list, so a tile left out is neither filled nor
    // released.
    std::vector<Ref<IShopProductView>> _productList;
    SectionSwitch _sectionSwitch;
    SoftCurrencyView _softCurrencyView;

    CoveredGroups _activeGroupList;
    Ref<IShopRoot> _shopRoot;
};

}  // namespace sandlark::sandbox_screen
