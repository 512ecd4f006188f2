#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::sandbox_screen {
class IShopWallet;
}

namespace sandlark::menu_rewards {

/// The balance on the menu itself. It looks every frame, since the tap game earns points without the wallet.
class BalanceView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Ref<sandbox_screen::IShopWallet> wallet);

private:
    void OnUpdate() override;

    Ref<Text> _valueText;

    Ref<sandbox_screen::IShopWallet> _wallet;
    std::optional<int> _shown;
};

}  // namespace sandlark::menu_rewards
