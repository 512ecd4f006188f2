/*
 * Switches a panel between open and closed, keeping its fade, its button and the pictures' tint in
 * step with one flag.
 */
#include "arcade_modes/pixel_action/ButtonShop.h"

#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sandlark::arcade_modes::pixel_action {

void ButtonShop::Describe(Fields& fields) {
    FIELDS(_button, _canvasGroup, _duration, _imageButton, _iconShop, _color);
    COMMAND(CheckOpened);
    COMMAND(Open);
    COMMAND(Close);
}

void ButtonShop::CheckOpened() {
    _isOpen ? Close() : Open();
}

void ButtonShop::Open() {
    if (_button) _button->SetInteractable(false);
    // Set at once, not when the fade ends, so a CheckOpened during the fade already closes the
    // panel.
    _isOpen = true;
    core::ExtentionsCanvases::EnableGroup(_canvasGroup, _duration);
    TintImages(_color);
}

void ButtonShop::Close() {
    if (_button) _button->SetInteractable(true);
    _isOpen = false;
    core::ExtentionsCanvases::DisableGroup(_canvasGroup, _duration);
    // White stands for the untinted look; a tint the pictures had before Open is not remembered.
    TintImages(Color::White());
}

void ButtonShop::TintImages(Color color) {
    for (const Ref<Image>& image : {_imageButton, _iconShop}) {
        if (image) image->SetTint(color);
    }
}

}  // namespace sandlark::arcade_modes::pixel_action
