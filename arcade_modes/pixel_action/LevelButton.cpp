/*
 * Forwards a button's clicks to the level switcher with a fixed index, from creation until
 * destruction.
 */
#include "arcade_modes/pixel_action/LevelButton.h"

#include "arcade_modes/pixel_action/LevelSwitcher.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace sandlark::arcade_modes::pixel_action {

void LevelButton::Describe(Fields& fields) {
    FIELDS(_button, _levelSwitcher, _levelIndex);
}

void LevelButton::OnCreate() {
    _button->Clicked.Add(this, [this] { _levelSwitcher->ActivateGround(_levelIndex); });
}

// The handler captures `this`, so it must not outlive the component.
void LevelButton::OnDestroy() {
    if (_button) _button->Clicked.Remove(this);
}

}  // namespace sandlark::arcade_modes::pixel_action
