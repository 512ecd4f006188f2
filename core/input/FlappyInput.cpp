/*
 * Polls the devices each frame and raises one click at most; only the pointer press is checked
 * against the interface.
 */
#include "core/input/FlappyInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace sandlark::core {

void FlappyInput::OnUpdate() {
    const bool pressed = Input::MouseDown() && !Ui::Top(Input::MousePosition());
    if (pressed || Input::KeyDown("Space")) Clicked.Raise();
}

}  // namespace sandlark::core
