/*
 * Enables one of two input components and disables the other, together with their canvases, by the
 * device type read once at start. ChangedInput applies that choice again whenever it is called,
 * and off mobile each call also reaches the help panel.
 */
#include "arcade_modes/pixel_action/InputSelector.h"

#include "arcade_modes/pixel_action/ButtonShop.h"
#include "engine/input/Input.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace sandlark::arcade_modes::pixel_action {

void InputSelector::Describe(Fields& fields) {
    FIELDS(pcInput, mobileInput, _canvasMobile, _canvasPK, _buttonTutor);
}

void InputSelector::OnStart() {
    _isMobile = Device::IsMobile();
    ChangedInput();
}

void InputSelector::ChangedInput() {
    if (_isMobile) {
        if (pcInput) pcInput->SetEnabled(false);
        if (mobileInput) mobileInput->SetEnabled(true);
        if (_canvasMobile) _canvasMobile->SetActive(true);
        if (_canvasPK) _canvasPK->SetActive(false);
        return;
    }
    if (_canvasMobile) _canvasMobile->SetActive(false);
    if (_canvasPK) _canvasPK->SetActive(true);
    if (pcInput) pcInput->SetEnabled(true);
    if (mobileInput) mobileInput->SetEnabled(false);
    if (_buttonTutor) _buttonTutor->CheckOpened();
}

void InputSelector::OnUpdate() {
    if (!_isMobile && _buttonTutor && Input::KeyDown("H")) _buttonTutor->CheckOpened();
}

Routine InputSelector::StartDisable() {
    co_await Seconds(HelpTime);
    // Tested after the wait, not before it, because the panel may have been closed in the meantime
    // and CheckOpened must then not be called.
    if (_buttonTutor && _buttonTutor->IsOpen()) _buttonTutor->CheckOpened();
}

}  // namespace sandlark::arcade_modes::pixel_action
