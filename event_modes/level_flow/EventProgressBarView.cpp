/*
 * Draws the strip of level markers with a gift at its end, and the level number beside it.
 * Construct places the current level on one marker, numbers the others around it and sets the
 * gift's fill. After a win FillGift animates that fill on the coroutine runner that Construct gave
 * to the markers.
 */
#include "event_modes/level_flow/EventProgressBarView.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "core/helpers/SaturatingAdd.h"
#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandlark::event_modes {

using namespace core;

void ProgressBarEntity::Describe(Fields& fields) {
    FIELDS(_image, _text);
}

void ProgressBarEntity::Construct(Ref<ICoroutine> coroutine) {
    Coroutine = Require(coroutine, "coroutine");
}

void ProgressBarEntity::UpdateSprite(const Sprite& sprite) {
    _image->SetSprite(sprite);
}

void ProgressBarEntity::UpdateText(int value) {
    _text->SetText(std::to_string(value));
}

void FinalProgressBarEntity::Describe(Fields& fields) {
    ProgressBarEntity::Describe(fields);
    FIELDS(_giftImage, _fillTime);
}

void FinalProgressBarEntity::MakeGiftImageFilled() {
    _giftImage->SetFillFrom(FillFrom::Bottom);
}

void FinalProgressBarEntity::UpdateGiftImageFill(float fill) {
    _giftImage->SetFillAmount(fill);
}

void FinalProgressBarEntity::FillImageGift(float initialPercent, float percentToFill) {
    // Without a runner nothing happens. That is the case when the strip was hidden, because the
    // view's Construct then returns before it reaches the markers.
    if (Coroutine) Coroutine->StartCoroutine(Fill(initialPercent, percentToFill));
}

Routine FinalProgressBarEntity::Fill(float from, float to) {
    for (float time = 0; time < _fillTime; time += Time::Delta()) {
        const float t = time / _fillTime;
        // Smoothstep easing, slow at both ends: a quarter of the way through, t = 0.25 gives about
        // 0.156 of the distance.
        UpdateGiftImageFill(Lerp(from, to, t * t * (3 - 2 * t)));
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact target is set here. A fill time of 0 skips
    // the loop, and with it the division.
    UpdateGiftImageFill(to);
}

void EventProgressBarView::Describe(Fields& fields) {
    FIELDS(_entityList, _canvasGroup, _currentImage, _incompleteImage, _completeImage);
}

Ref<FinalProgressBarEntity> EventProgressBarView::Gift() const {
    // Null when the list is empty or its last marker is not a gift; callers test for that.
    return _entityList.empty() ? Ref<FinalProgressBarEntity>() : _entityList.back().As<FinalProgressBarEntity>();
}

void EventProgressBarView::Construct(Ref<ICoroutine> coroutine, int currentValue, int maxValue, int initialValue) {
    if (currentValue < 0) throw OutOfRangeError("currentValue");
    if (maxValue < 0) throw OutOfRangeError("maxValue");
    // One level past the maximum is still drawn. With a maximum of 10, level 11 shows the strip
    // and level 12 hides it.
    if (maxValue < currentValue - 1) {
        ExtentionsCanvases::DisableGroup(_canvasGroup, 0);
        return;
    }
    for (const Ref<ProgressBarEntity>& entity : _entityList) entity->Construct(coroutine);

    const int markers = static_cast<int>(_entityList.size());
    const int current = currentValue - 1;
    const int done = current - initialValue;
    // The current marker moves through slots 0 and 1, rests at 2, and moves on at the end so that
    // the last marker is the maximum plus one. With five markers, a maximum of 10 and an initial
    // value of 0, level 7 sits in slot 2 (labels 5 to 9), level 10 in slot 3 and level 11 in slot
    // 4 (both 7 to 11).
    const int slot = done < 2 ? done : maxValue - current > 1 ? 2 : markers - (maxValue - current) - 1;
    for (int index = 0; index < markers; ++index) {
        const Ref<ProgressBarEntity>& entity = _entityList[static_cast<size_t>(index)];
        entity->UpdateSprite(index == slot ? _currentImage : index > slot ? _incompleteImage : _completeImage);
        // Labels count outwards from the current slot. A value of 0 gives slot -1, so no marker is
        // current and the labels start at 1.
        entity->UpdateText(core::SaturatingAdd(currentValue, index - slot));
    }
    // One past the maximum the fill is left alone. For a current value above the initial one, this
    // check also keeps the divisor at 1 or more.
    if (const Ref<FinalProgressBarEntity> gift = Gift(); gift && currentValue <= maxValue) {
        gift->MakeGiftImageFilled();
        gift->UpdateGiftImageFill(static_cast<float>(currentValue - initialValue - 1) /
                                  static_cast<float>(maxValue - initialValue));
    }
}

void EventProgressBarView::FillGift(int currentValue, int nextValue, int maxValue) {
    if (const Ref<FinalProgressBarEntity> gift = Gift()) {
        // Shares are measured from 0, matching the initial value of 0 that the HUD gives to
        // Construct.
        gift->FillImageGift(static_cast<float>(currentValue) / static_cast<float>(maxValue),
                            static_cast<float>(nextValue) / static_cast<float>(maxValue));
    }
}

void LevelViewer::Describe(Fields& fields) {
    FIELDS(_text, _group);
}

void LevelViewer::Construct(int level) {
    ExtentionsCanvases::EnableGroup(_group);
    // Level 0 is shown as 1.
    _text->SetText(std::to_string(level == 0 ? 1 : level));
}

void LevelViewer::Open() {
    ExtentionsCanvases::EnableGroup(_group);
}

void LevelViewer::Close() {
    ExtentionsCanvases::DisableGroup(_group);
}

}  // namespace sandlark::event_modes
