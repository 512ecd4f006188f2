/*
 * Slides a side-bar panel between two markers and keeps its open state, input and callbacks in
 * step. Construct sets the first state and then connects the button, which toggles between Show
 * and Hide. Both go through SlideTo, which owns the one running tween.
 */
#include "sandbox_screen/menus/SideBarMenuButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sandbox_screen/menus/IconsAnimator.h"

namespace sandlark::sandbox_screen {

void SideBarMenuButton::Describe(Fields& fields) {
    FIELDS(_hideByDefault, _alwaysInteractable, _animationTime, _openTransform, _closedTransform, _openButton,
           _buttonFrame, _window);
}

void SideBarMenuButton::Construct(Ref<IIconsAnimator> animator, Action onOpenCallback, Action onCloseCallback) {
    // Without the open marker the button is left unconnected too, so a press does nothing.
    if (!_openTransform) return;
    _animator = Require(animator, "animator");
    _onOpenCallback = std::move(onOpenCallback);
    _onCloseCallback = std::move(onCloseCallback);
    // Comes after the assignments: Hide uses the animator, and either call may run its callback
    // before Construct returns.
    _hideByDefault ? Hide(false) : Show();
    _openButton->Clicked.Add(this, &SideBarMenuButton::OnOpenClicked);
}

void SideBarMenuButton::Show() {
    _isActive = true;
    SlideTo(_openTransform, _animationTime, true);
    if (_onOpenCallback) _onOpenCallback();
}

void SideBarMenuButton::Hide(bool hideInstantly) {
    _isActive = false;
    SlideTo(_closedTransform, hideInstantly ? 0 : _animationTime, _alwaysInteractable);
    _animator->Reset(_buttonFrame);
    if (_onCloseCallback) _onCloseCallback();
}

SceneObject& SideBarMenuButton::ButtonTransform() const {
    return _openButton->Object();
}

void SideBarMenuButton::SlideTo(Ref<SceneObject> marker, float duration, bool takesInput) {
    // A press in mid-slide would otherwise leave two tweens pulling the window to different
    // markers.
    _windowTween.Kill();
    _windowTween = Tweens::LocalMove(_window->Object(), marker->LocalPosition(), duration);
    _window->SetInteractable(takesInput);
    _window->SetBlocksRaycasts(takesInput);
}

}  // namespace sandlark::sandbox_screen
