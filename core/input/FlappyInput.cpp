#include "core/input/FlappyInput.h"

#include "engine/input/Input.h"

namespace sandlark::core {

void FlappyInput::OnUpdate() {
    if (Input::MouseDown() || Input::KeyDown("Space")) Clicked.Raise();
}

}  // namespace sandlark::core
