#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Image;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

/// Opens and closes a panel with a fade: the currency shop, which a price that cannot be paid opens, or a tutorial.
/// While open, its button rests and the button's pictures take a tint.
class ButtonShop final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOpen() const { return _isOpen; }
    /// Opens a closed panel and closes an open one.
    void CheckOpened();
    void Open();
    void Close();

private:
    void TintImages(Color color);

    Ref<Button> _button;
    Ref<CanvasGroup> _canvasGroup;
    /// Of the fade, in seconds.
    float _duration = 0.3f;
    Ref<Image> _imageButton;
    Ref<Image> _iconShop;
    Color _color;

    bool _isOpen = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
