/*
 * Picks the pointer source for the device, hands it to an optional map scroller, and drives both
 * from one frame update. Input is polled before the scroller runs, so the scroller works with this
 * frame's pointer state.
 */
#include "core/input/InputRoot.h"

#include "core/raycast/RayCaster.h"
#include "engine/scene/Device.h"
#include "engine/scene/Fields.h"

namespace sandlark::core {

void InputRoot::Describe(Fields& fields) {
    FIELDS(_scrollMapEnable, _cameraBounds, _touchMoveSensitivity, _touchZoomSensitivity, _mouseMoveSensitivity,
           _mouseZoomSensitivity);
}

void InputRoot::Construct(Ref<Camera> camera, Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera,
                          Ref<IRayCaster> rayCaster) {
    Require(rayCaster, "rayCaster");
    if (Device::IsMobile()) {
        _currentInput =
            std::make_unique<TouchScrollInput>(_touchMoveSensitivity, _touchZoomSensitivity, camera, rayCaster);
    } else {
        _currentInput =
            std::make_unique<MouseScrollInput>(_mouseMoveSensitivity, _mouseZoomSensitivity, camera, rayCaster);
    }

    // Without scrolling the scroller stays null, which the getters pass on and the frame update
    // checks for.
    if (!_scrollMapEnable) return;
    _mapScroller = std::make_unique<core::MapScroller>(camera, actionCamera, followCamera, _cameraBounds,
                                                       _currentInput.get(), rayCaster);
    _mapScroller->Subscribe();
}

void InputRoot::OnUpdate() {
    if (!_currentInput) return;
    // Repeats each frame while input is off, but only the first call finds an open press to end.
    if (_cantInput) return _currentInput->CancelPress();
    _currentInput->Update();
    if (_mapScroller) _mapScroller->Update();
}

void InputRoot::OnDisable() {
    if (_currentInput) _currentInput->ResetZoom();
}

}  // namespace sandlark::core
