#pragma once

#include "menu_rewards/roulette/RouletteData.h"

namespace sandlark {
class Image;
}

namespace sandlark::menu_rewards {

/// One cell of the reel: a reward's picture in the frame of its rarity.
class RewardView final : public Component {
public:
    static constexpr float Width = 250;
    /// From one cell's centre to the next.
    static constexpr float Pitch = Width + 50;

    void Describe(Fields& fields) override;

    /// Remembers where it stands.
    void Construct() { _startPosition = Object().LocalPosition(); }
    void ResetPosition() { Object().SetLocalPosition(_startPosition); }

    void SetSprite(const Sprite& sprite, ItemsUniqueness itemsUniqueness);
    void SetSprite(const RouletteRewardType& reward) { SetSprite(reward.Sprite(), reward.ItemsUniqueness()); }
    const Sprite& DetermineSprite(ItemsUniqueness itemsUniqueness) const;

private:
    Ref<Image> _frame;
    Ref<Image> _image;
    Sprite _commonSprite;
    Sprite _uncommonSprite;
    Sprite _rareSprite;
    Sprite _mythicalSprite;

    Vec2 _startPosition;
};

}  // namespace sandlark::menu_rewards
