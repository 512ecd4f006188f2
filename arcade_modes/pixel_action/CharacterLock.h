#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::arcade_modes::pixel_action {

class ButtonShop;
class CoinWallet;
class OpenedItem;

/// "ButtonOpened" and the character's index: 1 once the character is unlocked.
std::string OpenedKey(int characterIndex);

/// The lock over one character, which its price in coins or gems opens for good.
class OpenerButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Offers the character in the purchase window.
    void OpenWindow();
    /// Unlocks it for good.
    void OpenItem();

private:
    void OnCreate() override;

    Ref<OpenedItem> _openedItem;
    int _price = 0;
    int _indexOpenImage = 0;
    /// The price is in coins, else in gems.
    bool _isCoint = true;

    int _isOpen = 0;
};

/// The purchase window of the character locks: the character, its price, and a buy button that sends a player who
/// is short to the shop.
class OpenedItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenWindow(int price, int index, Ref<OpenerButton> openerButton, bool isCoin);
    void Buy();
    void CloseWindow();

private:
    void ShowImage(int index, bool shown);

    Ref<SceneObject> _window;
    Ref<CoinWallet> _wallet;
    Ref<Text> _textPrice;
    /// By character index.
    std::vector<Ref<SceneObject>> _images;
    Ref<ButtonShop> _shop;
    Ref<SceneObject> _coin;
    Ref<SceneObject> _gem;

    int _price = 0;
    int _currentIndex = 0;
    bool _isCoint = true;
    Ref<OpenerButton> _opener;
};

}  // namespace sandlark::arcade_modes::pixel_action
