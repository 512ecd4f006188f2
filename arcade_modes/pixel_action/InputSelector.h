#pragma once

#include "engine/scene/Component.h"

namespace sandlark::arcade_modes::pixel_action {

class ButtonShop;

/// Chooses the character's controls by the device: on a phone the touch controls, elsewhere the keyboard with its
/// screen of keys and the help panel.
class InputSelector final : public Component {
public:
    /// Seconds after which an open help panel closes by itself, when `StartDisable` runs.
    static constexpr float HelpTime = 20;

    void Describe(Fields& fields) override;

    bool IsMobile() const { return _isMobile; }
    void ChangedInput();
    Routine StartDisable();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Component> pcInput;
    Ref<Component> mobileInput;
    Ref<SceneObject> _canvasMobile;
    Ref<SceneObject> _canvasPK;
    Ref<ButtonShop> _buttonTutor;
    bool _isMobile = false;
};

}  // namespace sandlark::arcade_modes::pixel_action
