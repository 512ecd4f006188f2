#pragma once

#include <vector>

#include "engine/art/Sprite.h"
#include "engine/scene/Component.h"

namespace sandlark {
class CanvasGroup;
class Image;
class Text;
}  // namespace sandlark

namespace sandlark::event_modes {

/// One marker of the level strip: a level and its number.
class ProgressBarEntity : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine);
    void UpdateSprite(const Sprite& sprite);
    void UpdateText(int value);

protected:
    /// None while the strip is hidden.
    Ref<ICoroutine> Coroutine;

private:
    Ref<Image> _image;
    Ref<Text> _text;
};

/// The gift at the end of the strip, which fills with the share of the levels done.
class FinalProgressBarEntity final : public ProgressBarEntity {
public:
    void Describe(Fields& fields) override;

    void MakeGiftImageFilled();
    void UpdateGiftImageFill(float fill);
    /// Fills it from one share to the other over `_fillTime` of game time.
    void FillImageGift(float initialPercent, float percentToFill);

private:
    Routine Fill(float from, float to);

    Ref<Image> _giftImage;
    float _fillTime = 0.5f;
};

/// The row of level markers of a mode's HUD: the levels done, the current one and the next, ending in a gift.
class EventProgressBarView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// For level `currentValue`, counted from 1, of `maxValue`; callers pass an `initialValue` of 0.
    void Construct(Ref<ICoroutine> coroutine, int currentValue, int maxValue, int initialValue);
    /// On a win: callers pass the level before, the level and the maximum.
    void FillGift(int currentValue, int nextValue, int maxValue);

private:
    Ref<FinalProgressBarEntity> Gift() const;

    std::vector<Ref<ProgressBarEntity>> _entityList;
    Ref<CanvasGroup> _canvasGroup;
    Sprite _currentImage;
    Sprite _incompleteImage;
    Sprite _completeImage;
};

/// The level number of a mode's HUD.
class LevelViewer final : public Tracked {
public:
    void Describe(Fields& fields);

    /// Shows `level`, with 0 as 1.
    void Construct(int level);
    void Open();
    void Close();

private:
    Ref<Text> _text;
    Ref<CanvasGroup> _group;
};

}  // namespace sandlark::event_modes
