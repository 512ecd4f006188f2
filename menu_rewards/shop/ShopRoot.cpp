/*
 * Joins the wallet, the purchase service and the saved record. A purchase unblocks the product's
 * name in the record, and GetProductData looks up the same name to tell whether a tile is already
 * bought.
 */
#include "menu_rewards/shop/ShopRoot.h"

#include "core/save/ProgressService.h"

namespace sandlark::menu_rewards {

using namespace core;
using namespace sandbox_screen;

ProductData::ProductData(std::string productCost, bool isBought) : _cost(std::move(productCost)), _isBought(isBought) {
    // Tests the member, because the parameter has been moved from by now.
    if (_cost.empty()) throw OutOfRangeError("productCost");
}

ShopRoot::ShopRoot(Ref<IProgressService> progressService, Ref<ISaveLoadService> saveLoadService)
    : _wallet(progressService, saveLoadService),
      _shopPurchase(_wallet, [progressService](const IShopSoftProduct& product) {
          // The service is captured by value, as this runs long after the constructor. Without
          // sandbox data, value() throws.
          progressService->GameData().SandboxData.value().Unblock(product.ProductName());
      }) {}

std::unique_ptr<IProductData> ShopRoot::GetProductData(IShopProductView& productView,
                                                       Ref<IProgressService> progressService) {
    const auto* product = dynamic_cast<const IShopSoftProduct*>(&productView);
    if (!product) throw NotImplementedError("productView");
    const bool isBought = progressService->GameData().SandboxData.value().IsUnblocked(product->ProductName());
    return std::make_unique<ProductData>(std::to_string(product->Cost()), isBought);
}

}  // namespace sandlark::menu_rewards
