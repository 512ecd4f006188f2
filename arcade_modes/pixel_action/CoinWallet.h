#pragma once

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

/// The pixel phase's own coins and gems, apart from the record's points. Shown in two texts and stored at once.
class CoinWallet final : public Component {
public:
    static constexpr const char* CoinKey = "CoinWallet";
    static constexpr const char* GemKey = "GemWallet";

    void Describe(Fields& fields) override;

    int Coins() const { return _currentCoin; }
    int Gems() const { return _currentGem; }

    // Amounts are the caller's to check: a balance may go below 0. It stops at the ends of `int`.
    void AddCoin(int coin);
    void RemoveCoin(int coin);
    void AddGem(int gem);
    void RemoveGem(int gem);
    bool CheckPrice(int count) const { return _currentCoin >= count; }
    bool CheckPriceGem(int count) const { return _currentGem >= count; }

private:
    void OnCreate() override;
    void SetCoins(int coins);
    void SetGems(int gems);

    Ref<Text> _coinText;
    Ref<Text> _gemText;

    int _currentCoin = 0;
    int _currentGem = 0;
};

}  // namespace sandlark::arcade_modes::pixel_action
