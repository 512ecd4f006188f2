#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace sandlark {

/// A sprite in the interface, stretched between its borders if it has any, or a plain colour without one.
class Image final : public Graphic {
public:
    /// A passing change to how it and all below its object are drawn, which the game does not see.
    struct Look {
        float brightness = 1;
        float scale = 1;
        float opacity = 1;
    };

    void Describe(Fields& fields) override;

    const Sprite& CurrentSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// The share of it that is drawn, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillFrom(FillFrom from) { _fillFrom = from; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    Look CurrentLook() const { return _look; }
    void SetLook(Look look) { _look = look; }
    void Paint(Painter& painter, Rect area, Color inherited) const;

private:
    Sprite _sprite;
    bool _keepAspect = false;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    Look _look;
};

}  // namespace sandlark
