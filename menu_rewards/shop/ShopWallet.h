/*
 * Declares the wallet as a thin layer over the record, with no balance of its own that could fall
 * out of step.
 */
#pragma once

#include "sandbox_screen/windows/ShopServices.h"

namespace sandlark::core {
class ISaveLoadService;
}

namespace sandlark::menu_rewards {

/// The soft currency, which is the record's `RouletteScore` and is kept nowhere else.
class ShopWallet final : public Tracked, public sandbox_screen::IShopWallet {
public:
    ShopWallet(Ref<core::IProgressService> progressService, Ref<core::ISaveLoadService> saveLoadService);

    int CurrencyAmount() const override;
    void SetUpdateCallback(std::function<void(int)> onUpdateCallback) override;
    void AddCurrency(int amount) override;
    void WithdrawCurrency(int amount) override;
    // An exact balance is enough: 25 points pay a price of 25.
    bool IsAbleToWithdraw(int amount) const override { return CurrencyAmount() >= amount; }

private:
    Ref<core::IProgressService> _progressService;
    Ref<core::ISaveLoadService> _saveLoadService;
    // Holds one listener, and is empty until SetUpdateCallback is called.
    std::function<void(int)> _onUpdateCallback;
};

}  // namespace sandlark::menu_rewards
