#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace sandlark {

class Command;
class Image;

/// Eases the picture of a button toward how one looks when it is so.
void EaseButtonLook(Image& image, bool interactable, bool hovered, bool pressed);

/// Clicks when a press is released on it. It swells under the mouse and sinks under a press, in the picture only:
/// the colour of its image and the scale of its object stay the game's to set.
class Button : public Control, public IPointerHover {
public:
    Button();
    ~Button() override;

    void Describe(Fields& fields) override;

    /// Raised after the commands that data has bound.
    Event<> Clicked;

    /// Acts as a click would, if it is usable.
    void Click();

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnPointerEnter() override { _hovered = true; }
    void OnPointerExit() override { _hovered = false; }
    void OnPress(Vec2) override { _pressed = true; }
    void OnRelease(bool clicked) override;

    std::vector<Command> _onClick;
    /// Off for one that should not move or darken, such as a backdrop.
    bool _feedback = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace sandlark
