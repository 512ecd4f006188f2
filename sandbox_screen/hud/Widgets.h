#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace sandlark {
class Button;
class Camera;
class UiRect;
}  // namespace sandlark

// Small self-contained pieces that any screen may use.
namespace sandlark::sandbox_screen {

/// Runs the text on its object through all hues.
class RainbowText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    /// Rounds in a second of game time.
    float rainbowSpeed = 1;
};

/// Shows one of two marks while game time stands still or runs slow, so that the state shows with its panel shut.
class TimeScaleBadge final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _paused;
    Ref<SceneObject> _slowed;
};

/// Makes the content of the scroll area on its object high enough for the buttons that are active.
class ScrollRectSizeAdjust final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateContainerSize();

private:
    void OnCreate() override;

    float _cellHeight = 151;
    float _additionalHeight = 180;
    int _cellsInRow = 3;
    Ref<UiRect> _container;
    std::vector<Ref<UiRect>> _buttonList;
};

/// Knows whether the pointer is over its object.
class UIChecker final : public Component, public IPointerHover {
public:
    bool Entered() const { return _entered; }
    void OnPointerEnter() override { _entered = true; }
    void OnPointerExit() override { _entered = false; }

private:
    bool _entered = false;
};

/// Hides the button for inviting friends, which no platform offers yet.
class InvateNewUsers final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnInviteClicked() {}

private:
    void OnCreate() override;

    Ref<Button> _inviteButton;
};

/// A hand on a canvas in camera space that can stand in for the pointer.
class HandCursor {
public:
    void Describe(Fields& fields);

    void Move(Vec2 position, const Camera& camera);

private:
    Ref<SceneObject> _hand;
};

}  // namespace sandlark::sandbox_screen
