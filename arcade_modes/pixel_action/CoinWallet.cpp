/*
 * Keeps two balances that are read from the store on creation and written back on each change. The
 * add and remove methods only work out a new total; SetCoins and SetGems then change the field,
 * the text and the store together, so that the three agree.
 */
#include "arcade_modes/pixel_action/CoinWallet.h"

#include "core/helpers/SaturatingAdd.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {

void CoinWallet::Describe(Fields& fields) {
    FIELDS(_coinText, _gemText);
}

void CoinWallet::OnCreate() {
    _currentCoin = Platform::Store().GetInt(CoinKey, 0);
    _currentGem = Platform::Store().GetInt(GemKey, 0);
    _coinText->SetText(std::to_string(_currentCoin));
    _gemText->SetText(std::to_string(_currentGem));
}

void CoinWallet::AddCoin(int coin) {
    SetCoins(core::SaturatingAdd(_currentCoin, coin));
}

// Subtracts in 64 bits, since the difference may not fit an `int`: a balance of 0 less INT_MIN is
// 2147483648, which is clamped to INT_MAX.
void CoinWallet::RemoveCoin(int coin) {
    SetCoins(static_cast<int>(std::clamp<int64_t>(int64_t{_currentCoin} - coin, INT_MIN, INT_MAX)));
}

void CoinWallet::AddGem(int gem) {
    SetGems(core::SaturatingAdd(_currentGem, gem));
}

void CoinWallet::RemoveGem(int gem) {
    SetGems(static_cast<int>(std::clamp<int64_t>(int64_t{_currentGem} - gem, INT_MIN, INT_MAX)));
}

void CoinWallet::SetCoins(int coins) {
    _currentCoin = coins;
    _coinText->SetText(std::to_string(coins));
    Platform::Store().SetInt(CoinKey, coins, true);
}

void CoinWallet::SetGems(int gems) {
    _currentGem = gems;
    _gemText->SetText(std::to_string(gems));
    Platform::Store().SetInt(GemKey, gems, true);
}

}  // namespace sandlark::arcade_modes::pixel_action
