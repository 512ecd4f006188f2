/*
 * Lets buttons buy skins and dress the character in them. A click goes through the ownership check
 * and, if needed, a payment or an ad, then through Wear to SwitchMesh, which swaps the sprites and
 * stores the skin's number. At start that number is used as a position in the button list, so each
 * button's _skinName must match its place there.
 */
#include "arcade_modes/pixel_action/CharacterSkinSwitcher.h"

#include "arcade_modes/pixel_action/AdquornAdss.h"
#include "arcade_modes/pixel_action/CoinWallet.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace sandlark::arcade_modes::pixel_action {

void CharacterSkinSwitcher::Describe(Fields& fields) {
    FIELDS(_headMesh, _bodyMesh, _buttons);
}

void CharacterSkinSwitcher::OnStart() {
    const int stored = Platform::Store().GetInt(CurrentKey, 0);
    // A stored number that names no button is the first skin, which the character already wears.
    if (stored <= 0 || stored >= std::ssize(_buttons) || !_buttons[stored]) return;
    // Wears the skin directly, with no ownership check or payment.
    _buttons[stored]->StartSwitch();
}

void CharacterSkinSwitcher::SwitchMesh(const std::string& materialHead, const std::string& materialBody, int index) {
    if (_headMesh) Dress(*_headMesh, materialHead);
    for (const Ref<SpriteRenderer>& part : _bodyMesh) {
        if (part) Dress(*part, materialBody);
    }
    _currentIndex = index;
    Platform::Store().SetInt(CurrentKey, index, true);
}

void CharacterSkinSwitcher::Dress(SpriteRenderer& renderer, const std::string& look) {
    // "pixel/Scout#Torso" becomes "pixel/Knight#Torso": the same piece of another figure.
    const std::string& name = renderer.GetSprite().Name();
    const size_t piece = name.find('#');
    // A sprite whose name has no piece after a # cannot be matched to another figure and stays as
    // it is.
    if (piece == std::string::npos) return;
    renderer.SetSprite(Sprite::Load("pixel/" + look + name.substr(piece)));
}

void ButtonSkin::Describe(Fields& fields) {
    FIELDS(_skinSwitcher, _materialHead, _materialBody, _skinName, _imageBlock, _panelBlock, _isOpen, _isAds, _isCoin,
           _isGem, _price, _wallet, _ads);
}

void ButtonSkin::OnStart() {
    _button = Object().GetComponent<Button>();
    if (_button) _button->Clicked.Add(this, &ButtonSkin::SwitchMaterial);
    _isBuyed = Platform::Store().GetInt(OwnedKey(_skinName), 0);
    // Takes the lock pictures away for skins that are open from the start as well as for bought
    // ones.
    if (IsOwned()) OpenSkin();
}

void ButtonSkin::OnDestroy() {
    if (_button) _button->Clicked.Remove(this);
}

void ButtonSkin::CheckIsBuy() {
    if (!IsOwned()) {
        // The ways to pay are tried in order: ad, coins, gems. _isAds is true by default, so a
        // skin sold for currency must have it switched off.
        if (_isAds) {
            // Returns without wearing the skin; GetSkin does the rest once the reward arrives.
            if (_ads) _ads->ShowRewarded([this] { GetSkin(); });
            return;
        }
        if (_isCoin) {
            if (!_wallet || !_wallet->CheckPrice(_price)) return;
            _wallet->RemoveCoin(_price);
        } else if (_isGem) {
            if (!_wallet || !_wallet->CheckPriceGem(_price)) return;
            _wallet->RemoveGem(_price);
        } else {
            // A locked skin with no way to pay stays locked, and the click does nothing.
            return;
        }
        Own();
    }
    Wear();
}

void ButtonSkin::GetSkin() {
    Own();
    Wear();
    if (_button) _button->SetInteractable(true);
}

void ButtonSkin::OpenSkin() {
    if (_imageBlock) _imageBlock->SetActive(false);
    if (_panelBlock) _panelBlock->SetActive(false);
}

void ButtonSkin::StartSwitch() {
    Wear();
}

void ButtonSkin::ErrorReward() {
    if (_button) _button->SetInteractable(true);
}

void ButtonSkin::Own() {
    _isBuyed = 1;
    Platform::Store().SetInt(OwnedKey(_skinName), 1, true);
    OpenSkin();
}

void ButtonSkin::Wear() {
    if (_skinSwitcher) _skinSwitcher->SwitchMesh(_materialHead, _materialBody, _skinName);
}

}  // namespace sandlark::arcade_modes::pixel_action
