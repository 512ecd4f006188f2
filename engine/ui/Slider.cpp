/*
 * Setting the value ends in SetValueWithoutNotify(), which clamps it and places the fill and the
 * handle by their anchors; SetValue() adds the notice. Presses and drags are turned into track
 * coordinates first, the track being the handle's parent, or the slider itself without a handle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace sandlark {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(_value, _min, _max, _vertical, _fill, _handle);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value, _min, _max);
    PlaceParts();
}

void Slider::SetHandleShare(float share) {
    _handleShare = share;
    PlaceParts();
}

void Slider::OnPress(Vec2 point) {
    const bool onHandle = _handle && Ui::ScreenRect(_handle->Object()).Contains(point);
    // Kept through the drag, so that a handle taken off its middle does not jump.
    _grip = onHandle ? OnTrack(point) - OnTrack(Ui::ScreenPoint(_handle->Object())) : 0;
    if (!onHandle) OnDrag(point);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = UiRect::AreaOf(_handle ? *_handle->Object().Parent() : Object());
    const float reach = _handle ? Along(_handle->Size()) / 2 : 0;
    // The handle's middle stops half its size short of each end: on a track from 0 to 200 with a
    // handle of 20, a point at 55 gives (55 - 10) / 180 = 0.25.
    SetValue(Lerp(_min, _max, InverseLerp(Along(track.min) + reach, Along(track.max) - reach, OnTrack(point) - _grip)));
}

float Slider::OnTrack(Vec2 point) const {
    return Along(Ui::ScreenPose(_handle ? *_handle->Object().Parent() : Object()).ToLocal(point));
}

void Slider::PlaceParts() {
    const auto place = [this](UiRect& part, Vec2 min, Vec2 max) {
        part.SetAnchors(_vertical ? UiRect::Anchors{{min.y, min.x}, {max.y, max.x}} : UiRect::Anchors{min, max});
    };
    const float fraction = InverseLerp(_min, _max, _value);
    // At a fraction of 0.5 and a share of 0.2 the handle spans 0.4 to 0.6.
    const float start = fraction * (1 - _handleShare);
    if (_fill) {
        // An empty fill does not stretch, and would fall back to its own size.
        _fill->SetSize({});
        place(*_fill, {0, 0}, {fraction, 1});
    }
    if (_handle) place(*_handle, {start, 0.5f}, {start + _handleShare, 0.5f});
}

void Scrollbar::SetVisibleShare(float share) {
    constexpr float SmallestHandle = 0.1f;
    SetHandleShare(Clamp(share, SmallestHandle, 1));
    // Touched only on a change, as an enabled scroll area gets here every frame.
    if (_handle && _handle->Object().IsActiveSelf() != (share < 1)) _handle->Object().SetActive(share < 1);
}

}  // namespace sandlark
