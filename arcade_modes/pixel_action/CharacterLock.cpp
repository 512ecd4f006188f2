/*
 * Sells locked characters: each lock hands its price, index and currency to one shared window,
 * which charges the wallet and then tells that lock to open. The unlock is stored under a key made
 * from the index, and a lock that finds it set hides itself on creation. The window keeps only the
 * latest offer, so Buy needs an OpenWindow before it.
 */
#include "arcade_modes/pixel_action/CharacterLock.h"

#include "arcade_modes/pixel_action/ButtonShop.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::arcade_modes::pixel_action {

std::string OpenedKey(int characterIndex) {
    return "ButtonOpened" + std::to_string(characterIndex);
}

void OpenerButton::Describe(Fields& fields) {
    FIELDS(_openedItem, _price, _indexOpenImage, _isCoint);
    COMMAND(OpenWindow);
}

void OpenerButton::OnCreate() {
    _isOpen = Platform::Store().GetInt(OpenedKey(_indexOpenImage), 0);
    if (_isOpen != 0) Object().SetActive(false);
}

void OpenerButton::OpenWindow() {
    _openedItem->OpenWindow(_price, _indexOpenImage, this, _isCoint);
}

void OpenerButton::OpenItem() {
    _isOpen = 1;
    Platform::Store().SetInt(OpenedKey(_indexOpenImage), _isOpen, true);
    Object().SetActive(false);
}

void OpenedItem::Describe(Fields& fields) {
    FIELDS(_window, _wallet, _textPrice, _images, _shop, _coin, _gem);
    COMMAND(Buy);
    COMMAND(CloseWindow);
}

void OpenedItem::OpenWindow(int price, int index, Ref<OpenerButton> openerButton, bool isCoin) {
    _window->SetActive(true);
    // Hides the previous offer's picture while _currentIndex still names it; two pictures could
    // show if the window was not closed in between.
    ShowImage(_currentIndex, false);
    _price = price;
    _currentIndex = index;
    _opener = openerButton;
    _isCoint = isCoin;
    _textPrice->SetText(std::to_string(price));
    _coin->SetActive(isCoin);
    _gem->SetActive(!isCoin);
    ShowImage(index, true);
}

void OpenedItem::Buy() {
    const int balance = _isCoint ? _wallet->Coins() : _wallet->Gems();
    // A balance equal to the price is enough: 50 coins buy a character for 50. A player who is
    // short loses nothing and lands in the shop.
    if (balance < _price) {
        CloseWindow();
        _shop->Open();
        return;
    }
    _isCoint ? _wallet->RemoveCoin(_price) : _wallet->RemoveGem(_price);
    _opener->OpenItem();
    CloseWindow();
}

void OpenedItem::CloseWindow() {
    ShowImage(_currentIndex, false);
    _window->SetActive(false);
}

void OpenedItem::ShowImage(int index, bool shown) {
    if (index >= 0 && static_cast<size_t>(index) < _images.size() && _images[index]) _images[index]->SetActive(shown);
}

}  // namespace sandlark::arcade_modes::pixel_action
