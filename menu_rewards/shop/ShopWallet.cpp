/*
 * Reads and changes the points in the saved record. Every change goes through AddCurrency, which
 * writes, saves and then reports the new balance.
 */
#include "menu_rewards/shop/ShopWallet.h"

#include "core/helpers/SaturatingAdd.h"
#include "core/save/ProgressService.h"
#include "core/save/SaveLoadService.h"

namespace sandlark::menu_rewards {

using namespace core;

ShopWallet::ShopWallet(Ref<IProgressService> progressService, Ref<ISaveLoadService> saveLoadService)
    : _progressService(Require(progressService, "progressService")),
      _saveLoadService(Require(saveLoadService, "saveLoadService")) {}

int ShopWallet::CurrencyAmount() const {
    return _progressService->GameData().RouletteScore;
}

void ShopWallet::SetUpdateCallback(std::function<void(int)> onUpdateCallback) {
    // Replaces an earlier callback, and calls the new one at once so that its display starts with
    // the right amount.
    _onUpdateCallback = Require(std::move(onUpdateCallback), "onUpdateCallback");
    _onUpdateCallback(CurrencyAmount());
}

void ShopWallet::AddCurrency(int amount) {
    _progressService->GameData().RouletteScore = SaturatingAdd(CurrencyAmount(), amount);
    _saveLoadService->Save();
    if (_onUpdateCallback) _onUpdateCallback(CurrencyAmount());
}

void ShopWallet::WithdrawCurrency(int amount) {
    if (!IsAbleToWithdraw(amount)) throw OutOfRangeError("Not enought currency! Call IsAbleToWithdraw first!");
    // With 40 points and a price of 25 this adds -25, so 15 are saved and reported.
    AddCurrency(-amount);
}

}  // namespace sandlark::menu_rewards
