/*
 * Turns the press and release events of a HoldButton into the `IsPressed` flag that the
 * character's input reads each frame. OnCreate subscribes and OnDestroy unsubscribes, both doing
 * nothing without a hold button. A toggle also keeps `_isActivate` and shows its state through the
 * opacity of its images.
 */
#include "arcade_modes/pixel_action/PixelButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"

namespace sandlark::arcade_modes::pixel_action {

void PixelButton::Describe(Fields& fields) {
    FIELDS(_holdButton, _isTogle, _imageIcon, _images, _pixelButtons);
}

void PixelButton::OnCreate() {
    if (!_holdButton) return;
    _holdButton->Pressed.Add(this, &PixelButton::OnPointerDown);
    _holdButton->Released.Add(this, &PixelButton::OnPointerUp);
}

void PixelButton::OnDestroy() {
    if (!_holdButton) return;
    _holdButton->Pressed.Remove(this);
    _holdButton->Released.Remove(this);
}

void PixelButton::OnPointerDown() {
    if (!_isTogle) {
        IsPressed = true;
        return;
    }
    if (_isActivate) return DisableButton();
    // The group is turned off before this button is turned on, so a list that names the button
    // itself still leaves it on.
    for (const Ref<PixelButton>& button : _pixelButtons) {
        if (button) button->DisableButton();
    }
    EnableButton();
}

void PixelButton::OnPointerUp() {
    // A toggle ignores the release: its state changes at the press alone.
    if (!_isTogle) IsPressed = false;
}

void PixelButton::DisableButton() {
    _isActivate = false;
    IsPressed = false;
    ChangedAlfa(_imageIcon, 0.4f);
    for (const Ref<Image>& image : _images) ChangedAlfa(image, 0.4f);
}

void PixelButton::EnableButton() {
    _isActivate = true;
    IsPressed = true;
    ChangedAlfa(_imageIcon, 1);
    // The icon becomes fully opaque, the other images stop at 0.8; both go back to 0.4 when off.
    for (const Ref<Image>& image : _images) ChangedAlfa(image, 0.8f);
}

void PixelButton::ChangedAlfa(Ref<Image> image, float alfa) {
    if (image) image->SetTint(image->Tint().WithAlpha(alfa));
}

}  // namespace sandlark::arcade_modes::pixel_action
