/*
 * Dresses one cell of the reel: SetSprite takes the frame from DetermineSprite, then sets the
 * picture and turns it if it is long.
 */
#include "menu_rewards/roulette/RewardView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace sandlark::menu_rewards {

void RewardView::Describe(Fields& fields) {
    FIELDS(_frame, _image, _commonSprite, _uncommonSprite, _rareSprite, _mythicalSprite);
}

void RewardView::SetSprite(const Sprite& sprite, ItemsUniqueness itemsUniqueness) {
    // A long weapon lies aslant, to fill its upright frame.
    constexpr float LongAspect = 1.4f;
    constexpr float Tilt = 50;

    _frame->SetSprite(DetermineSprite(itemsUniqueness));
    _image->SetSprite(sprite);
    const Vec2 size = sprite.PixelSize();
    // A picture of 300 by 100 is tilted, as 300 exceeds 140, while 130 by 100 stays upright. The
    // zero matters too, because a cell is dressed again for other rewards.
    _image->Object().SetLocalRotation(size.x > size.y * LongAspect ? Tilt : 0);
}

const Sprite& RewardView::DetermineSprite(ItemsUniqueness itemsUniqueness) const {
    using enum ItemsUniqueness;
    switch (itemsUniqueness) {
        case Tier1:
        case Tier9:
            return _commonSprite;
        case Tier3:
        case Tier6:
        case Tier8:
            return _rareSprite;
        case Tier5:
        case Tier7:
        case Tier10:
            return _mythicalSprite;
        // Tier2, Tier4 and the values without a tier number share this frame.
        default:
            return _uncommonSprite;
    }
}

}  // namespace sandlark::menu_rewards
