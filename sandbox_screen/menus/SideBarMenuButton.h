#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
class Image;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class IIconsAnimator;

/// A panel that slides between two markers, with the button that opens and closes it.
class SideBarMenuButton final : public Tracked {
public:
    void Describe(Fields& fields);

    /// Does nothing for a panel without an open marker. Either callback may be empty.
    void Construct(Ref<IIconsAnimator> animator, Action onOpenCallback, Action onCloseCallback);
    void Show();
    void Hide(bool hideInstantly);

    /// Whether it is open.
    bool IsActive() const { return _isActive; }
    SceneObject& ButtonTransform() const;

private:
    void OnOpenClicked() { _isActive ? Hide(false) : Show(); }
    void SlideTo(Ref<SceneObject> marker, float duration, bool takesInput);

    bool _hideByDefault = true;
    /// For a panel that carries its own button.
    bool _alwaysInteractable = false;
    float _animationTime = 0.5f;
    /// Siblings of the panel.
    Ref<SceneObject> _openTransform;
    Ref<SceneObject> _closedTransform;
    Ref<Button> _openButton;
    Ref<Image> _buttonFrame;
    Ref<CanvasGroup> _window;

    Ref<IIconsAnimator> _animator;
    Tween _windowTween;
    Action _onOpenCallback;
    Action _onCloseCallback;
    bool _isActive = false;
};

}  // namespace sandlark::sandbox_screen
