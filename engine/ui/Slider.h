#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace sandlark {

class UiRect;

/// A number that is set by dragging a handle along the handle's parent.
class Slider : public Control {
public:
    void Describe(Fields& fields) override;

    /// Raised on a change only, whether the player or code made it.
    Event<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

protected:
    void OnLoaded() override { SetValueWithoutNotify(_value); }
    /// The share of the track that the handle takes; at 0 it keeps its own size.
    void SetHandleShare(float share);

    Ref<UiRect> _handle;

private:
    bool KeepsDrag() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;

    float Along(Vec2 vector) const { return _vertical ? vector.y : vector.x; }
    /// Where a screen point lies along the track, in the track's coordinates.
    float OnTrack(Vec2 point) const;
    void PlaceParts();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _vertical = false;
    Ref<UiRect> _fill;
    float _handleShare = 0;
    /// How far off its middle the handle was taken.
    float _grip = 0;
};

/// Shows and sets the position of the scroll area that names it.
class Scrollbar final : public Slider {
public:
    /// Sizes the handle for the share of the content that shows, and hides it when all does.
    void SetVisibleShare(float share);
};

}  // namespace sandlark
