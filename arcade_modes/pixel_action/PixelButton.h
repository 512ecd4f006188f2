#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class HoldButton;
class Image;
}  // namespace sandlark

namespace sandlark::arcade_modes::pixel_action {

/// An on-screen button of the character's touch controls, held by its own finger. A hold button is pressed while its
/// finger stays down; a toggle button turns on at a press, turning off the others of its group, and off at the next.
class PixelButton final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsPressed = false;
    bool IsActivate() const { return _isActivate; }

    void OnPointerDown();
    void OnPointerUp();
    void EnableButton();
    void DisableButton();
    static void ChangedAlfa(Ref<Image> image, float alfa);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<HoldButton> _holdButton;
    bool _isTogle = false;
    Ref<Image> _imageIcon;
    std::vector<Ref<Image>> _images;
    /// The toggle group.
    std::vector<Ref<PixelButton>> _pixelButtons;

    bool _isActivate = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
