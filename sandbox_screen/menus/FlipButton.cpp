/*
 * Keeps one mirrored flag for all the flip buttons: a click on any of them inverts it and then
 * tells the menu to turn its icons to match. Construct subscribes to the buttons and Dispose
 * unsubscribes.
 */
#include "sandbox_screen/menus/FlipButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "sandbox_screen/menus/ItemsMenu.h"

namespace sandlark::sandbox_screen {

void FlipButton::Describe(Fields& fields) {
    FIELDS(_flipButtons);
}

void FlipButton::Construct(Ref<IItemsMenu> menu) {
    _menu = menu;
    for (const Ref<Button>& button : _flipButtons) button->Clicked.Add(this, &FlipButton::OnClicked);
}

void FlipButton::Dispose() {
    for (const Ref<Button>& button : _flipButtons) {
        if (button) button->Clicked.Remove(this);
    }
}

void FlipButton::OnClicked() {
    _isFlipped = !_isFlipped;
    _menu->ReverseIcons(_isFlipped);
}

}  // namespace sandlark::sandbox_screen
