/*
 * Hooks the button on its own object to a reload of the current scene, which is how the level
 * starts over.
 */
#include "event_modes/stack_and_fight/RestartButton.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace sandlark::event_modes::stack_and_fight {

void RestartButton::Construct() {
    _button = Require(Object().GetComponent<Button>(), "button");
    _button->Clicked.Add(this, &RestartButton::OnClick);
}

void RestartButton::OnClick() {
    SceneManager::Load(SceneManager::CurrentName());
}

}  // namespace sandlark::event_modes::stack_and_fight
