#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class SpriteRenderer;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

class AdquornAdss;
class CharacterSkinSwitcher;
class CoinWallet;

/// Dresses the player's character in a skin: its head in one look and its body in another, each the name of a figure
/// under pixel/. The worn skin is stored and comes back at the next visit.
class CharacterSkinSwitcher final : public Component {
public:
    static constexpr const char* CurrentKey = "CurrentGeneralskin";

    void Describe(Fields& fields) override;

    void SwitchMesh(const std::string& materialHead, const std::string& materialBody, int index);
    int CurrentIndex() const { return _currentIndex; }

private:
    void OnStart() override;
    static void Dress(SpriteRenderer& renderer, const std::string& look);

    Ref<SpriteRenderer> _headMesh;
    /// The torso, the arms and the legs.
    std::vector<Ref<SpriteRenderer>> _bodyMesh;
    /// In the order of the skins' numbers.
    std::vector<Ref<class ButtonSkin>> _buttons;
    int _currentIndex = 0;
};

/// A skin's button: it wears an owned skin, and first buys a locked one with coins or gems, or grants it for a
/// rewarded ad. What is bought is stored and never lost.
class ButtonSkin final : public Component {
public:
    static std::string OwnedKey(int skin) { return "Generalskin" + std::to_string(skin); }

    void Describe(Fields& fields) override;

    bool IsOwned() const { return _isOpen || _isBuyed == 1; }
    void SwitchMaterial() { CheckIsBuy(); }
    void CheckIsBuy();
    void GetSkin();
    void OpenSkin();
    void StartSwitch();
    void ErrorReward();

private:
    void OnStart() override;
    void OnDestroy() override;
    void Own();
    void Wear();

    Ref<CharacterSkinSwitcher> _skinSwitcher;
    std::string _materialHead;
    std::string _materialBody;
    int _skinName = 0;
    Ref<SceneObject> _imageBlock;
    Ref<SceneObject> _panelBlock;
    bool _isOpen = false;
    bool _isAds = true;
    bool _isCoin = false;
    bool _isGem = false;
    int _price = 0;
    Ref<CoinWallet> _wallet;
    Ref<AdquornAdss> _ads;

    int _isBuyed = 0;
    Ref<Button> _button;
};

}  // namespace sandlark::arcade_modes::pixel_action
